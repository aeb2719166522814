// `UIBlockedUser`: one row of the blocked-players window: the player's shown name and the unblock
// button, which asks the hub to unblock (with its confirmation). Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

#include <cstdint>

namespace zolt {

namespace engine::widgets {
class Button;
class Label;
}  // namespace engine::widgets

class BlockedUser;

class UIBlockedUser : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> nameLabel;
    engine::Ref<engine::widgets::Button> unblockButton;
    std::int32_t userId = 0;

    // Shows "<" + acronym + ">" + name (the name alone without an acronym), escaped, keeps the
    // id and binds the unblock button.
    void Set(const BlockedUser& user);
    void UnblockUser();
};

}  // namespace zolt
