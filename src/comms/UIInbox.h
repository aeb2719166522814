// `UIInbox`: the mail window's inbox view. The report list shares its row order: rows are named
// after their server timestamps and stand in descending name order, newest first. The inbox's
// own list and its rows come with the mail window's inbox.
#pragma once

#include "engine/Component.h"

namespace zolt {

namespace engine {
class GameObject;
}

class UIInbox : public engine::Component {
public:
    // Orders two rows by name in descending ordinal text order (the grid's custom order).
    static int SortByNameReversed(const engine::GameObject& a, const engine::GameObject& b);
};

}  // namespace zolt
