/*
 * Shows the unread count sent by GameManager::UpdateUnreadMessages, fading the bubble and pulsing
 * it on growth. It listens only while enabled, and lastUnreadMessagesNumber carries the previous
 * total from one event to the next.
 */
#include "comms/UIUnreadMessages.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"

#include <string>

namespace zolt {

namespace w = engine::widgets;

namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kPulseSeconds = 0.5f;
constexpr int kPulseLoops = 4;

}  // namespace

void UIUnreadMessages::Awake() {
    // A holder set beforehand is kept; the label's parent is only the fallback.
    if (!unreadMessagesHolder && unreadMessagesLabel)
        unreadMessagesHolder = unreadMessagesLabel->gameObject().parent();
}

void UIUnreadMessages::OnEnable() {
    GameManager::UpdateUnreadMessages.Add(this, &UIUnreadMessages::OnUnreadMessagesUpdate);
}

void UIUnreadMessages::OnDisable() {
    GameManager::UpdateUnreadMessages.Remove(this, &UIUnreadMessages::OnUnreadMessagesUpdate);
}

void UIUnreadMessages::OnUnreadMessagesUpdate(int unreadMessages) {
    engine::GameObject* holder = unreadMessagesHolder.get();
    w::Widget* look = holder ? holder->GetComponent<w::Widget>() : nullptr;
    if (unreadMessages < 1) {
        // The label keeps its old number while the bubble fades out.
        if (look) engine::Tweens::AlphaTo(*look, 0.0f, kFadeSeconds);
    } else {
        if (look) engine::Tweens::AlphaTo(*look, 1.0f, kFadeSeconds);
        if (unreadMessagesLabel) unreadMessagesLabel->SetText(std::to_string(unreadMessages));
        if (holder && unreadMessages > lastUnreadMessagesNumber) {
            engine::Ref<engine::GameObject> held(holder);
            // The relative target adds 0.7 to x and y, so a scale of 1 grows to 1.7. Four yoyo
            // legs go out and back twice.
            engine::Tweens::ScaleTo(*holder, {0.7f, 0.7f, 0.0f}, kPulseSeconds)
                .SetRelative()
                .SetLoops(kPulseLoops, engine::LoopType::Yoyo)
                .OnComplete([held] {
                    // The scale is put back to exactly 1, if the holder still exists.
                    if (held) held->transform().SetLocalScale(engine::Vector3::One());
                });
        }
    }
    // Zero is stored too, so going 3, 0, 1 pulses at the 1.
    lastUnreadMessagesNumber = unreadMessages;
}

}  // namespace zolt
