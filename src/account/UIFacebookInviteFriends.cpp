/*
 * Loads the friends who can be invited, tracks which are selected, and sends the invitations in a
 * chain of dialogs. Opening the window queries the network if the list is stale, APICallback hands
 * the answer to a routine that adds rows in batches, and the rows report their toggles through
 * SetSelected. SendInvites splits the selection, and successful dialogs add their tokens to the
 * game's invited list, which the next query excludes. shouldReloadFBFriends ties this together:
 * while it is set, closing the window drops the rows and opening it queries again.
 */
#include "account/UIFacebookInviteFriends.h"

#include "account/AccountHooks.h"
#include "account/AccountManager.h"
#include "account/FBUser.h"
#include "account/GoldGifts.h"
#include "account/UIFacebookFriendSelector.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "data/ActionExtensions.h"
#include "data/StringExtensions.h"
#include "data/Utils.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "store/IAPSettings.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindow.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace zolt {

namespace {

using engine::GameObject;
using engine::Json;
using engine::Log;
using Social = engine::sdk::SocialNetwork;

constexpr std::string_view kInvitableFriends =
    "me/invitable_friends?fields=name,picture.width(160).height(160),id&limit=150";

// Characters that may stand in the query as they are. Plain range tests keep the result
// independent of the locale, unlike the standard library's character checks.
bool IsUnreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '-' || c == '_' || c == '.' || c == '~';
}

}  // namespace

// Percent-encodes a token byte by byte: "a+b/" becomes "a%2Bb%2F". The cast to unsigned matters
// for bytes above 0x7F, which could otherwise be negative and not format as two hex digits.
std::string UIFacebookInviteFriends::EncodeToken(std::string_view token) {
    std::string encoded;
    encoded.reserve(token.size());
    for (const char c : token) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte))
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", byte);
    }
    return encoded;
}

std::string UIFacebookInviteFriends::queryPlayingFriends() {
    std::string query(kInvitableFriends);
    const auto& tokens = Game::Instance().FacebookInvitedTokens;
    if (tokens.empty()) return query;
    // Tokens "a" and "b=" give &excluded_ids=['a','b%3D']. With no tokens the parameter is left
    // out entirely.
    query += "&excluded_ids=[";
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (i > 0) query += ',';
        query += '\'';
        query += EncodeToken(tokens[i]);
        query += '\'';
    }
    query += ']';
    return query;
}

bool UIFacebookInviteFriends::SelectedAtStart() {
    return IAPSettings::DeployStore != DeployStores::GoogleKoreea;
}

void UIFacebookInviteFriends::Start() {
    inviteMessage = ScriptLocalization::FacebookInviteText();
    inviteTitle = ScriptLocalization::FacebookInviteTitle();
    engine::Ref<UIFacebookInviteFriends> self(this);
    if (searchFriendInput) {
        searchFriendInput->onChange.Add([self] { if (self) self->SearchFriend(); });
        searchFriendInput->onSubmit.Add([self] { if (self) self->SearchFriend(); });
    }
    if (inviteButton) inviteButton->onClick.Add([self] { if (self) self->SendInvites(); });
    if (description)
        description->SetText(ScriptLocalization::Replace(
            ScriptLocalization::GoldMineInviteFriend(), "{GOLD_AMOUNT}",
            Utils::FormatNumber(Game::Instance().GoldRewardInvite)));
    if (selectAllToggle) selectAllToggle->Set(SelectedAtStart(), false);
}

void UIFacebookInviteFriends::OnEnable() {
    // Reset at each opening, so one opening announces sent invitations at most once.
    announced_ = false;
    if (!AccountManager::IsFbAuthentificated()) {
        ActionExtensions::Fire(AccountHooks::ShowFacebookLinkModal);
        ShowPreloader();
        return;
    }
    ShowPreloader();
    goldgifts::AfterSocialLogin(this, [this] {
        if (shouldReloadFBFriends) GetFBPlayingFriends();
        RepositionAndScrollToStart();
        ShowPreloader();
    });
}

