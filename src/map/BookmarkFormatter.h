// `BookmarkFormatter`: reads one bookmark object of the post-init data ({"slot", "avatar", "name",
// "coordinate"}) into the values a `Bookmark` is made of. Absent keys read 0 (None for the
// avatar) or the empty name; numbers out of range are clamped with one log line. A plain value.
#pragma once

#include "map/Bookmark.h"

#include <cstdint>
#include <string>

namespace zolt {

namespace engine {
class Json;
}

class BookmarkFormatter {
public:
    explicit BookmarkFormatter(const engine::Json& node);

    std::int32_t Slot = 0;
    Bookmark::AvatarType Avatar = Bookmark::AvatarType::None;
    std::string Name;
    std::int32_t Coordinates1D = 0;
};

}  // namespace zolt
