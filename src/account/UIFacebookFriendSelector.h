// `UIFacebookFriendSelector`: one row of the invitations window: the friend's name (shown as
// written) and picture, and the toggle that puts the friend's invite token into the window's
// selection or takes it out. When the row starts, the toggle is on and the friend selected, except
// in the Korean Google edition. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

#include <memory>

namespace zolt {

namespace engine::widgets {
class Label;
class Texture;
class Toggle;
}  // namespace engine::widgets

class FBUser;
class UIFacebookInviteFriends;

class UIFacebookFriendSelector : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> friendName;
    engine::Ref<engine::widgets::Texture> friendAvatar;
    engine::Ref<engine::widgets::Toggle> toggle;
    std::shared_ptr<FBUser> currentUser;
    // The window whose selection the toggle changes.
    engine::Ref<UIFacebookInviteFriends> window;

    void Set(std::shared_ptr<FBUser> user) { currentUser = std::move(user); }
    // The toggle's change.
    void ToggleSelectFriend();

protected:
    void Start() override;
};

}  // namespace zolt