void UIFacebookInviteFriends::OnDisable() {
    if (GameManager::isShuttingDown) return;
    // Rows and the lists that refer to them are dropped under the same flag, here and in
    // ResetState. If the flag is clear, both stay and the next opening reuses them.
    if (shouldReloadFBFriends) DestroyRows();
    ResetState();
}

void UIFacebookInviteFriends::ShowPreloader() {
    if (preloader) preloader->SetActive(shouldReloadFBFriends);
}

void UIFacebookInviteFriends::RepositionAndScrollToStart() {
    if (grid) grid->Reposition();
    if (scrollView) scrollView->ResetPosition();
}

void UIFacebookInviteFriends::DestroyRows() {
    if (!grid) return;
    GameObject& holder = grid->gameObject();
    // The rising index counts on Destroy leaving the holder's children in place while the loop
    // runs.
    for (std::size_t i = 0; i < holder.childCount(); ++i)
        if (GameObject* row = holder.GetChild(i)) GameObject::Destroy(row);
}

void UIFacebookInviteFriends::CheckFBStatus() { GetFBPlayingFriends(); }

void UIFacebookInviteFriends::GetFBPlayingFriends() {
    engine::Ref<UIFacebookInviteFriends> self(this);
    Social::API(queryPlayingFriends(), Social::HttpMethod::Get,
                [self](const Social::GraphResult& result) {
                    if (self) self->APICallback(result);
                });
}

void UIFacebookInviteFriends::APICallback(const Social::GraphResult& result) {
    if (preloader) preloader->SetActive(false);
    if (!result.error.empty()) {
        if (preloader) preloader->SetActive(true);
        // The first query isn't counted as a retry: a limit of 3 would allow four queries in all.
        // Once the limit is reached, the preloader stays on.
        if (currentRetries >= kQueryRetries) {
            Log::Warning("Invitations: the friends query failed; no retries left");
            return;
        }
        ++currentRetries;
        Log::Warning("Invitations: the friends query failed; retrying");
        GetFBPlayingFriends();
        return;
    }
    // Returning before the reload flag is cleared is what makes the next opening ask again.
    if (!gameObject().activeInHierarchy()) {
        Log::Warning("Invitations: the friends arrived after the window closed; loaded next time");
        return;
    }
    StartRoutine(AddFriends(goldgifts::ReadFriends(result.rawResult)));
    shouldReloadFBFriends = false;
    if (scrollView) scrollView->ResetPosition();
    // Rows added by later batches refresh the count themselves, because the Start of a row with a
    // toggle ends in this same method.
    UpdateFriendInviteStatus();
}

// Spreads row creation over time. With 7 friends and loadedFriends at 3, the rounds add 3, 3 and 1
// rows, then an empty round repositions the grid once more and ends the loop. The list is taken by
// value because the routine outlives the call that started it.
engine::Routine UIFacebookInviteFriends::AddFriends(std::vector<std::shared_ptr<FBUser>> list) {
    // The lower bound of 1 keeps a zero or negative loadedFriends from giving a batch that never
    // advances. An empty list does give a batch of 0, but its first round is already the empty
    // one.
    const std::size_t batch =
        std::min(list.size(), static_cast<std::size_t>(std::max(loadedFriends, 1)));
    std::size_t next = 0;
    while (true) {
        const bool wasEmpty = next >= list.size();
        const std::size_t end = std::min(list.size(), next + batch);
        for (; next < end; ++next) AddFriend(list[next]);
        if (grid) grid->Reposition();
        co_await engine::Seconds(0.5f);
        if (wasEmpty) break;
    }
}

void UIFacebookInviteFriends::AddFriend(const std::shared_ptr<FBUser>& user) {
    if (!friendSelector || !grid || !user) return;
    GameObject* row = friendSelector(grid->gameObject());
    auto* selector = row ? row->GetComponent<UIFacebookFriendSelector>() : nullptr;
    if (!selector) {
        Log::Warning("Invitations: the row template made no friend row");
        return;
    }
    row->SetName(user->UserName());
    // The row's Start reads both the window and the user, so they must be in place before it runs.
    selector->window = engine::Ref<UIFacebookInviteFriends>(this);
    selector->Set(user);
    friendListUI.emplace_back(selector);
}

