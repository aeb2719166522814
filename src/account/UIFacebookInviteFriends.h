// `UIFacebookInviteFriends`: the invitations window (`uiWindows.inviteFriendsOverlay`, reached as
// `uiScripts.uiFacebookInviteFriends`). It lists the player's social-network friends who don't
// play yet (the invitable-friends query, which leaves out every invite token already used), lets
// the player search, select and deselect them, and sends them the social network's app request in
// dialogs of at most 50 recipients, one after the other. Each batch the social network confirms is
// logged to the server with its invite tokens (`GameManager.SaveReferrer`) and its tokens join
// `Game.FacebookInvitedTokens`; the first confirmation of a sending goes back to the previous
// window and announces it.
//
// The list is loaded once and kept while hidden; after a confirmed invitation it is loaded afresh
// at the next showing. Rows appear 30 at a time every 0.5 s. The Korean Google edition starts with
// nobody selected. Friends' names are shown as written. The dialog's results name friends and
// invite tokens, so only their outcome and count reach the log. Main thread only; the social
// network answers there.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/Routine.h"
#include "engine/sdk/SocialNetwork.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {

namespace engine::widgets {
class Button;
class Grid;
class Input;
class Label;
class ScrollView;
class Toggle;
}  // namespace engine::widgets

class FBUser;
class GameManager;
class UIFacebookFriendSelector;

class UIFacebookInviteFriends : public engine::Component {
public:
    using AppRequestResult = engine::sdk::SocialNetwork::AppRequestResult;
    // The ids of one sending, shared with the dialogs still to come: a new selection made while
    // they run does not cut them short.
    using Selection = std::shared_ptr<std::vector<std::string>>;

    static constexpr std::size_t kDialogRecipients = 50;
    static constexpr int kQueryRetries = 2;

    engine::ObjectTemplate friendSelector;  // one row (`UIFacebookFriendSelector`)
    engine::Ref<engine::widgets::Grid> grid;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::Ref<engine::GameObject> preloader;
    engine::Ref<engine::widgets::Label> friendsInvited;
    engine::Ref<engine::widgets::Toggle> selectAllToggle;
    engine::Ref<engine::widgets::Button> inviteButton;
    engine::Ref<engine::widgets::Input> searchFriendInput;
    engine::Ref<engine::GameObject> noResultsHolder;
    engine::Ref<engine::widgets::Label> description;

    Selection selectedFriends = std::make_shared<std::vector<std::string>>();
    bool shouldReloadFBFriends = true;
    std::int32_t loadedFriends = 30;
    std::int32_t currentRetries = 0;
    std::vector<engine::Ref<UIFacebookFriendSelector>> friendListUI;
    std::vector<engine::Ref<UIFacebookFriendSelector>> matchingvalues;
    std::string inviteMessage, inviteTitle;

    // The invitable-friends query, with every used invite token excluded (recomputed per query).
    static std::string queryPlayingFriends();
    // An invite token as it goes into the exclusion list: letters, digits and "-_.~" as they
    // are, every other byte percent-encoded, so a token can't close its quotes or add parameters.
    static std::string EncodeToken(std::string_view token);

    void CheckFBStatus();
    void GetFBPlayingFriends();
    void APICallback(const engine::sdk::SocialNetwork::GraphResult& result);
    engine::Routine AddFriends(std::vector<std::shared_ptr<FBUser>> list);
    void AddFriend(const std::shared_ptr<FBUser>& user);
    void UpdateFriendInviteStatus();
    // The select-all toggle's change.
    void ToggleSelectedFriends();
    // A row's toggle changed: its friend joins or leaves the selection (each id once).
    void SetSelected(const std::string& id, bool selected);
    void SearchFriend();
    void SendInvites();
    void CallInvites(Selection list, std::int32_t dialogCount);
    void CallInvitesCallback(const AppRequestResult& result,
                             const std::vector<std::string>& tokens);
    void ResetState();
    // Back to the previous window, then the toast (on the hub: it outlives the window).
    static engine::Routine InvitesSentNotification();

    // The window under the hub's window holder, registered in `uiWindows` and `uiScripts`; null
    // without them.
    static UIFacebookInviteFriends* Build(GameManager& hub);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Rows start off only in the Korean Google edition.
    static bool SelectedAtStart();
    void ShowPreloader();
    void RepositionAndScrollToStart();
    void DestroyRows();

    // The sending whose first confirmation went back already (one per showing).
    bool announced_ = false;
};

}  // namespace zolt
