// `UIBookmarkListItem`: one row of the bookmarks window: the bookmark's name (escaped: players
// write it), its coordinate text with the kingdom, its category's avatar and border, and four
// buttons: see it on the map, copy its coordinates, edit it in the bookmark modal, delete it
// after the shared confirmation. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "map/Bookmark.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zolt {

class UIBookmarkListItem : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> nameLabel;
    engine::Ref<engine::widgets::Label> coordinatesLabel;
    engine::Ref<engine::widgets::Sprite> avatarSprite;
    engine::Ref<engine::widgets::Sprite> borderSprite;
    std::int32_t bookmarkSlot = 0;
    engine::Vector2 coordinates2D{};
    Bookmark::AvatarType avatar = Bookmark::AvatarType::None;
    std::string bookmarkName;

    void Set(const Bookmark& bookmark);
    void SeeOnMap();
    void CopyCoordinates();
    void EditBookmark();
    void DeleteBookmark();

    // "icon_favourite", "icon_friend", "icon_enemy"; "icon_none" for None and unknown kinds.
    static std::string AvatarSpriteName(Bookmark::AvatarType avatar);
    // "frame_7", "frame_6", "frame_5"; empty (leave the border) for None and unknown kinds.
    static std::string_view BorderSpriteName(Bookmark::AvatarType avatar);
};

}  // namespace zolt
