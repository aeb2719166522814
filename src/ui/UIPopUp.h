// `UIPopUp`: a small question popup that destroys itself once answered. When it starts it binds
// its three tap targets (submit, cancel, and the cover behind it; each optional) and writes its
// texts into the labels it has. A tap on submit answers SUBMIT, on cancel CANCEL, and on the cover
// (only while `enableCoverCancel`) CANCEL when there is a cancel button and SUBMIT otherwise.
// Answering fades every widget under the popup to transparent white over 0.5 s (ease-out), hands
// the answer to the receiver and destroys the popup 0.5 s later. A popup answers once: taps during
// its fade are ignored, so the receiver never acts twice. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/Callbacks.h"
#include "engine/widgets/EventListener.h"
#include "engine/widgets/Label.h"

#include <functional>
#include <string>

namespace zolt {

enum class UIPopupState { SUBMIT = 0, CANCEL = 1 };

class UIPopUp : public engine::Component {
public:
    bool enableCoverCancel = true;
    engine::Ref<engine::widgets::EventListener> submitButton;
    engine::Ref<engine::widgets::EventListener> cancelButton;
    engine::Ref<engine::widgets::EventListener> coverButton;
    engine::Ref<engine::widgets::Label> mainLabel;
    engine::Ref<engine::widgets::Label> submitLabel;
    engine::Ref<engine::widgets::Label> cancelLabel;
    std::string mainText;
    std::string submitText = "ok";
    std::string cancelText = "cancel";

    void SetClickDelegate(std::function<void(UIPopupState)> popupDelegate) {
        _popupDelegate = std::move(popupDelegate);
    }
    bool answered() const { return answered_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct Binding {
        engine::Ref<engine::widgets::EventListener> listener;
        engine::widgets::CallbackId id = 0;
    };

    void Bind(const engine::Ref<engine::widgets::EventListener>& listener,
              std::function<void()> onTap);
    void OnCover();
    void Answer(UIPopupState state);

    std::function<void(UIPopupState)> _popupDelegate;
    std::vector<Binding> bindings_;
    bool answered_ = false;
};

}  // namespace zolt
