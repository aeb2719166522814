/*
 * Runs the bookmark modal and its category avatars. SetBookmarkModal closes open modals, stores
 * the position, category, slot and old name, then shows the modal, and OnEnable reads those fields
 * to set up the status icon and the avatars. Typing goes through OnValueChanged to CheckInput,
 * which sets canSubmit; an avatar click comes back through SelectAvatar. SaveBookmark reads this
 * state, and OnDisable clears the names for the next use.
 */
#include "map/UIBookmarksModal.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/widgets/Markup.h"
#include "map/KingdomsHandler.h"
#include "map/UIBookmarkAvatar.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModal.h"

#include <fmt/format.h>

namespace zolt {

using engine::widgets::CodePointCount;

namespace {
constexpr float kOtherAvatarAlpha = 0.7f;
}  // namespace

void UIBookmarkAvatar::OnClick() {
    if (modal) modal->SelectAvatar(index);
}

void UIBookmarkAvatar::ShowChosen(bool chosen) {
    if (avatarSprite) avatarSprite->SetAlpha(chosen ? 1 : kOtherAvatarAlpha);
    if (selectedSprite) selectedSprite->gameObject().SetActive(!chosen);
}

void UIBookmarksModal::SetBookmarkModal(engine::Vector2 gridPosition, std::string name,
                                        std::int32_t category, std::int32_t slot, bool edit) {
    // Closing an open copy of this modal resets it: close first, then fill.
    UIModal::HideAll();
    m_isEditMode = edit;
    avatarIndex = category;
    m_slot = slot;
    if (modalTitle)
        modalTitle->SetText(edit ? ScriptLocalization::EditBookmarkPopupTitle()
                                 : ScriptLocalization::CreateBookmarkPopupTitle());
    if (coordinatesLabel)
        coordinatesLabel->SetText(
            ScriptLocalization::CreateBookmarkPopupLocation() + " " +
            KingdomsHandler::GetDisplayCoordinatesWithKingdomString(gridPosition));
    m_coordinates1D = KingdomsHandler::GetGridPositionAsInt(gridPosition);
    // Stored raw: ShownName hands it on to be measured and SaveBookmark may save it, so escape
    // marks must not get in; only the input's label gets an escaped copy.
    m_defaultName = std::move(name);
    if (nameInput) {
        const engine::widgets::Label* label = nameInput->label();
        const bool escape = label && label->supportEncoding();
        nameInput->SetDefaultText(m_defaultName.empty()
                                      ? ScriptLocalization::BookmarkModalInputPlaceholder()
                                  : escape ? engine::widgets::EscapeSymbols(m_defaultName)
                                           : m_defaultName);
    }
    UIModal::Show(&gameObject(), 0, true);
}

// Typed text wins, then the old name, then the placeholder term, so an edit that leaves the input
// untouched is judged by its old name.
std::string UIBookmarksModal::ShownName() const {
    if (!nameInput) return {};
    if (!nameInput->value().empty()) return nameInput->value();
    return m_defaultName.empty() ? ScriptLocalization::BookmarkModalInputPlaceholder()
                                 : m_defaultName;
}

void UIBookmarksModal::CheckInput() {
    const std::string shown = ShownName();
    // Length is counted in code points, not bytes: "Bob" has 3 and passes, "Al" has 2 and fails.
    // The placeholder is recognised by its text, so typing exactly that term is refused too.
    canSubmit = CodePointCount(shown) >= kShortestName &&
                shown != ScriptLocalization::BookmarkModalInputPlaceholder();
    if (statusIcon) statusIcon->SetSpriteName(canSubmit ? "mark_check" : "mark_x");
    if (confirmButton) confirmButton->SetIsEnabled(canSubmit);
}

void UIBookmarksModal::OnValueChanged() {
    if (charsLeftLabel)
        charsLeftLabel->SetText(fmt::format("{}: {}/{}", ScriptLocalization::CharsLeft(),
                                            CodePointCount(ShownName()), kNameLimit));
    CheckInput();
}

void UIBookmarksModal::SelectAvatar(std::int32_t index) {
    avatarIndex = index;
    ShowAvatars();
}

void UIBookmarksModal::ShowAvatars() {
    for (const auto& avatar : avatars)
        if (avatar) avatar->ShowChosen(avatar->index == avatarIndex);
}

void UIBookmarksModal::SaveBookmark() {
    if (!canSubmit) return;
    // Both names are read before HideAll, because closing the modal runs OnDisable, which empties
    // the input and m_defaultName.
    const std::string typed = nameInput ? nameInput->value() : std::string();
    std::string name = engine::widgets::StripSymbols(typed.empty() ? m_defaultName : typed);
    UIModal::HideAll();
    if (GameManager* hub = GameManager::Instance())
        hub->SaveBookmark(m_coordinates1D, avatarIndex, std::move(name), m_slot);
}

void UIBookmarksModal::OnEnable() {
    CheckInput();
    // Rebuilt on each enable so that avatars added or removed under the grid are picked up,
    // inactive ones included; the back pointer set here is what lets OnClick reach this modal.
    avatars.clear();
    if (grid)
        for (UIBookmarkAvatar* avatar :
             grid->GetComponentsInChildren<UIBookmarkAvatar>(engine::Inactive::Include)) {
            avatar->modal = this;
            avatars.emplace_back(avatar);
        }
    ShowAvatars();
}

void UIBookmarksModal::OnDisable() {
    m_defaultName.clear();
    if (!nameInput) return;
    nameInput->Set("", false);
    nameInput->SetDefaultText(ScriptLocalization::BookmarkModalInputPlaceholder());
}

}  // namespace zolt
