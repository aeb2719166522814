// `UIGoldMineWindow`: the gold mine's panel of the building details window (reached as
// `uiScripts.uiGoldMineWindow`). A player linked to the social network sees the friends who play,
// each with a gift button or the time until gold can be sent to that friend again, and a gift-all
// button; an unlinked player sees the connect prompt, which names the invitation reward, and the
// link modal. The friends are loaded once (the social network's friends query) and kept; every
// showing asks the server which friends were gifted recently and lists them afresh, giftable
// friends first.
//
// A gift that could not be sent (code 0) or that the server refused (500) changes no cooldown.
// Friends' names are shown as written. Main thread only; the gift routines run on the hub, so a
// hidden window never leaves the UI blocked.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/Routine.h"
#include "engine/sdk/SocialNetwork.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zolt {

namespace engine::widgets {
class Button;
class Grid;
class Label;
}  // namespace engine::widgets

class FBUser;
class GameManager;
class UIFBFriendListing;

struct GoldmineFBStatus {
    engine::Ref<engine::GameObject> connectButton;
    engine::Ref<engine::GameObject> inviteButton;
    engine::Ref<engine::widgets::Label> description;
    engine::Ref<engine::widgets::Label> goldRewardAmount;
};

struct PlayingFriendsDisplay {
    engine::ObjectTemplate friendTemplate;  // one row (`UIFBFriendListing`)
    engine::Ref<engine::widgets::Grid> grid;
    engine::Ref<engine::GameObject> anchor;  // the rows' edges follow it
};

class UIGoldMineWindow : public engine::Component {
public:
    static constexpr int kQueryRetries = 2;
    static constexpr int kRowInset = 20;

    GoldmineFBStatus status;
    PlayingFriendsDisplay playingFriendsDisplay;
    engine::Ref<engine::GameObject> preloader;
    engine::Ref<engine::widgets::Button> giftAllButton;

    std::vector<std::shared_ptr<FBUser>> playingFriends;
    std::vector<engine::Ref<UIFBFriendListing>> playingFriendsUIList;
    // Friend id -> seconds until that friend may be gifted again; a receiver named twice keeps
    // the later entry.
    std::map<std::string, std::int32_t, std::less<>> sentGold;
    std::int32_t currentRetries = 0;

    void CheckFBStatus();
    void GetFBPlayingFriends();
    void APICallback(const engine::sdk::SocialNetwork::GraphResult& result);
    engine::Routine IGetGoldSent();
    void DisplayListOfFriends();
    void AddFriend(const std::shared_ptr<FBUser>& user);
    void CheckGiftAllButton();
    // A row's gift button.
    void SendGold(UIFBFriendListing& row);
    // The gift-all button.
    void GiftAll();
    // With a row: that friend's gift (the row's button spins); without: the gift to all (the UI
    // blocked). Runs on the hub.
    static engine::Routine ISendGold(engine::Ref<UIGoldMineWindow> window, engine::Json users,
                                     engine::Ref<UIFBFriendListing> row);
    void UpdateAllValidEntries();
    void ResetState();

    // The gold mine's panel of the building details filled; null without it.
    static UIGoldMineWindow* Build(GameManager& hub);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zolt
