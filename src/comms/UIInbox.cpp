#include "comms/UIInbox.h"

#include "engine/GameObject.h"

namespace zolt {

int UIInbox::SortByNameReversed(const engine::GameObject& a, const engine::GameObject& b) {
    return b.name().compare(a.name());
}

}  // namespace zolt
