// `UIFBFriendListing`: one friend of the gold-mine window: the name (shown as written), the
// picture, and either the gift button or the countdown until the friend may be gifted again. The
// countdown lives in the shared friend record, one second per tick, and turns back into the gift
// button (enabling the window's gift-all) when it runs out. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

#include <memory>

namespace zolt {

namespace engine::widgets {
class Button;
class Label;
class Texture;
}  // namespace engine::widgets

class FBUser;
class UIGoldMineWindow;
class UIPreloaderButton;

class UIFBFriendListing : public engine::Component {
public:
    engine::Ref<engine::widgets::Texture> avatar;
    engine::Ref<engine::widgets::Label> userName;
    engine::Ref<engine::widgets::Button> helpButton;  // the gift button
    engine::Ref<UIPreloaderButton> preloaderButton;
    engine::Ref<engine::widgets::Label> helpStatus;  // the cooldown
    std::shared_ptr<FBUser> currentFBUser;
    // The window whose gift-all button follows the rows.
    engine::Ref<UIGoldMineWindow> window;

    const std::shared_ptr<FBUser>& FbUser() const { return currentFBUser; }
    void Set(std::shared_ptr<FBUser> user);
    void CheckTimeLeft();
    void StartTimer();
    void UpdateTimer();

protected:
    void Start() override;
};

}  // namespace zolt
