/*
 * Reads each key into its member, going through a local integer for the avatar because the enum
 * needs a cast.
 */
#include "map/BookmarkFormatter.h"

#include "engine/RecordField.h"

namespace zolt {

BookmarkFormatter::BookmarkFormatter(const engine::Json& node) {
    ReadField(node, "slot", Slot);
    std::int32_t avatar = 0;
    ReadField(node, "avatar", avatar);
    Avatar = static_cast<Bookmark::AvatarType>(avatar);
    ReadField(node, "name", Name);
    ReadField(node, "coordinate", Coordinates1D);
}

}  // namespace zolt