void UIFacebookInviteFriends::UpdateFriendInviteStatus() {
    const std::size_t selected = selectedFriends ? selectedFriends->size() : 0;
    if (friendsInvited)
        friendsInvited->SetText("Invite " + Utils::FormatNumber(selected) + " / " +
                                Utils::FormatNumber(friendListUI.size()) + " friends");
    if (inviteButton) inviteButton->SetIsEnabled(selected > 0);
}

// Keeps an id in the selection at most once, so repeated calls with the same state change nothing.
// The order of selection is also the order in which friends are sent to the dialogs.
void UIFacebookInviteFriends::SetSelected(const std::string& id, bool selected) {
    if (!selectedFriends) selectedFriends = std::make_shared<std::vector<std::string>>();
    auto& ids = *selectedFriends;
    const auto found = std::find(ids.begin(), ids.end(), id);
    if (selected && found == ids.end()) ids.push_back(id);
    if (!selected && found != ids.end()) ids.erase(found);
}

void UIFacebookInviteFriends::ToggleSelectedFriends() {
    // A new list replaces the old one instead of clearing it, since a sending in progress may
    // still hold the old list and take its remaining batches from it.
    selectedFriends = std::make_shared<std::vector<std::string>>();
    const bool on = selectAllToggle && selectAllToggle->value();
    if (!on) {
        for (const auto& row : friendListUI)
            if (row && row->toggle) row->toggle->SetValue(false);
        UpdateFriendInviteStatus();
        return;
    }
    for (const auto& row : friendListUI) {
        if (!row) continue;
        // Selecting all also covers rows hidden by a search, so they are shown again and the
        // search text is emptied.
        row->gameObject().SetActive(true);
        if (searchFriendInput) searchFriendInput->SetValue(std::string());
        if (row->toggle) row->toggle->SetValue(true);
        // Added directly, so a toggle that was already on is selected even if setting it raises no
        // change. A second add is ignored by SetSelected.
        if (row->currentUser) SetSelected(row->currentUser->UserId(), true);
    }
    UpdateFriendInviteStatus();
}

// Filters rows by a case-insensitive match anywhere in the name: "ab" finds "Cable". Empty text
// matches every name, which brings the full list back. Hiding a row doesn't alter its friend's
// selection.
void UIFacebookInviteFriends::SearchFriend() {
    const std::string wanted =
        StringExtensions::ToUpperInvariant(searchFriendInput ? searchFriendInput->value() : "");
    matchingvalues.clear();
    for (const auto& row : friendListUI) {
        if (!row) continue;
        row->gameObject().SetActive(false);
        const std::string name =
            row->currentUser ? StringExtensions::ToUpperInvariant(row->currentUser->UserName())
                             : std::string();
        if (name.find(wanted) != std::string::npos) matchingvalues.push_back(row);
    }
    for (const auto& row : matchingvalues) row->gameObject().SetActive(true);
    if (noResultsHolder) noResultsHolder->SetActive(matchingvalues.empty());
    RepositionAndScrollToStart();
}

void UIFacebookInviteFriends::SendInvites() {
    const std::size_t selected = selectedFriends ? selectedFriends->size() : 0;
    // Rounds up, so a partly filled last dialog is counted. With 50 recipients per dialog, 120
    // friends give (120 + 49) / 50 = 3 dialogs, and none selected gives 0, at which CallInvites
    // stops.
    const auto dialogs = (selected + kDialogRecipients - 1) / kDialogRecipients;
    CallInvites(selectedFriends, static_cast<std::int32_t>(dialogs));
}

