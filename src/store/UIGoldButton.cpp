/*
 * Shows the gold amount and draws attention to store offers. `CheckForGoldPromo` turns the
 * catalogue into two flags, and a single animation routine reads them on each pass, so a changed
 * flag takes effect without a restart. The wiggle sequence is built once in `Awake` and replayed
 * by that routine.
 */
#include "store/UIGoldButton.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widget.h"
#include "store/IAPStoreProduct.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

namespace zolt {

void UIGoldButton::Awake() {
    if (auto* widget = gameObject().GetComponent<engine::widgets::Widget>()) widget->SetDepth(65);
    if (goldCoinNormal) goldCoinNormal->SetActive(true);
    if (goldCoinSpecial) goldCoinSpecial->SetActive(false);
    engine::GameObject& self = gameObject();
    using engine::Ease;
    using engine::Tweens;
    wiggleButtonSequence = Tweens::NewSequence();
    wiggleButtonSequence
        .Append(Tweens::ScaleTo(self, {1.1f, 1.1f, 1.1f}, 0.3f).SetEase(Ease::InOutQuad))
        .Append(Tweens::ScaleTo(self, {1, 1, 1}, 0.3f).SetEase(Ease::InOutQuad));
    // Three small tilts and a return to 0, so the button ends upright. With the two scalings of
    // 0.3 s, one wiggle lasts 0.3 + 0.3 + 4 x 0.1 = 1 s.
    for (const float z : {-2.0f, 2.0f, -2.0f, 0.0f})
        wiggleButtonSequence.Append(
            Tweens::LocalRotateTo(self, {0, 0, z}, 0.1f).SetEase(Ease::InSine));
    wiggleButtonSequence.SetLoops(1, engine::LoopType::Yoyo);
    // Keeps the finished sequence alive, as `IAnimate` restarts the same one on every pass.
    wiggleButtonSequence.SetAutoKill(false);
    // Played by the animation routine only.
    wiggleButtonSequence.Pause();
}

void UIGoldButton::OnEnable() {
    // The amount is read directly because changes made while the button was hidden were not
    // received. The flags outlast hiding, so the animation can resume from them.
    OnGoldAmountUpdate(Game::Instance().GoldAmount);
    if (playButtonWiggleAnimation || playSpecialPackAnimation) StartAnimation();
    GameManager::UpdateGoldAmount.Add(this, &UIGoldButton::OnGoldAmountUpdate);
    GameManager::UpdateStorePacks.Add(this, &UIGoldButton::CheckForGoldPromo);
}

void UIGoldButton::OnDisable() {
    GameManager::UpdateGoldAmount.Remove(this, &UIGoldButton::OnGoldAmountUpdate);
    GameManager::UpdateStorePacks.Remove(this, &UIGoldButton::CheckForGoldPromo);
}

void UIGoldButton::OnGoldAmountUpdate(std::uint32_t goldAmount) {
    if (engine::widgets::Label* label = m_GoldAmountLabel.get())
        label->SetText(Utils::FormatNumberKilo(goldAmount));
}

void UIGoldButton::CheckForGoldPromo() {
    const IAPStoreProduct* firstTimed = nullptr;
    int timed = 0;
    bool news = false;
    for (const auto& pack : Game::Instance().InAppPurchaseStoreItems) {
        if (!pack) continue;
        // The count rises only for timed packs, and the first of them is remembered for the id
        // test below.
        if (pack->HasTimer && ++timed == 1) firstTimed = pack.get();
        news = news || pack->NotifyUser;
    }
    // Pack 4 alone gives false, pack 7 alone gives true, and 4 and 7 together give true through
    // the count; without timed packs the pointer is null and the result is false.
    playButtonWiggleAnimation =
        timed > 1 || (firstTimed && firstTimed->BackEndId() != kQuietTimedPack);
    playSpecialPackAnimation = news;
    if (playButtonWiggleAnimation || playSpecialPackAnimation) StartAnimation();
}

void UIGoldButton::StartAnimation() {
    // One routine, which reads the flags on each pass: a check while it runs leaves it be (a
    // restart in the middle of the coin swaps would leave the coins swapped).
    if (!gameObject().activeInHierarchy() || IsRoutineRunning(animation_)) return;
    animation_ = StartRoutine(IAnimate());
}

engine::Routine UIGoldButton::IAnimate() {
    while (gameObject().activeInHierarchy()) {
        if (playButtonWiggleAnimation && wiggleButtonSequence) {
            wiggleButtonSequence.Restart();
            co_await engine::Seconds(wiggleButtonSequence.Duration() + 0.5);
        }
        if (playSpecialPackAnimation && goldCoinNormal && goldCoinSpecial) {
            // `kCoinSwaps` must stay even: each step toggles both coins, so 12 steps, 2.4 s in
            // all, end with the normal coin showing again.
            for (int i = 0; i < kCoinSwaps; ++i) {
                goldCoinNormal->SetActive(!goldCoinNormal->activeSelf());
                goldCoinSpecial->SetActive(!goldCoinSpecial->activeSelf());
                co_await engine::Seconds(0.2);
            }
            co_await engine::Seconds(0.5);
        }
        // Cleared flags end the routine here, after the pass is complete and the coins are back in
        // place.
        if (!playButtonWiggleAnimation && !playSpecialPackAnimation) co_return;
        // Besides spacing the passes, this wait keeps the loop from spinning when a flag is set
        // but its sequence or coins are missing.
        co_await engine::Seconds(1);
    }
}

void UIGoldButton::OnClick() {
    GameManager* hub = GameManager::Instance();
    engine::widgets::Panel* window = hub && hub->uiWindows ? hub->uiWindows->store.get() : nullptr;
    if (!window) return;
    UIWindow::Show(window, /*hideLauncherWindow=*/true);
    hub->LogEnterStore();
}

}  // namespace zolt
