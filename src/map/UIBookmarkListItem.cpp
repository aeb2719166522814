/*
 * Fills one bookmark row from a Bookmark and turns its buttons into calls on the hub or its
 * modals. Set must run first: it copies what the row needs into the component's own fields, and
 * the button methods read those copies, not the bookmark. Sprites come from one table keyed by
 * category, so a new category needs an entry there. A button does nothing when the hub or the
 * modal it needs is absent.
 */
#include "map/UIBookmarkListItem.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/widgets/Markup.h"
#include "map/KingdomsHandler.h"
#include "map/UIBookmarksModal.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"

namespace zolt {

using Avatar = Bookmark::AvatarType;

namespace {

struct CategoryLook {
    Avatar avatar;
    std::string_view icon, border;
};
constexpr CategoryLook kLooks[] = {{Avatar::Favourite, "icon_favourite", "frame_7"},
                                   {Avatar::Friend, "icon_friend", "frame_6"},
                                   {Avatar::Enemy, "icon_enemy", "frame_5"}};

// Gives null for None and for values not in the table, so both sprite lookups must handle a
// missing entry.
const CategoryLook* LookOf(Avatar avatar) {
    for (const CategoryLook& look : kLooks)
        if (look.avatar == avatar) return &look;
    return nullptr;
}

}  // namespace

std::string UIBookmarkListItem::AvatarSpriteName(Avatar avatar) {
    const CategoryLook* look = LookOf(avatar);
    return std::string(look ? look->icon : "icon_none");
}

std::string_view UIBookmarkListItem::BorderSpriteName(Avatar avatar) {
    const CategoryLook* look = LookOf(avatar);
    return look ? look->border : std::string_view();
}

void UIBookmarkListItem::Set(const Bookmark& bookmark) {
    bookmarkSlot = bookmark.Slot;
    avatar = bookmark.Avatar;
    // Kept unescaped: the label below gets an escaped copy, while EditBookmark hands this raw text
    // to the modal, which does its own escaping.
    bookmarkName = bookmark.Name;
    coordinates2D = KingdomsHandler::GetGridPostionAsVector2(bookmark.Coordinates1D);
    if (avatarSprite) avatarSprite->SetSpriteName(AvatarSpriteName(avatar));
    if (const std::string_view border = BorderSpriteName(avatar); borderSprite && !border.empty())
        borderSprite->SetSpriteName(std::string(border));
    if (nameLabel) nameLabel->SetText(engine::widgets::EscapeSymbols(bookmarkName));
    if (coordinatesLabel)
        coordinatesLabel->SetText(
            KingdomsHandler::GetDisplayCoordinatesWithKingdomString(coordinates2D));
}

void UIBookmarkListItem::SeeOnMap() {
    const engine::Vector3 d = KingdomsHandler::GetDisplayCoordinatesWithKingdomVector(coordinates2D);
    if (GameManager* hub = GameManager::Instance())
        hub->GoToMapCoordinates(static_cast<int>(d.x), static_cast<int>(d.y),
                                static_cast<int>(d.z));
}

void UIBookmarkListItem::CopyCoordinates() {
    // The hub gets the grid position here, whereas SeeOnMap converts it to display coordinates
    // first.
    if (GameManager* hub = GameManager::Instance()) hub->CopyCoordinates(coordinates2D);
}

void UIBookmarkListItem::EditBookmark() {
    const GameManager* hub = GameManager::Instance();
    if (UIBookmarksModal* modal =
            hub && hub->uiModals ? hub->uiModals->bookmarksModal.get() : nullptr)
        modal->SetBookmarkModal(coordinates2D, bookmarkName, static_cast<std::int32_t>(avatar),
                                bookmarkSlot, true);
}

void UIBookmarkListItem::DeleteBookmark() {
    const GameManager* hub = GameManager::Instance();
    UIGeneralModalWithConfirmation* dialog =
        hub && hub->uiModals ? hub->uiModals->generalModalWithConfirmation.get() : nullptr;
    if (!dialog) return;
    // Captured by value, as the window may destroy this row in a rebuild while the dialog is still
    // open; a captured this would then dangle.
    const std::int32_t slot = bookmarkSlot;
    engine::Ref<UIGeneralModalWithConfirmation> keep(dialog);
    dialog->SetValues(
        [slot] {
            // Asked for again at confirmation, since the hub may have gone since the dialog
            // opened.
            if (GameManager* running = GameManager::Instance()) running->DeleteBookmark(slot);
        },
        [keep] {
            if (keep) keep->CloseModal();
        },
        ScriptLocalization::BookmarkWindowTitle(), ScriptLocalization::DeleteBookmarkConfirmation());
    UIModal::Show(&dialog->gameObject(), 0);
}

}  // namespace zolt
