/*
 * Runs a name field with a counter and a result mark. `SubmitName` only sends the text; the
 * outcome comes back through `OnUpdateUserName`, which is registered from `OnEnable` to
 * `OnDisable`, so a hidden field doesn't react. An edit hides the mark again, since it belongs to
 * the name sent before.
 */
#include "account/UIChangeUserName.h"

#include "account/UIModalChangeName.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "engine/GameObject.h"
#include "engine/SettingsFile.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Sprite.h"
#include "ui/ScriptLocalization.h"

#include <string>

namespace zolt {

namespace w = engine::widgets;

namespace {

template <typename T>
T* Named(engine::GameObject& root, const char* name) {
    engine::GameObject* found = root.Find(name);
    return found ? found->GetComponent<T>() : nullptr;
}

}  // namespace

void UIChangeUserName::Awake() {
    // The input is looked up first because the label below is taken from it. Each lookup runs only
    // for a field that is still unset, so what the scene assigned wins.
    if (!input) input = gameObject().GetComponentInChildren<w::Input>(engine::Inactive::Include);
    if (!inputFieldLabel && input) inputFieldLabel = input->label();
    if (!charsLeftLabel) charsLeftLabel = Named<w::Label>(gameObject(), "4. Chars Left Label");
    if (!showNameIsAcceptedSprite)
        showNameIsAcceptedSprite = Named<w::Sprite>(gameObject(), "Show Name Accepted Sprite");
}

void UIChangeUserName::OnEnable() {
    ShowAccepted(false);
    if (input) {
        const auto& user = Game::Instance().User;
        input->SetValue(user && user->Name() ? *user->Name() : std::string());
    }
    UpdateCharsLeft();
    GameManager::UpdateUserName.Add(this, &UIChangeUserName::OnUpdateUserName);
}

void UIChangeUserName::OnDisable() {
    ShowAccepted(false);
    GameManager::UpdateUserName.Remove(this, &UIChangeUserName::OnUpdateUserName);
}

void UIChangeUserName::OnValueChanged() {
    ShowAccepted(false);
    UpdateCharsLeft();
}

void UIChangeUserName::UpdateCharsLeft() {
    if (!charsLeftLabel) return;
    // Counts code points, not bytes, so an accented letter stored as one code point costs one. The
    // subtraction is signed: 5 typed gives 7 and 15 gives -3, where an unsigned result would wrap
    // to a huge number.
    const long long length = input ? static_cast<long long>(w::CodePointCount(input->value())) : 0;
    const long long left = static_cast<long long>(UIModalChangeName::kMaxNameLength) - length;
    charsLeftLabel->SetText(ScriptLocalization::CharsLeft() + ": " + std::to_string(left));
}

void UIChangeUserName::SubmitName() {
    if (!input) return;
    if (GameManager* hub = GameManager::Instance())
        hub->SetUserName(std::string(engine::TrimBlanks(input->value())));
}

void UIChangeUserName::OnUpdateUserName(bool correct) {
    if (!showNameIsAcceptedSprite) return;
    // The sprite is chosen before it is shown, so the mark of an earlier answer doesn't appear
    // first.
    showNameIsAcceptedSprite->SetSpriteName(correct ? "mark_check" : "mark_x");
    ShowAccepted(true);
}

void UIChangeUserName::ShowAccepted(bool shown) {
    if (showNameIsAcceptedSprite) showNameIsAcceptedSprite->gameObject().SetActive(shown);
}

}  // namespace zolt
