/*
 * Runs the gold window as a chain of replies. `OnEnable` starts the per-frame `Check` and gets the
 * friends, from memory or by a query; then `IGetGoldSent` fills `sentGold`, builds the gift rows
 * and copies the waiting times to the friends. Collecting uses those rows and the hub's gift list,
 * and gifting uses the friends' times, so both rely on that reply. `ShowStep` switches the titles
 * and buttons, while the step images follow on short timers. `OnDisable` undoes the per-opening
 * state through `ResetState`.
 */
#include "account/UICollectGold.h"

#include "account/FBGoldReceived.h"
#include "account/FBUser.h"
#include "account/GoldGifts.h"
#include "account/UIReceivedGoldListing.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "data/ActionExtensions.h"
#include "data/Timer.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "engine/Tween.h"
#include "engine/sdk/SocialNetwork.h"
#include "engine/widgets/Widgets.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/MainScene.h"
#include "ui/SceneParts.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace zolt {

namespace {

namespace w = engine::widgets;
using engine::GameObject;
using engine::Json;
using Sdk = engine::sdk::SocialNetwork;

constexpr int kQueryRetries = 1;  // repeats while the count is not above it: two in all

void SetText(const engine::Ref<w::Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}
void SetColor(const engine::Ref<w::Label>& label, engine::Color color) {
    if (label) label->SetColor(color);
}
void SetActive(const engine::Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
void SetActive(const engine::Ref<w::Button>& button, bool active) {
    if (button) button->gameObject().SetActive(active);
}
void EnableButton(const engine::Ref<w::Button>& button, bool enabled) {
    if (button) button->SetIsEnabled(enabled);
}

// With 5 collected and a limit of 20 the text ends in ": 5 / 20 ~". The count is 64-bit so that
// callers can pass a sum that hasn't been clamped.
std::string CollectLimitText(std::int64_t collected) {
    return "~ " + ScriptLocalization::GoldGiftCollected() + ": " + std::to_string(collected) +
           " / " + std::to_string(Game::Instance().GoldCollectLimit()) + " ~";
}

// Adds in 64 bits and clamps, because a signed 32-bit overflow is undefined: 2147483647 plus 1
// stays 2147483647.
std::int32_t SaturatedSum(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = std::int64_t{a} + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void Toast(const std::string& title, const std::string& text, const char* icon) {
    ActionExtensions::Fire(HubHooks::ShowNotification, title, text, std::string(icon));
}

}  // namespace

void UICollectGold::Start() {
    // Hidden by alpha and not switched off, so that `ISendGold` can fade it in and out.
    if (bigPreloader) bigPreloader->SetAlpha(0);
}

void UICollectGold::OnEnable() {
    StartRoutine(Check());
    GetFBPlayingFriends();
    SetText(collectLimit, CollectLimitText(Game::Instance().FBGoldCollectedCount));
    SetText(goldRewardAmount, Utils::FormatNumber(Game::Instance().GoldRewardInvite));
}

void UICollectGold::OnDisable() {
    if (!GameManager::isShuttingDown && grid) {
        GameObject& rows = grid->gameObject();
        // Counting up against `childCount` relies on `Destroy` leaving the child in place until
        // later; if it left the parent at once, the loop would skip every second row.
        for (std::size_t i = 0; i < rows.childCount(); ++i) engine::Object::Destroy(rows.GetChild(i));
    }
    ResetState();
}

// Reads the game state anew each frame, so a collect that reaches the limit disables the button
// without further calls. With a limit of 20, a count of 19 still allows collecting and 20 doesn't.
engine::Routine UICollectGold::Check() {
    for (;;) {
        const Game& game = Game::Instance();
        if (!game.hasGoldMineBuilding) {
            EnableButton(collectAllButton, false);
            SetText(sectionDescription, ScriptLocalization::NoGoldMine());
        } else if (std::int64_t{game.FBGoldCollectedCount} <
                   static_cast<std::int64_t>(game.GoldCollectLimit())) {
            EnableButton(collectAllButton, shouldCollectButtonBeEnabled);
            SetText(sectionDescription, ScriptLocalization::CollectGiftsInfoTip());
        } else {
            EnableButton(collectAllButton, false);
            SetText(sectionDescription, ScriptLocalization::GiftsCollectedLimit());
        }
        co_await engine::EndOfFrame();
    }
}

// A filled friend list is reused and only the sent-gold request is repeated. A reply without
// friends leaves the list empty, so the next opening asks again.
void UICollectGold::GetFBPlayingFriends() {
    if (!playingFriends.empty()) {
        StartRoutine(IGetGoldSent());
        return;
    }
    SendFriendsQuery();
}

void UICollectGold::SendFriendsQuery() {
    // The reply can arrive after the window is destroyed, so the callback holds a `Ref` and tests
    // it before touching anything.
    engine::Ref<UICollectGold> self(this);
    Sdk::API(goldgifts::kPlayingFriendsQuery, Sdk::HttpMethod::Get,
             [self](const Sdk::GraphResult& result) {
                 UICollectGold* window = self.get();
                 if (!window) return;
                 if (!result.error.empty()) {
                     // Failures with the counter at 0 and 1 send the query again; the one at 2
                     // stops, which makes three queries at most. `ResetState` leaves the counter
                     // alone, so after that a later opening sends one query without repeats.
                     if (window->currentRetries > kQueryRetries) {
                         engine::Log::Warning(
                             "Collect gold: the friends query failed; no retries left");
                         return;
                     }
                     ++window->currentRetries;
                     window->SendFriendsQuery();
                     return;
                 }
                 for (auto& f : goldgifts::ReadFriends(result.rawResult))
                     window->playingFriends.push_back(std::move(f));
                 // A reply after the window was hidden waits for the next opening.
                 if (window->gameObject().activeInHierarchy())
                     window->StartRoutine(window->IGetGoldSent());
             });
}

engine::Routine UICollectGold::IGetGoldSent() {
    Response response;
    co_await RequestManager::Instance().RequestGoldSent(response);
    const auto sent = response.Code == Response::OK
                          ? goldgifts::ReadGoldSent(response.Message.get())
                          : std::nullopt;
    // A refused request and a message that can't be read end the same way: the preloader stays on
    // and no rows are built.
    if (!sent) {
        engine::Log::Warning("Collect gold: no sent-gold list (code {}); the list stays empty",
                             response.Code);
        co_return;
    }
    // Must come before `UpdateFriendList`, which looks the friends up in this map.
    for (const auto& [id, left] : *sent) sentGold[id] = left;
    SetActive(preloader, false);
    CheckCollectButtonStatus();
    GetFBGoldReceived();
    UpdateFriendList();
}

void UICollectGold::CheckCollectButtonStatus() {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    const DateTime now = Utils::ServerNow();
    for (const auto& gift : hub->fbGoldReceived) shouldCollectButtonBeEnabled = gift->ExpireTime() > now;
    // The flag matters more than this call: `Check` sets the button again every frame from the
    // flag, so a change made to the button alone would be lost.
    EnableButton(collectAllButton, shouldCollectButtonBeEnabled);
}

void UICollectGold::GetFBGoldReceived() {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    // One time is read for the whole pass, so all gifts are judged against the same moment. A gift
    // that expires exactly then gets no row.
    const DateTime now = Utils::ServerNow();
    const auto gifts = hub->fbGoldReceived;  // a copy: the rows' graph callbacks run in the loop
    for (const auto& gift : gifts)
        if (gift->ExpireTime() > now) AddListing(gift);
    if (grid) grid->Reposition();
}

void UICollectGold::AddListing(const std::shared_ptr<FBGoldReceived>& gift) {
    if (!grid || !rowTemplate) return;
    GameObject* row = rowTemplate(grid->gameObject());
    auto* listing = row ? row->GetComponent<UIReceivedGoldListing>() : nullptr;
    if (!listing) {
        engine::Log::Warning("Collect gold: the row template made no row");
        return;
    }
    // Set before `listing->Set`, so the row already knows its window when it is filled.
    listing->window = engine::Ref<UICollectGold>(this);
    receivedGoldListings.emplace_back(listing);
    listing->Set(gift);
    if (auto* rect = w::AnchoredRect::On(*row); rect && scrollView) {
        // Ties the row's left edge to 0 and its right edge to 1 of the scroll view, so that it
        // spans the view's width.
        rect->leftAnchor.Set(&scrollView->gameObject(), 0, 0);
        rect->rightAnchor.Set(&scrollView->gameObject(), 1, 0);
        rect->UpdateAnchors();
    }
    row->SetName(std::to_string(gift->TimeLeft()));
}

// Copies the waiting times to the friends for `GiftAll`. A friend whom the reply doesn't name
// keeps the value he had.
void UICollectGold::UpdateFriendList() {
    for (const auto& f : playingFriends)
        if (auto found = sentGold.find(f->UserId()); found != sentGold.end())
            f->GoldReceivedTimeLeft = found->second;
}

void UICollectGold::CollectGoldReceived() { StartRoutine(ICollectGoldReceived()); }

engine::Routine UICollectGold::ICollectGoldReceived() {
    Response response;
    co_await RequestManager::Instance().CollectGoldReceived(response);
    const Json* msg = response.Message.get();
    const Json* count = msg && msg->IsObject() ? msg->Find("collectCount") : nullptr;
    // On failure nothing has been changed yet: the count, the rows and step 1 stay as they were,
    // and the player can press again.
    if (response.Code != Response::OK || !count || count->IsNull()) {
        engine::Log::Warning("Collect gold: the collect failed (code {})", response.Code);
        co_return;
    }
    collectedCount = GetValue<std::int32_t>(count, "collectCount");
    Game& game = Game::Instance();
    // The label adds the new gifts to the old total, so it has to be set before the total is
    // raised below; afterwards they would be counted twice.
    SetText(collectLimit,
            CollectLimitText(std::int64_t{game.FBGoldCollectedCount} + collectedCount));
    Toast(ScriptLocalization::GoldGiftsCollectedTitle(),
          ScriptLocalization::GoldGiftsCollectedMessage() + " " +
              std::to_string(std::int64_t{collectedCount} * goldgifts::kGoldPerGift) + " Gold",
          "gold_l");
    game.FBGoldCollectedCount = SaturatedSum(game.FBGoldCollectedCount, collectedCount);
    MarkAsCollected(collectedCount);
    ShowStep(2);
    engine::Ref<UICollectGold> self(this);
    // The step texts change at once and the images half a second later. The `Ref` is tested
    // because the window may be gone by then.
    StartRoutine(Timer::Start(0.5f, [self] {
        if (!self) return;
        SetActive(self->stepImagesHolder, true);
        SetActive(self->step2image, true);
    }));
}

// Marks rows and drops gifts from the front of two lists. Each is capped by its own size, since
// expired gifts have no row: a count of 5 with 3 rows and 4 gifts marks 3 and erases 4. A negative
// count does nothing to either. The city's button is hidden once no gift is left.
void UICollectGold::MarkAsCollected(std::int32_t count) {
    const std::size_t n = count > 0 ? static_cast<std::size_t>(count) : 0;
    for (std::size_t i = 0; i < std::min(n, receivedGoldListings.size()); ++i)
        if (UIReceivedGoldListing* row = receivedGoldListings[i].get()) row->SetCollected();
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    auto& gifts = hub->fbGoldReceived;
    gifts.erase(gifts.begin(), gifts.begin() + static_cast<std::ptrdiff_t>(std::min(n, gifts.size())));
    if (gifts.empty() && hub->uiComponents && hub->uiComponents->collectGoldButton)
        hub->uiComponents->collectGoldButton->SetActive(false);
}

void UICollectGold::GiftAll() {
    Json users = Json::Array();
    for (const auto& f : playingFriends)
        if (f->GoldReceivedTimeLeft <= 0) users.Push(Json::String(f->UserId()));
    StartRoutine(ISendGold(std::move(users)));
}

// The big preloader covers the wait and is faded out after both outcomes. Only a sent gift moves
// the window on to step 3.
engine::Routine UICollectGold::ISendGold(Json users) {
    if (bigPreloader) engine::Tweens::AlphaTo(*bigPreloader, 1, 0.1f);
    Response response;
    co_await RequestManager::Instance().SendGold(
        response, std::move(users), Game::Instance().FBUserName.value_or(""));
    if (!goldgifts::GiftWasSent(response.Code)) {
        goldgifts::ShowGiftFailedToast();
    } else {
        Toast(ScriptLocalization::GoldGiftSentNotificationsTitle(),
              ScriptLocalization::GoldGiftSentNotificationsMessage(), "gold_l");
        ShowStep(3);
        if (auto* image = step2image ? w::AnchoredRect::On(*step2image) : nullptr)
            engine::Tweens::AlphaTo(*image, 0, 0.4f);
        engine::Ref<UICollectGold> self(this);
        // The fade above takes 0.4 and this timer 0.5, so the second image has vanished before it
        // is switched off and the third one appears.
        StartRoutine(Timer::Start(0.5f, [self] {
            if (!self) return;
            SetActive(self->step2image, false);
            SetActive(self->step3image, true);
        }));
    }
    if (bigPreloader) engine::Tweens::AlphaTo(*bigPreloader, 0, 0.1f);
}

// Expects 1, 2 or 3. Exactly one label gets the active colour and one button is shown; the step
// images are not touched here.
void UICollectGold::ShowStep(int step) {
    SetColor(step1, step == 1 ? activeColor : inactiveColor);
    SetColor(step2, step == 2 ? activeColor : inactiveColor);
    SetColor(step3, step == 3 ? activeColor : inactiveColor);
    SetText(sectionTitle, step == 1   ? ScriptLocalization::CollectGiftsTitle()
                          : step == 2 ? ScriptLocalization::GiftYourFriends()
                                      : ScriptLocalization::InviteFriends());
    SetActive(collectAllButton, step == 1);
    SetActive(giftAllButton, step == 2);
    SetActive(inviteFriendsButton, step == 3);
}

void UICollectGold::OpenFriendsNotPlaying() {
    GameManager* hub = GameManager::Instance();
    w::Panel* invitations = hub && hub->uiWindows ? hub->uiWindows->inviteFriendsOverlay.get() : nullptr;
    if (!invitations) {
        engine::Log::Warning("Collect gold: no invitations window to open");
        return;
    }
    UIWindow::ShowClean(invitations, true);
}

// Sets up the next opening while the window is being hidden. `sentGold` is emptied so that the
// next reply starts from a clear map, and the row references are dropped because `OnDisable` has
// just destroyed the rows.
void UICollectGold::ResetState() {
    ShowStep(1);
    SetActive(preloader, true);
    SetActive(stepImagesHolder, false);
    SetActive(step2image, false);
    SetActive(step3image, false);
    // The gift step faded this image out; the next opening shows it again.
    if (auto* image = step2image ? w::AnchoredRect::On(*step2image) : nullptr) image->SetAlpha(1);
    sentGold.clear();
    receivedGoldListings.clear();
}

}  // namespace zolt
