// `UIBookmarksModal`: the modal that creates or edits a bookmark (the hub's
// `uiModals.bookmarksModal`). `SetBookmarkModal` fills it (title, the position's coordinate text,
// the chosen category, the name as the input's placeholder, or the placeholder term for a new
// one) and shows it over the closed modals. The name is valid from 3 characters on, and never
// while the input shows the placeholder term; the status icon ("mark_check", "mark_x") and the
// confirm button follow. Confirming saves through the hub (`GameManager.SaveBookmark`) with the
// typed name, or the old name when nothing was typed, stripped of the toolkit's markup. Hidden,
// the input is emptied and shows the placeholder term again. The old name is player text: the
// input's label shows it escaped. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zolt {

class UIBookmarkAvatar;

class UIBookmarksModal : public engine::Component {
public:
    static constexpr int kNameLimit = 12;
    static constexpr std::size_t kShortestName = 3;

    engine::Ref<engine::GameObject> grid;
    engine::Ref<engine::widgets::Input> nameInput;
    engine::Ref<engine::widgets::Label> charsLeftLabel;
    engine::Ref<engine::widgets::Label> modalTitle;
    engine::Ref<engine::widgets::Label> coordinatesLabel;
    engine::Ref<engine::widgets::Sprite> statusIcon;
    engine::Ref<engine::widgets::Button> confirmButton;
    std::int32_t avatarIndex = 0;
    bool m_isEditMode = false;
    std::int32_t m_coordinates1D = 0;
    std::int32_t m_slot = 0;
    bool canSubmit = false;
    std::vector<engine::Ref<UIBookmarkAvatar>> avatars;

    void SetBookmarkModal(engine::Vector2 gridPosition, std::string name, std::int32_t category,
                          std::int32_t slot, bool edit);
    void SaveBookmark();
    void OnValueChanged();
    void SelectAvatar(std::int32_t index);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // What the input's label shows: the typed text, or the placeholder while nothing is typed.
    std::string ShownName() const;
    void CheckInput();
    void ShowAvatars();

    std::string m_defaultName;  // the old name, unescaped; empty: the placeholder term
};

}  // namespace zolt
