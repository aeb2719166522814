/*
 * Lists the player's social-network friends who already play and sends them gold, one at a time or
 * all at once. A showing with a linked account loads the friends, then the list of gold already
 * sent, and only then makes the rows, since each row depends on the time left for its friend. The
 * `FBUser` objects are shared between `playingFriends` and the rows, so a cooldown set through one
 * is seen by the other. Both ways of sending end in `ISendGold`, which runs on the hub and
 * therefore checks the window and row again after the reply.
 */
#include "account/UIGoldMineWindow.h"

#include "account/AccountHooks.h"
#include "account/AccountManager.h"
#include "account/FBUser.h"
#include "account/GoldGifts.h"
#include "account/UIFBFriendListing.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "data/ActionExtensions.h"
#include "data/Utils.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Widget.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIPreloaderButton.h"

#include <utility>

namespace zolt {

namespace {

using engine::GameObject;
using engine::Json;
using engine::Log;
using Social = engine::sdk::SocialNetwork;

void SetShown(const engine::Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(const engine::Ref<engine::widgets::Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

std::string RewardAmount() { return Utils::FormatNumber(Game::Instance().GoldRewardInvite); }

void Toast(std::string title, std::string text, const char* icon) {
    ActionExtensions::Fire(HubHooks::ShowNotification, std::move(title), std::move(text),
                           std::string(icon));
}

}  // namespace

// With a linked account the content waits for the social login. Otherwise the window offers the
// link modal and shows itself with the connect button and gifting switched off.
void UIGoldMineWindow::OnEnable() {
    SetText(status.goldRewardAmount, RewardAmount());
    if (AccountManager::IsFbAuthentificated()) {
        goldgifts::AfterSocialLogin(this, [this] { CheckFBStatus(); });
        return;
    }
    ActionExtensions::Fire(AccountHooks::ShowFacebookLinkModal);
    SetShown(status.connectButton, true);
    SetShown(status.inviteButton, false);
    SetShown(preloader, false);
    // This text gets the amount followed by " Gold", while the one in `CheckFBStatus` gets the
    // bare amount.
    SetText(status.description,
            ScriptLocalization::Replace(ScriptLocalization::GoldMineConnectFB(), "{GOLD_AMOUNT}",
                                        RewardAmount() + " Gold"));
    if (giftAllButton) giftAllButton->SetIsEnabled(false);
}

// Rows are thrown away on hiding and made anew at the next showing; `playingFriends` is kept, so
// the social network need not be asked again. During shutdown the objects are left alone.
void UIGoldMineWindow::OnDisable() {
    if (GameManager::isShuttingDown) return;
    if (playingFriendsDisplay.grid) {
        GameObject& holder = playingFriendsDisplay.grid->gameObject();
        // The index walk counts on `Destroy` leaving the child count unchanged until the loop
        // ends; children removed at once would shift the later ones past the index.
        for (std::size_t i = 0; i < holder.childCount(); ++i)
            if (GameObject* row = holder.GetChild(i)) GameObject::Destroy(row);
    }
    ResetState();
}

void UIGoldMineWindow::ResetState() {
    playingFriendsUIList.clear();
    sentGold.clear();
}

void UIGoldMineWindow::CheckFBStatus() {
    SetShown(preloader, true);
    SetShown(status.connectButton, false);
    SetShown(status.inviteButton, true);
    SetText(status.description,
            ScriptLocalization::Replace(ScriptLocalization::GoldMineInviteFriend(),
                                        "{GOLD_AMOUNT}", RewardAmount()));
    GetFBPlayingFriends();
}

void UIGoldMineWindow::GetFBPlayingFriends() {
    // Friends from an earlier showing are reused and only the sent-gold list is fetched again. An
    // empty result is not remembered as loaded, so the next showing repeats the query.
    if (!playingFriends.empty()) {
        if (gameObject().activeInHierarchy()) StartRoutine(IGetGoldSent());
        return;
    }
    engine::Ref<UIGoldMineWindow> self(this);
    Social::API(goldgifts::kPlayingFriendsQuery, Social::HttpMethod::Get, [self](const Social::GraphResult& result) {
        if (self) self->APICallback(result);
    });
}

// A failed query is sent again until `currentRetries` reaches `kQueryRetries`: a limit of 2, for
// instance, allows three queries in all.
void UIGoldMineWindow::APICallback(const Social::GraphResult& result) {
    if (!result.error.empty()) {
        if (currentRetries >= kQueryRetries) {
            Log::Warning("Gold mine: the friends query failed; no retries left");
            return;
        }
        ++currentRetries;
        Log::Warning("Gold mine: the friends query failed; retrying");
        GetFBPlayingFriends();
        return;
    }
    for (auto& user : goldgifts::ReadFriends(result.rawResult))
        playingFriends.push_back(std::move(user));
    // The window may have been hidden while the query ran. The friends are stored either way, and
    // the next showing picks them up from `GetFBPlayingFriends`.
    if (gameObject().activeInHierarchy()) StartRoutine(IGetGoldSent());
}

engine::Routine UIGoldMineWindow::IGetGoldSent() {
    Response response;
    co_await RequestManager::Instance().RequestGoldSent(response);
    auto sent = response.Code == Response::OK ? goldgifts::ReadGoldSent(response.Message.get())
                                              : std::nullopt;
    // Covers both a refused request and a reply that can't be read. A readable but empty list is a
    // success and goes on to show the friends.
    if (!sent) {
        Log::Warning("Gold mine: no sent-gold list (code {}); the friends stay unlisted",
                     response.Code);
        co_return;
    }
    for (auto& [receiver, left] : *sent) sentGold.insert_or_assign(receiver, left);
    SetShown(preloader, false);
    DisplayListOfFriends();
}

void UIGoldMineWindow::DisplayListOfFriends() {
    for (const auto& user : playingFriends) {
        // The time left has to be set before `AddFriend`, which uses it for the row's name and
        // passes the user on to the row.
        if (const auto found = sentGold.find(user->UserId()); found != sentGold.end())
            user->GoldReceivedTimeLeft = found->second;
        AddFriend(user);
    }
    if (playingFriendsDisplay.grid) playingFriendsDisplay.grid->Reposition();
    CheckGiftAllButton();
}

void UIGoldMineWindow::AddFriend(const std::shared_ptr<FBUser>& user) {
    const auto& display = playingFriendsDisplay;
    if (!display.friendTemplate || !display.grid || !user) return;
    GameObject* row = display.friendTemplate(display.grid->gameObject());
    auto* listing = row ? row->GetComponent<UIFBFriendListing>() : nullptr;
    if (!listing) {
        Log::Warning("Gold mine: the row template made no friend row");
        return;
    }
    listing->window = engine::Ref<UIGoldMineWindow>(this);
    playingFriendsUIList.emplace_back(listing);
    listing->Set(user);
    if (auto* widget = row->GetComponent<engine::widgets::Widget>(); widget && display.anchor) {
        // Pins the row's edges to the left (0) and right (1) of the anchor, each moved inwards by
        // the inset: with an inset of 10, a 600-wide anchor gives a 580-wide row.
        widget->leftAnchor.Set(display.anchor.get(), 0, kRowInset);
        widget->rightAnchor.Set(display.anchor.get(), 1, -kRowInset);
        widget->UpdateAnchors();
    }
    if (listing->helpButton) {
        engine::Ref<UIGoldMineWindow> self(this);
        engine::Ref<UIFBFriendListing> owner(listing);
        listing->helpButton->onClick.Add([self, owner] {
            if (self && owner) self->SendGold(*owner);
        });
    }
    // The name marks who can receive gold now: 0 seconds left puts "_" in front, 1 or more leaves
    // the plain user name.
    row->SetName(user->GoldReceivedTimeLeft < 1 ? "_" + user->UserName() : user->UserName());
}

// One row without a running cooldown is enough to enable the button. Rows that are gone or have no
// friend don't count.
void UIGoldMineWindow::CheckGiftAllButton() {
    bool any = false;
    for (const auto& row : playingFriendsUIList)
        any = any || (row && row->FbUser() && row->FbUser()->GoldReceivedTimeLeft < 1);
    if (giftAllButton) giftAllButton->SetIsEnabled(any);
}

void UIGoldMineWindow::SendGold(UIFBFriendListing& row) {
    if (!row.FbUser()) return;
    Json users = Json::Array();
    users.Push(Json::String(row.FbUser()->UserId()));
    if (GameManager* hub = GameManager::Instance())
        hub->StartRoutine(ISendGold(engine::Ref<UIGoldMineWindow>(this), std::move(users),
                                    engine::Ref<UIFBFriendListing>(&row)));
}

// Sends the ids of all friends without a cooldown in one request. The empty row reference tells
// `ISendGold` that this is the gift to all.
void UIGoldMineWindow::GiftAll() {
    Json users = Json::Array();
    for (const auto& user : playingFriends)
        if (user->GoldReceivedTimeLeft <= 0) users.Push(Json::String(user->UserId()));
    if (GameManager* hub = GameManager::Instance())
        hub->StartRoutine(ISendGold(engine::Ref<UIGoldMineWindow>(this), std::move(users), {}));
}

engine::Routine UIGoldMineWindow::ISendGold(engine::Ref<UIGoldMineWindow> window, Json users,
                                            engine::Ref<UIFBFriendListing> row) {
    // Decided once, before the wait: a row destroyed in the meantime empties its reference, and
    // testing it afterwards would mistake a single gift for the gift to all.
    const bool forRow = static_cast<bool>(row);
    if (forRow) {
        if (row->preloaderButton) row->preloaderButton->SetPreloader();
    } else {
        GameManager::BlockUI();
    }
    // The row's friend, kept in case the row goes before the reply.
    const std::shared_ptr<FBUser> user = forRow ? row->FbUser() : nullptr;
    Response response;
    const auto& name = Game::Instance().FBUserName;
    co_await RequestManager::Instance().SendGold(response, std::move(users),
                                                 name ? *name : std::string());
    if (!goldgifts::GiftWasSent(response.Code)) {
        Log::Warning("Gold mine: the gift was not sent (code {})", response.Code);
        goldgifts::ShowGiftFailedToast();
        // Undoes whichever lock was taken at the start: the blocked UI for all, or the row's
        // preloader if the row still exists.
        if (!forRow)
            GameManager::UnBlockUI();
        else if (row && row->preloaderButton)
            row->preloaderButton->SetInitialState();
        co_return;
    }
    if (forRow) {
        const std::string friendName =
            user ? engine::widgets::EscapeSymbols(user->UserName()) : std::string();
        Toast(ScriptLocalization::GoldGiftSentNotificationTitle(),
              ScriptLocalization::Replace(ScriptLocalization::GoldGiftSentNotificationMessage(),
                                          "{FRIEND_NAME}", friendName),
              "gold_l");
        // Set on the shared friend even if the row is gone, so `GiftAll` leaves this friend out
        // while the cooldown is above 0.
        if (user) user->GoldReceivedTimeLeft = goldgifts::kGiftCooldownSeconds;
        if (row) row->CheckTimeLeft();
        co_return;
    }
    Toast(ScriptLocalization::GoldGiftSentNotificationsTitle(),
          ScriptLocalization::GoldGiftSentNotificationsMessage(), "gold_l");
    GameManager::UnBlockUI();
    if (window) window->UpdateAllValidEntries();
}

void UIGoldMineWindow::UpdateAllValidEntries() {
    for (const auto& row : playingFriendsUIList) {
        // Friends already cooling down keep their own time: one with 3600 seconds left stays at
        // 3600, one with 0 gets the full `kGiftCooldownSeconds`.
        if (!row || !row->FbUser() || row->FbUser()->GoldReceivedTimeLeft >= 1) continue;
        row->FbUser()->GoldReceivedTimeLeft = goldgifts::kGiftCooldownSeconds;
        row->CheckTimeLeft();
    }
    if (giftAllButton) giftAllButton->SetIsEnabled(false);
}

}  // namespace zolt
