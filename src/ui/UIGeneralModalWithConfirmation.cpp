/*
 * Fills a shared two-button dialog and resets it when it is disabled. `SetValues` restores the
 * default look along with new actions and texts, so the `CustomizeFor...` calls must come after
 * it, or their captions and icon are lost. `OnDisable` reuses `SetValues` with empty arguments to
 * drop the old actions and texts.
 */
#include "ui/UIGeneralModalWithConfirmation.h"

#include "engine/GameObject.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIHooks.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"

namespace zolt {

// Gives null while the hub, its modals holder or the dialog itself is absent, so callers must
// check the result.
UIGeneralModalWithConfirmation* UIGeneralModalWithConfirmation::Shared() {
    const UIHolders* holders = UIHooks::Hub();
    return holders && holders->uiModals ? holders->uiModals->generalModalWithConfirmation.get()
                                        : nullptr;
}

UIGeneralModalWithConfirmation& UIGeneralModalWithConfirmation::SetValues(
    Action okAction, Action cancelAction, const std::string& headerText,
    const std::string& statementText, bool showFromSelf) {
    if (auto* b = okButtonBackground.get()) b->SetColor(kOkBackground);
    SetActions(std::move(okAction), std::move(cancelAction));
    showFromSelf_ = showFromSelf;
    SetTexts(headerText, statementText);
    // Captions and icon may be left over from an earlier customization, so both go back to the
    // plain state here.
    CustomizeButtons(ScriptLocalization::Ok(), ScriptLocalization::Cancel());
    if (auto* icon = okButtonIcon.get()) icon->gameObject().SetActive(false);
    return *this;
}

// Unlike `SetValues`, this leaves the button colour, captions and icon as they are, so a
// customization made earlier survives.
UIGeneralModalWithConfirmation& UIGeneralModalWithConfirmation::SetCustomValues(
    Action okAction, Action cancelAction, const std::string& headerText,
    const std::string& statementText, bool showFromSelf) {
    SetActions(std::move(okAction), std::move(cancelAction));
    showFromSelf_ = showFromSelf;
    SetTexts(headerText, statementText);
    return *this;
}

void UIGeneralModalWithConfirmation::CloseModal() {
    UIModal::Hide(&gameObject(), 0);
}

void UIGeneralModalWithConfirmation::CustomizeForSpeedUp() {
    ShowIcon("speedup_s");
    CustomizeButtons(ScriptLocalization::SpeedUp(), ScriptLocalization::Wait());
}

void UIGeneralModalWithConfirmation::CustomizeForAskToBuyGold() {
    ShowIcon("gold_s");
    CustomizeButtons(ScriptLocalization::GetItem(), ScriptLocalization::Cancel());
}

// Changes captions only; the icon stays hidden if `SetValues` ran just before.
void UIGeneralModalWithConfirmation::CustomizeForNoCommander() {
    CustomizeButtons(ScriptLocalization::AddMyLord(), ScriptLocalization::Continue());
}

void UIGeneralModalWithConfirmation::CustomizeButtons(const std::string& okLabel,
                                                      const std::string& cancelLabel) {
    if (auto* l = okButtonLabel.get()) l->SetText(okLabel);
    if (auto* l = cancelButtonLabel.get()) l->SetText(cancelLabel);
}

void UIGeneralModalWithConfirmation::OnDisable() {
    // A set `showFromSelf_` keeps the contents through one disabling, for instance when a button's
    // action refills the dialog before it goes off. The flag is then cleared, so the next
    // disabling resets everything unless it is set again.
    if (!showFromSelf_) SetValues(nullptr, nullptr, {}, {});
    showFromSelf_ = false;
}

void UIGeneralModalWithConfirmation::SetActions(Action okAction, Action cancelAction) {
    if (auto* ok = okButton.get()) {
        // Clearing first keeps actions from piling up over uses; it also removes listeners that
        // other code added to this button.
        ok->onClick.Clear();
        ok->onClick.Add(std::move(okAction));
    }
    if (auto* cancel = cancelButton.get()) {
        cancel->onClick.Clear();
        cancel->onClick.Add(std::move(cancelAction));
    }
}

void UIGeneralModalWithConfirmation::SetTexts(const std::string& headerText,
                                              const std::string& statementText) {
    if (auto* l = headerLabel.get()) l->SetText(headerText);
    if (auto* l = statementLabel.get()) l->SetText(statementText);
}

void UIGeneralModalWithConfirmation::ShowIcon(const char* sprite) {
    if (auto* icon = okButtonIcon.get()) {
        // The icon's object is switched on here because `SetValues` switches it off.
        icon->gameObject().SetActive(true);
        icon->SetSpriteName(sprite);
    }
}

}  // namespace zolt