// Sends one dialog and opens the next only from its callback, so dialogs never overlap within a
// sending. A failed or cancelled dialog still lowers the count and the chain goes on.
void UIFacebookInviteFriends::CallInvites(Selection list, std::int32_t dialogCount) {
    if (dialogCount < 1 || !list) return;
    const std::size_t take = std::min(list->size(), kDialogRecipients);
    std::vector<std::string> ids(list->begin(), list->begin() + static_cast<std::ptrdiff_t>(take));
    // The batch leaves the shared list before the dialog answers, so the next call starts with the
    // friends after it. The copy in ids keeps the tokens for the callback.
    list->erase(list->begin(), list->begin() + static_cast<std::ptrdiff_t>(take));
    engine::Ref<UIFacebookInviteFriends> self(this);
    Social::AppRequest(inviteMessage, ids, inviteTitle,
                       [self, list, ids, dialogCount](const AppRequestResult& result) mutable {
                           if (!self) return;
                           --dialogCount;
                           self->CallInvitesCallback(result, ids);
                           // The window is tested again because handling the result may have
                           // closed it. The captured list survives that, as ResetState gives the
                           // window a new one.
                           if (self && dialogCount > 0) self->CallInvites(list, dialogCount);
                       });
}

// Records a dialog's outcome. An error, an empty or malformed result, a cancellation or a missing
// request id returns early, leaving the invited list and the reload flag untouched.
void UIFacebookInviteFriends::CallInvitesCallback(const AppRequestResult& result,
                                                  const std::vector<std::string>& tokens) {
    if (!result.error.empty()) {
        Log::Info("Invitations: the dialog for {} friends failed", tokens.size());
        return;
    }
    if (result.rawResult.empty()) {
        Log::Info("Invitations: the dialog for {} friends ended without a result", tokens.size());
        return;
    }
    const engine::JsonResult parsed = Json::TryParse(result.rawResult);
    if (!parsed.value.IsObject()) {
        Log::Warning("Invitations: the dialog's result for {} friends is no object; not logged",
                     tokens.size());
        return;
    }
    if (parsed.value.Has("cancelled")) {
        Log::Info("Invitations: the dialog for {} friends was cancelled", tokens.size());
        return;
    }
    const Json* request = parsed.value.Find("request");
    // The id may arrive as a string or a number; both are scalars and are logged as text.
    if (!request || !request->IsScalar() || request->IsNull()) {
        Log::Warning("Invitations: the dialog's result for {} friends names no request; not logged",
                     tokens.size());
        return;
    }
    Json log = Json::Object();
    log.Set("request", Json::String(request->Text()));
    if (const Json* to = parsed.value.Find("to"); to && to->IsArray()) log.Set("to", to->Clone());
    Json inviteTokens = Json::Array();
    for (const auto& token : tokens) inviteTokens.Push(Json::String(token));
    log.Set("inviteTokens", std::move(inviteTokens));
    auto& used = Game::Instance().FacebookInvitedTokens;
    // Done before the hub is looked up, so the friends are excluded from the next query even if no
    // referrer can be saved.
    used.insert(used.end(), tokens.begin(), tokens.end());
    Log::Info("Invitations: sent to {} friends", tokens.size());
    shouldReloadFBFriends = true;
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    hub->SaveReferrer(std::move(log));
    // Later batches of the same sending find the window gone back already.
    if (!announced_ && gameObject().activeInHierarchy()) {
        announced_ = true;
        // Runs on the hub rather than on this component because the routine's first step leaves
        // this window.
        hub->StartRoutine(InvitesSentNotification());
    }
}

engine::Routine UIFacebookInviteFriends::InvitesSentNotification() {
    UIWindow::GoBack();
    // Waiting for the end of the frame puts the notification after the step back.
    co_await engine::EndOfFrame();
    ActionExtensions::Fire(HubHooks::ShowNotification, ScriptLocalization::InviteFriendSentTitle(),
                           ScriptLocalization::InviteFriendSentMessage(), std::string("gold_l"));
}

void UIFacebookInviteFriends::ResetState() {
    if (shouldReloadFBFriends) {
        friendListUI.clear();
        matchingvalues.clear();
        // Replaced rather than cleared, for the sake of a sending that still holds the old list.
        selectedFriends = std::make_shared<std::vector<std::string>>();
    }
    if (noResultsHolder) noResultsHolder->SetActive(false);
    if (searchFriendInput) searchFriendInput->SetValue(std::string());
    if (selectAllToggle) selectAllToggle->SetValue(SelectedAtStart());
}

}  // namespace zolt
