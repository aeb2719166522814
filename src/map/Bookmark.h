// `Bookmark`: a map position the player saved on the server, with a name and a category shown as
// an avatar (favourite, friend or enemy). The server assigns `Slot`, which is the bookmark's
// identity. The model root lists them in `Game.Bookmarks` in the server's order, then in the order
// of later additions. A plain value; main thread, like the model.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace zolt {

class Bookmark {
public:
    enum class AvatarType : std::int32_t { None = 0, Favourite = 1, Friend = 2, Enemy = 3 };

    Bookmark(AvatarType avatarType, std::int32_t coordinates1D, std::string name, std::int32_t slot)
        : Slot(slot), Avatar(avatarType), Coordinates1D(coordinates1D), Name(std::move(name)) {}
    Bookmark(std::int32_t avatarType, std::int32_t coordinates1D, std::string name,
             std::int32_t slot)
        : Bookmark(static_cast<AvatarType>(avatarType), coordinates1D, std::move(name), slot) {}

    std::int32_t Slot = 0;
    AvatarType Avatar = AvatarType::None;
    std::int32_t Coordinates1D = 0;  // the grid position as x + 16384 * y
    std::string Name;
};

}  // namespace zolt
