// `UIGeneralModalWithConfirmation`: the shared OK/cancel dialog (the hub's
// `uiModals.generalModalWithConfirmation`). A use goes: `SetValues` (or `SetCustomValues`), then
// at most one `CustomizeFor...` or `CustomizeButtons`, then `UIModal::Show` or
// `UIModal::HideExistingAndShow` with the dialog's object. The cancel action is usually
// `CloseModal`; the OK action is the caller's and closes the dialog itself when it should.
//
// `SetValues` resets the dialog to its defaults before filling it: the buttons' callbacks
// cleared, the OK background back to RGB (70, 141, 144), the labels back to the terms `Ok` and
// `Cancel`, the OK icon hidden. Disabling the dialog resets it the same way (no actions, empty
// texts), except once after a dialog prepared with `showFromSelf`, which keeps its settings
// through that one disabling. Texts are set as given (callers escape player text). Main thread.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

#include <functional>
#include <string>

namespace zolt {

class UIGeneralModalWithConfirmation : public engine::Component {
public:
    using Action = std::function<void()>;

    engine::Ref<engine::widgets::Button> okButton;
    engine::Ref<engine::widgets::Button> cancelButton;
    engine::Ref<engine::widgets::Label> headerLabel;
    engine::Ref<engine::widgets::Label> statementLabel;
    engine::Ref<engine::widgets::Label> okButtonLabel;
    engine::Ref<engine::widgets::Label> cancelButtonLabel;
    engine::Ref<engine::widgets::Sprite> okButtonIcon;
    engine::Ref<engine::widgets::Sprite> okButtonBackground;

    // Empty actions leave the button without a callback.
    UIGeneralModalWithConfirmation& SetValues(Action okAction, Action cancelAction,
                                              const std::string& headerText,
                                              const std::string& statementText,
                                              bool showFromSelf = false);
    // Like SetValues, keeping the current button labels, icon and OK colour.
    UIGeneralModalWithConfirmation& SetCustomValues(Action okAction, Action cancelAction,
                                                    const std::string& headerText,
                                                    const std::string& statementText,
                                                    bool showFromSelf = false);
    // `UIModal::Hide` of this dialog, without delay.
    void CloseModal();
    // OK icon "speedup_s", labels `SpeedUp` and `Wait`.
    void CustomizeForSpeedUp();
    // OK icon "gold_s", labels `GetItem` and `Cancel`.
    void CustomizeForAskToBuyGold();
    // Labels `AddMyLord` and `Continue` (a march without the hero).
    void CustomizeForNoCommander();
    void CustomizeButtons(const std::string& okLabel, const std::string& cancelLabel);

    bool showFromSelf() const { return showFromSelf_; }

    // The game scene's dialog (`uiModals.generalModalWithConfirmation`), or null without a hub.
    static UIGeneralModalWithConfirmation* Shared();

    static constexpr engine::Color kOkBackground{70 / 255.0f, 141 / 255.0f, 144 / 255.0f, 1};

protected:
    void OnDisable() override;

private:
    void SetActions(Action okAction, Action cancelAction);
    void SetTexts(const std::string& headerText, const std::string& statementText);
    void ShowIcon(const char* sprite);

    bool showFromSelf_ = false;
};

}  // namespace zolt
