/*
 * Routes the taps on submit, cancel and cover into Answer, which fades the popup, schedules its
 * destruction and calls the receiver. Start registers the tap callbacks through Bind, which keeps
 * their ids. OnDestroy uses those ids to take the callbacks off the listeners again.
 */
#include "ui/UIPopUp.h"

#include "engine/Tween.h"
#include "engine/widgets/Widget.h"

namespace zolt {

using engine::widgets::EventListener;

void UIPopUp::Start() {
    Bind(submitButton, [this] { Answer(UIPopupState::SUBMIT); });
    Bind(cancelButton, [this] { Answer(UIPopupState::CANCEL); });
    Bind(coverButton, [this] { OnCover(); });
    if (auto* l = mainLabel.get()) l->SetText(mainText);
    if (auto* l = submitLabel.get()) l->SetText(submitText);
    if (auto* l = cancelLabel.get()) l->SetText(cancelText);
}

void UIPopUp::OnDestroy() {
    for (const Binding& b : bindings_)
        if (EventListener* l = b.listener.get()) l->onClick.Remove(b.id);
    bindings_.clear();
}

void UIPopUp::Bind(const engine::Ref<EventListener>& listener, std::function<void()> onTap) {
    EventListener* l = listener.get();
    if (!l) return;
    engine::Ref<UIPopUp> self(this);
    // onTap captures a bare this, so the Ref is tested before it runs.
    const auto id = l->onClick.Add([self, onTap = std::move(onTap)](engine::GameObject&) {
        if (self) onTap();
    });
    bindings_.push_back({listener, id});
}

void UIPopUp::OnCover() {
    if (!enableCoverCancel) return;
    Answer(cancelButton ? UIPopupState::CANCEL : UIPopupState::SUBMIT);
}

void UIPopUp::Answer(UIPopupState state) {
    if (answered_) return;
    // Set before the receiver runs, so a second answer from inside it returns above.
    answered_ = true;
    for (auto* w : gameObject().GetComponentsInChildren<engine::widgets::Widget>())
        engine::Tweens::ColorTo(*w, {1, 1, 1, 0}, 0.5f).SetEase(engine::Ease::EaseOut);
    engine::Ref<UIPopUp> self(this);
    // The delay matches the fade; the receiver below is called at once, while the popup is still
    // fading.
    Invoke(
        "Destroy", [self] { engine::Object::Destroy(self ? &self->gameObject() : nullptr); }, 0.5);
    if (_popupDelegate) _popupDelegate(state);
}

}  // namespace zolt
