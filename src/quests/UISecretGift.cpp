/*
 * Counts the gift's seconds down on the main screen and starts the bounce when they run out. The
 * Json `Set` picks the item and hands the time to the float `Set`, which resets text, bounce and
 * repeat; from then on `UpdateSecretGift` changes `m_TimeLeft` until it cancels its own repeat.
 */
#include "quests/UISecretGift.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/RecordField.h"
#include "items/Item.h"
#include "items/ItemsHandler.h"

#include <string>

namespace zolt {

namespace {

bool Halloween() {
    const GameManager* hub = GameManager::Instance();
    return hub && hub->SpecialEventType() == SpecialEventType::Halloween;
}

}  // namespace

void UISecretGift::Set(const engine::Json& gift) {
    // A missing time counts as 0, so the gift is ready at the first step.
    const auto timeLeft = GetField<std::int32_t>(gift, "timeLeft", 0);
    const auto itemId = GetField<std::string>(gift, "itemId");
    const auto& items = Game::Instance().Items;
    m_RewardItem = items ? items->GetItem(itemId) : nullptr;
    if (m_RewardItem) Set(static_cast<float>(timeLeft));
    checkGraphics();
}

void UISecretGift::Set(float timeLeft) {
    if (m_RewardItem && m_RewardItem->Amount < 0) m_RewardItem->Amount = 0;
    m_TimeLeft = timeLeft;
    if (timeDisplay) timeDisplay->SetText(Utils::FormatTime(timeLeft));
    engine::TweenScale& bounce = GetScaleTween();
    // An earlier gift may have left the chest bouncing; it is stopped and put back to its starting
    // scale.
    bounce.SetEnabled(false);
    bounce.Sample(0);
    // Without this a second repeat would run beside the first and the time would fall twice as
    // fast.
    CancelInvoke(kUpdateStep);
    // The first step follows almost at once: `Set(10)` writes 10, then 9, and the bounce starts
    // about nine seconds later.
    InvokeRepeating(kUpdateStep, [this] { UpdateSecretGift(); }, 0.0001, 1);
    checkGraphics();
}

void UISecretGift::checkGraphics() {
    const bool halloween = Halloween();
    if (halloweenChest) halloweenChest->SetActive(halloween);
    if (normalChest) normalChest->SetActive(!halloween);
    if (normalGlow) normalGlow->SetActive(!halloween);
}

void UISecretGift::UpdateSecretGift() {
    m_TimeLeft -= 1;
    if (m_TimeLeft <= 0) {
        CancelInvoke(kUpdateStep);
        GetScaleTween().PlayForward();
        // Held at 0, so a time that was 0 or less from the start does not show as negative.
        m_TimeLeft = 0;
    }
    if (timeDisplay) timeDisplay->SetText(Utils::FormatTime(m_TimeLeft));
}

engine::TweenScale& UISecretGift::GetScaleTween() {
    if (!scaleTween) {
        scaleTween = gameObject().GetComponent<engine::TweenScale>();
        if (!scaleTween) {
            auto* made = gameObject().AddComponent<engine::TweenScale>();
            made->from = engine::Vector3::One();
            made->to = {1.1f, 1.1f, 1};
            made->duration = 0.5f;
            made->style = engine::TweenStyle::PingPong;
            made->SetEnabled(false);
            scaleTween = made;
        }
    }
    return *scaleTween;
}

}  // namespace zolt
