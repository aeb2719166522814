/*
 * Drives one row of the marches menu, which is filled as a march, a gathering, a rally or a
 * standing reinforcement. Each filling starts with Reset, stores the state, writes the texts and
 * picks the buttons; all but the reinforcement then start a ticker that redraws the bar and takes
 * the row away at its end. The button actions branch on what the filling stored: a held rally or
 * reinforcement first, otherwise the item type and id. A menu rebuild can destroy the row at any
 * time, so requests that must outlive it run on the hub and check the row again after waiting.
 */
#include "marches/UIMarchMenuItem.h"

#include "city/Troop.h"
#include "city/UITroopStatsModal.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/User.h"
#include "data/ActionExtensions.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/widgets/Markup.h"
#include "map/KingdomsHandler.h"
#include "marches/ActiveReinforcement.h"
#include "marches/IncomingMarch.h"
#include "marches/MarchManager.h"
#include "marches/MarchRecallOffer.h"
#include "marches/MarchTimer.h"
#include "marches/PlayerGatheringCacheResource.h"
#include "marches/PlayerMarchCacheResource.h"
#include "marches/Rally.h"
#include "marches/StartRallyTimer.h"
#include "marches/UIMarchMenu.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/QueueHooks.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <utility>

namespace zolt {

using engine::Vector2;
using L = ScriptLocalization;
using Type = March::Type;
using Button = UIMarchMenuItem::MarchButtonType;

namespace {

// Seconds between two updates. UpdateMarch takes off 1 per tick and UpdateGathering adds the speed
// once per tick, so changing this alone would make the countdown run at the wrong pace.
constexpr double kTick = 1;
// The x position of the details block: further right when the hero's portrait needs the room
// beside it.
constexpr float kDetailsWithHero = 178;
constexpr float kDetailsWithoutHero = 100;
constexpr float kReinforcementBarAlpha = 0.4f;
constexpr const char* kErrorIcon = "error_icon";

// A collision: the first incoming march whose target is `destination` heads there, and it is no
// wonder march.
bool Collides(Vector2 destination) {
    const GameManager* hub = GameManager::Instance();
    if (!hub) return false;
    for (const auto& incoming : hub->PlayerIncomingMarches()) {
        if (!incoming || !(incoming->TargetCoordinates == destination)) continue;
        return incoming->HasTargetCoordinates() && !incoming->IsWonderMarch;
    }
    return false;
}

std::string TroopsLine(std::int64_t troops) {
    return L::Troops() + ": " + Utils::FormatNumber(troops);
}

bool IsPlayer(std::uint32_t id) {
    const auto& user = Game::Instance().User;
    // The sign is tested before the cast, because -1 would turn into 4294967295 and could equal an
    // unsigned id.
    return user && user->Id() >= 0 && static_cast<std::uint32_t>(user->Id()) == id;
}

// Null when no running timer has this march id; both callers then do nothing.
std::shared_ptr<MarchTimer> MarchTimerOf(std::uint64_t id) {
    for (const auto& timer : Game::Instance().MarchTimers)
        if (timer && timer->MarchID() == id) return timer;
    return nullptr;
}

// A gathered amount as a whole number; what the server's speed makes of it may be anything.
std::int64_t Whole(float amount) {
    // Written as a negated comparison so that NaN ends here too, along with zero and negatives;
    // converting NaN to an integer is undefined.
    if (!(amount > 0)) return 0;
    // As a float the largest 64-bit integer rounds up to 2 to the power 63, the first value that
    // no longer fits, hence `>=`. Below it the fraction is dropped: 1234.9 gives 1234.
    if (amount >= static_cast<float>(std::numeric_limits<std::int64_t>::max()))
        return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(amount);
}

// Takes a raw grid position, not display coordinates: the position and the kingdom id are both
// derived from it here. Fractions of the display position are cut off by the casts.
void GoTo(Vector2 gridPosition) {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    const Vector2 display = KingdomsHandler::GetDisplayGridPosition(gridPosition);
    hub->GoToMapCoordinates(static_cast<int>(display.x), static_cast<int>(display.y),
                            KingdomsHandler::GetDisplayKingdomId(gridPosition));
}

// The recall of a standing reinforcement: the record and the row are gone at once; a refused or
// unsent recall (the troops still stand) puts the record back, unless a push has put one there
// meanwhile, and the menu shows it again.
engine::Routine IRecallReinforcement(std::shared_ptr<ActiveReinforcement> reinforcement,
                                     std::int32_t kingdomId) {
    // The record is held by value as a shared pointer, so it survives the wait although the model
    // and the row have already let go of it.
    Response response;
    co_await RequestManager::Instance().RecallReinforcements(reinforcement->PlayerID, response,
                                                             kingdomId);
    if (response.Code == Response::OK) co_return;
    engine::Log::Warning("Reinforcement recall of {} not done (code {}); it still stands",
                         reinforcement->PlayerID, response.Code);
    Game::Instance().ActiveReinforcements.try_emplace(reinforcement->PlayerID, reinforcement);
    GameManager::UpdateMarchMenu.Raise();
    UIMarchMenu::UpdateViewWhenShown();
}

}  // namespace

// Adds up the count of each troop kind in the hub's table, so a kind in `troops` that the table
// lacks is not counted. Zero and negative counts are skipped.
std::int64_t UIMarchMenuItem::CountTroops(const engine::Json* troops) {
    std::int64_t sum = 0;
    for (const auto& troop : GameManager::troops) {
        if (!troop) continue;
        const std::int32_t count =
            UITroopStatsModal::GetTroopsFromJson(troops, troop->Tier(), troop->Type());
        if (count <= 0) continue;
        // The room left is compared before adding, so the sum itself cannot overflow; it stays at
        // the maximum instead.
        sum = sum > std::numeric_limits<std::int64_t>::max() - count
                  ? std::numeric_limits<std::int64_t>::max()
                  : sum + count;
    }
    return sum;
}

// Needs both the running timer, for the progress, and the hub's cached march, for the two end
// points. Returns false without moving the map if either is missing.
bool UIMarchMenuItem::GoToOwnMarch(std::uint64_t marchId) {
    const GameManager* hub = GameManager::Instance();
    const std::shared_ptr<MarchTimer> timer = MarchTimerOf(marchId);
    if (!hub || !timer) return false;
    for (const auto& march : hub->PlayerMarchesInfo()) {
        if (!march || march->MarchID() != marchId) continue;
        const float realTime = static_cast<float>(timer->RealTime());
        // The share of the way covered: with 100 seconds in total and 25 left it is 0.75, so a
        // march from (10, 20) to (30, 40) is shown at (25, 35). A total of zero gives the starting
        // point instead of a division by zero.
        const float done =
            realTime > 0 ? (realTime - static_cast<float>(timer->TimeLeft())) / realTime : 0;
        const Vector2 start = march->CoordInitMarch();
        GoTo(start + (march->CoordFinish() - start) * done);
        return true;
    }
    return false;
}

// ===== Filling

void UIMarchMenuItem::Reset(UIMarchMenuItemType type, std::uint64_t id, bool hasHero) {
    // A ticker from an earlier filling would go on changing the new values, so it stops first. The
    // old rally and reinforcement are dropped as well, because the button actions test them before
    // the item type and would act on the wrong thing.
    CancelInvoke();
    itemType_ = type;
    id_ = id;
    rally_ = nullptr;
    reinforcement_ = nullptr;
    SetHero(hasHero);
    // Undoes the dimming that a reinforcement filling leaves on the bar.
    if (progressBarForeground) progressBarForeground->SetAlpha(1);
}

void UIMarchMenuItem::SetHero(bool hasHero) {
    if (heroPortraitHolder) heroPortraitHolder->SetActive(hasHero);
    const auto& user = Game::Instance().User;
    if (hasHero && heroPortrait && user)
        heroPortrait->SetSpriteName(user->ComputeAvatarSpriteName());
    if (details) {
        // Only x changes; the height and depth set in the scene are kept.
        engine::Vector3 at = details->transform().localPosition();
        at.x = hasHero ? kDetailsWithHero : kDetailsWithoutHero;
        details->transform().SetLocalPosition(at);
    }
}

void UIMarchMenuItem::SetIcon(const std::string& sprite) {
    if (icon) icon->SetSpriteName(sprite);
}

void UIMarchMenuItem::SetValuesMarch(std::uint64_t id, Type type, const std::string& rullingCityAt,
                                     Vector2 destination, std::int64_t troopsNr, float totalTime,
                                     float leftTime, bool hasHero) {
    Reset(UIMarchMenuItemType::March, id, hasHero);
    marchType_ = type;
    if (cityText) cityText->SetText(L::RullingCity() + ": " + rullingCityAt);
    const bool collision = Collides(destination);
    const std::string where = KingdomsHandler::GetDisplayCoordinatesWithKingdomString(destination);

    struct Look {
        std::string text;
        std::string prefix;
        // Points at one of the row's own icon names. Null marks a type without a look, which also
        // leaves the coordinates line empty.
        const std::string* icon;
        bool canRecall;
    };
    // Maps the march type to its texts, icon and whether it can be recalled. Outward marches can
    // be recalled; returning ones and the three rally types cannot. The collision warning appears
    // for gathering marches only.
    const auto look = [&]() -> Look {
        switch (type) {
            case Type::Attack:
            case Type::AttackMonster:
                return {L::Marching(), L::MarchingTo(), &attackIcon, true};
            case Type::Gather: {
                std::string text = L::Marching();
                if (collision)
                    text += "[000000]:[-] [FF0000]" + L::MarchMenuCollisionWarning() + "[-]";
                return {std::move(text), L::MarchingTo(), &gatherIcon, true};
            }
            case Type::Scout:
                return {L::Scout(), L::ScoutingAt(), &scoutIcon, true};
            case Type::Trade:
                return {L::Trade(), L::TradeTo(), &gatherIcon, true};
            case Type::Reinforce:
                return {L::ReinforceWindowTitle(), L::Reinforcing(), &reinforceIcon, true};
            case Type::Return:
            case Type::ReturningAttack:
            case Type::ReturningAttackMonster:
                return {L::Returning(), L::ReturningTo(), &attackIcon, false};
            case Type::ScoutReturn:
                return {L::Returning(), L::ReturningTo(), &scoutIcon, false};
            case Type::ReturningTrade:
                return {L::Trade(), L::ReturningTo(), &gatherIcon, false};
            case Type::ReturningReinforce:
                return {L::ReinforceWindowTitle(), L::ReturningTo(), &reinforceIcon, false};
            case Type::RallyJoin:
            case Type::Rally:
            case Type::RallyStart:
                return {L::Rally(), L::MarchingTo(), &rallyIcon, false};
            default:
                return {{}, {}, nullptr, false};
        }
    }();

    // The default set, which stays for returning marches, for RallyJoin and for unknown types.
    // Rally and RallyStart replace it with Cancel first, and marches that can be recalled get
    // Recall in front.
    SetButtons({Button::GoTo, Button::SpeedUp, Button::None, Button::None});
    if (type == Type::Rally || type == Type::RallyStart)
        SetButtons({Button::Cancel, Button::GoTo, Button::None, Button::None});
    else if (look.canRecall)
        SetButtons({Button::Recall, Button::GoTo, Button::SpeedUp, Button::None});
    if (typeText) typeText->SetText(look.text);
    if (coordinatesText) coordinatesText->SetText(look.icon ? look.prefix + " " + where : "");
    SetIcon(look.icon ? *look.icon : std::string());
    if (troopsText) troopsText->SetText(TroopsLine(troopsNr));

    // For a march these are seconds: `left_` falls by `step_` with each tick until it drops below
    // zero.
    total_ = totalTime;
    left_ = leftTime;
    step_ = 1;
    if (progressBarTypeLabel) progressBarTypeLabel->SetText("");
    if (timeLabel) timeLabel->gameObject().SetActive(true);
    if (timeLeftLabel) timeLeftLabel->SetText(Utils::FormatTime(left_));
    Count("UpdateMarch", &UIMarchMenuItem::UpdateMarch);
}

// Calls the update once right away and then every tick for as long as it returns true; a first
// false means no timer is started. Cancelling by name first keeps a single ticker per name when a
// row is filled again.
void UIMarchMenuItem::Count(const char* name, bool (UIMarchMenuItem::*update)()) {
    CancelInvoke(name);
    if (!(this->*update)()) return;
    InvokeRepeating(
        name,
        [this, name, update] {
            if (!(this->*update)()) CancelInvoke(name);
        },
        kTick, kTick);
}

bool UIMarchMenuItem::UpdateMarch() {
    // The first call comes straight from Count, so a march set with 60 of 100 seconds left first
    // appears with 59 and the bar at 0.41.
    left_ -= step_;
    if (progressBar) progressBar->SetValue(total_ > 0 ? (total_ - left_) / total_ : 0);
    if (progressBarTypeLabel) progressBarTypeLabel->SetText("");
    if (timeLabel) timeLabel->gameObject().SetActive(true);
    if (timeLeftLabel) timeLeftLabel->SetText(Utils::FormatTime(left_));
    // Zero is still shown for one tick; the row goes when the count reaches -1.
    if (left_ >= 0) return true;
    RemoveRow();
    return false;
}

void UIMarchMenuItem::SetValuesGathering(std::uint64_t id, const std::string& rullingCityAt,
                                         MapCacheResource::ResourceType resourceType,
                                         Vector2 destination, std::int64_t troopsNr,
                                         float totalResources, float initResources, float speed,
                                         bool hasHero) {
    Reset(UIMarchMenuItemType::Gathering, id, hasHero);
    marchType_ = Type::None;
    if (cityText) cityText->SetText(L::RullingCity() + ": " + rullingCityAt);
    resourceName_ = MapCacheResource::GetLocalizedStringForResourceType(resourceType);
    std::string text = L::Gathering() + " " + resourceName_;
    if (Collides(destination)) text += " [000000]|[-] [FF0000]" + L::PushTitle9() + "[-]";
    if (typeText) typeText->SetText(std::move(text));
    if (coordinatesText)
        coordinatesText->SetText(
            L::GatheringAt() + " " +
            KingdomsHandler::GetDisplayCoordinatesWithKingdomString(destination));
    SetIcon(gatherIcon);
    if (troopsText) troopsText->SetText(TroopsLine(troopsNr));

    // Here the fields hold amounts, not seconds: `total_` is the whole yield and `left_` what has
    // been gathered so far, which grows by the speed at each tick.
    total_ = std::trunc(totalResources);
    left_ = std::trunc(initResources);
    step_ = speed;
    // The row shows amounts instead of a time, so the time caption is hidden; a march filling
    // turns it on again.
    if (timeLabel) timeLabel->gameObject().SetActive(false);
    if (progressBarTypeLabel) progressBarTypeLabel->SetText(resourceName_ + ": ");
    ShowGatheringAmounts();
    SetButtons({Button::Recall, Button::GoTo, Button::None, Button::None});
    Count("UpdateGathering", &UIMarchMenuItem::UpdateGathering);
}

void UIMarchMenuItem::ShowGatheringAmounts() {
    if (timeLeftLabel)
        timeLeftLabel->SetText(Utils::FormatNumber(Whole(left_)) + "/" +
                               Utils::FormatNumber(Whole(total_)));
    // The bar follows the gathered share: 250 of 1000 gives 0.25, and a total of zero gives an
    // empty bar.
    if (progressBar) progressBar->SetValue(total_ > 0 ? left_ / total_ : 0);
}

bool UIMarchMenuItem::UpdateGathering() {
    // Counts upwards. From 990 of 1000 at speed 5 the row shows 995, then 1000, and is removed at
    // 1005; with speed 0 it stays until the menu is rebuilt.
    left_ += step_;
    if (progressBarTypeLabel) progressBarTypeLabel->SetText(L::Gathering());
    ShowGatheringAmounts();
    if (left_ <= total_) return true;
    RemoveRow();
    return false;
}

void UIMarchMenuItem::SetRallyMarch(std::shared_ptr<Rally> rally) {
    // The hero flag is read from `rally` before the next line moves the pointer away. The id stays
    // 0, since the actions of this row work from the held rally.
    Reset(UIMarchMenuItemType::None, 0, rally && rally->HasHero);
    rally_ = std::move(rally);
    marchType_ = Type::RallyStart;
    SetIcon(rallyIcon);
    if (typeText) typeText->SetText(L::Rally());
    const Rally* r = rally_.get();
    if (coordinatesText)
        coordinatesText->SetText(
            L::MarchingTo() + " " +
            (r && r->Target
                 ? KingdomsHandler::GetDisplayCoordinatesWithKingdomString(r->Target->Coordinates)
                 : std::string()));
    if (troopsText) troopsText->SetText(TroopsLine(r ? r->TroopsRallied : 0));
    if (cityText) cityText->SetText("");
    // Only the rally's owner may cancel it, and Cancel takes slot 0, the one that Cancel()
    // disables while the request runs. Other players get just the jump to the map.
    const bool own = r && r->Owner && IsPlayer(r->Owner->ID);
    SetButtons({own ? Button::Cancel : Button::GoTo, own ? Button::GoTo : Button::None,
                Button::None, Button::None});
    // A row that is not active yet leaves the subscription to OnEnable; the flag keeps the two
    // places from subscribing twice.
    if (isActiveAndEnabled() && !listening_) {
        GameManager::UpdateRally.Add(this, &UIMarchMenuItem::OnRallyUpdate);
        listening_ = true;
    }
    Count("UpdateRally", &UIMarchMenuItem::UpdateRally);
}

// Before the start time this draws the countdown and keeps ticking. After it, the row either hides
// or settles on a waiting message, and in both cases the ticker stops.
bool UIMarchMenuItem::UpdateRally() {
    if (!rally_) return false;
    const Rally& rally = *rally_;
    const DateTime now = Utils::ServerNow();
    if (now > rally.StartTime) {
        if (progressBar) progressBar->SetValue(1);
        if (!rally.WaitingForMembers) {
            // The gathering time is over and nobody is being waited for, so the row is hidden, not
            // destroyed; the next rebuild clears it.
            gameObject().SetActive(false);
            MarchManager::CheckMarchMenuButton();
            return false;
        }
        if (progressBarTypeLabel)
            progressBarTypeLabel->SetText(rally.Owner && IsPlayer(rally.Owner->ID)
                                              ? L::RallyTimerEndedWaitingMessage()
                                              : L::RallyJoinWaitingForPlayersMessage());
        if (timeLeftLabel) timeLeftLabel->SetText("");
        if (progressBarForeground) progressBarForeground->SetSpriteName("progress_bar_orange");
        // The waiting text needs no countdown, so it stays as it is until the menu is rebuilt.
        return false;
    }
    // Minutes are turned into seconds to match `gone`: a rally of 5 minutes that began 90 seconds
    // ago fills 90 / 300, or 0.3 of the bar.
    const double length = static_cast<double>(rally.Minutes) * 60;
    const double gone = std::chrono::duration<double>(now - rally.InitTime).count();
    if (progressBar) progressBar->SetValue(length > 0 ? static_cast<float>(gone / length) : 0);
    if (progressBarTypeLabel) progressBarTypeLabel->SetText(L::RallyStartsProgressBar() + ": ");
    if (timeLabel) timeLabel->gameObject().SetActive(true);
    if (timeLeftLabel)
        timeLeftLabel->SetText(Utils::FormatTime(
            static_cast<float>(std::chrono::duration<double>(rally.StartTime - now).count())));
    return true;
}

void UIMarchMenuItem::OnRallyUpdate() {
    if (!rally_) return;
    const Game& game = Game::Instance();
    // Looks the rally up again by id, because an update may have put a new record in the table
    // while the row still holds the old one. UpdateRally reads the new record from its next tick
    // on.
    const auto& table = rally_->IsOffensive ? game.Rallies : game.DefensiveRallies;
    const auto found = table.find(rally_->ID);
    // A rally no longer in its table leaves the row with the last record it knew.
    if (found == table.end() || !found->second) return;
    rally_ = found->second;
    if (troopsText) troopsText->SetText(TroopsLine(rally_->TroopsRallied));
}

void UIMarchMenuItem::SetReinforcementMarch(std::shared_ptr<ActiveReinforcement> reinforcement) {
    Reset(UIMarchMenuItemType::None, 0, false);
    reinforcement_ = std::move(reinforcement);
    marchType_ = Type::Reinforce;
    SetIcon(reinforceIcon);
    const ActiveReinforcement* r = reinforcement_.get();
    // A negative player id stands for a wonder, which has no player name to show; a real name is
    // escaped before it joins the label's text.
    if (typeText)
        typeText->SetText(L::Reinforcing() + " " +
                          (!r || r->PlayerID < 0 ? L::WonderName()
                                                 : engine::widgets::EscapeSymbols(r->PlayerName)));
    if (coordinatesText && r)
        coordinatesText->SetText("Location: [K:" + std::to_string(r->DisplayK) +
                                 "  X:" + std::to_string(r->DisplayX) +
                                 "  Y:" + std::to_string(r->DisplayY) + "]");
    if (troopsText) troopsText->SetText(TroopsLine(r ? r->Troops : 0));
    if (cityText) cityText->SetText("");
    SetButtons({Button::Recall, Button::GoTo, Button::None, Button::None});
    // Standing troops have nothing to count down, so the bar is simply full and dimmed, and no
    // ticker runs.
    if (progressBar) progressBar->SetValue(1);
    if (progressBarForeground) {
        progressBarForeground->SetSpriteName("progress_bar_blue");
        progressBarForeground->SetAlpha(kReinforcementBarAlpha);
    }
    if (timeLeftLabel) timeLeftLabel->SetText("");
    if (progressBarTypeLabel) progressBarTypeLabel->SetText("");
}

// Sets every slot and enables it, so a button disabled earlier by Cancel() is usable again after a
// new filling.
void UIMarchMenuItem::SetButtons(const std::array<MarchButtonType, kButtons>& types) {
    for (std::size_t i = 0; i < kButtons; ++i) SetButton(i, types[i], true);
}

void UIMarchMenuItem::SetButton(std::size_t index, MarchButtonType type, bool isEnabled) {
    if (index >= kButtons) return;
    buttonTypes_[index] = type;
    engine::widgets::Button* button = buttons[index].get();
    if (!button) return;
    button->SetIsEnabled(isEnabled);
    button->gameObject().SetActive(type != Button::None);
    // SetValuesMarch may set the buttons twice in one filling, and a row can be filled again;
    // without clearing, one tap would also run the earlier actions.
    button->onClick.Clear();
    std::string label;
    void (UIMarchMenuItem::*action)() = nullptr;
    switch (type) {
        case Button::Recall:
            label = L::MarchMenuRecall();
            action = &UIMarchMenuItem::RecallMarch;
            break;
        case Button::Troops:
            label = L::Troops();
            break;
        case Button::GoTo:
            label = L::SeeOnMapButton();
            action = &UIMarchMenuItem::GoToMarch;
            break;
        case Button::SpeedUp:
            label = L::SpeedUp();
            action = &UIMarchMenuItem::SpeedUpMarch;
            break;
        case Button::Cancel:
            label = L::Cancel();
            action = &UIMarchMenuItem::CancelMarch;
            break;
        case Button::Attack:
            label = L::Attack();
            break;
        case Button::None:
            // The slot is already hidden and has no callback left, so its old label does not
            // matter.
            return;
    }
    if (buttonLabels[index]) buttonLabels[index]->SetText(label);
    if (!action) return;
    // A tap that arrives after the row was destroyed finds the reference empty and does nothing.
    const engine::Ref<UIMarchMenuItem> self(this);
    button->onClick.Add([self, action] {
        if (self) ((*self).*action)();
    });
}

// ===== Actions

void UIMarchMenuItem::RecallMarch() {
    if (reinforcement_) {
        // A copy of its own, because the member is cleared below while the request still needs the
        // record.
        const std::shared_ptr<ActiveReinforcement> reinforcement = reinforcement_;
        // Erased before the answer comes, so a rebuild in the meantime does not list the
        // reinforcement again; a refusal puts it back.
        Game::Instance().ActiveReinforcements.erase(reinforcement->PlayerID);
        // Only a wonder, with its negative id, needs the kingdom: its display number is turned
        // back into the real id. For players 0 is passed.
        const std::int32_t kingdomId = reinforcement->PlayerID < 0
                                           ? KingdomsHandler::GetRealKingdomId(
                                                 static_cast<std::int32_t>(reinforcement->DisplayK))
                                           : 0;
        // Started on the hub because this row is removed a few lines below, while the request is
        // still waiting.
        if (GameManager* hub = GameManager::Instance())
            hub->StartRoutine(IRecallReinforcement(reinforcement, kingdomId));
        reinforcement_ = nullptr;
        RemoveRow();
        return;
    }
    if (itemType_ == UIMarchMenuItemType::Gathering) {
        if (GameManager* hub = GameManager::Instance()) hub->StartGatheringRecall(id_);
        return;
    }
    MarchRecallOffer::Offer(id_, MarchRecallOffer::GoldCheck::Modal);
}

void UIMarchMenuItem::GoToMarch() {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    if (rally_) {
        // Without a target there is no place to go, so the tap does nothing.
        if (!rally_->Target) return;
        const RallyTarget& target = *rally_->Target;
        hub->GoToMapCoordinates(static_cast<int>(target.DisplayCoordinates.x),
                                static_cast<int>(target.DisplayCoordinates.y),
                                KingdomsHandler::GetDisplayKingdomId(target.Coordinates));
        return;
    }
    // The record already holds display coordinates, so they are passed on without the conversion
    // that GoTo does.
    if (reinforcement_) {
        hub->GoToMapCoordinates(static_cast<int>(reinforcement_->DisplayX),
                                static_cast<int>(reinforcement_->DisplayY),
                                static_cast<int>(reinforcement_->DisplayK));
        return;
    }
    StartRoutine(IGoToMarch());
}

engine::Routine UIMarchMenuItem::IGoToMarch() {
    // The entry is searched by id only after the wait, so a march or gathering that ended in the
    // meantime is not found and the map stays where it is.
    co_await engine::NextFrame();
    const GameManager* hub = GameManager::Instance();
    if (!hub) co_return;
    if (itemType_ == UIMarchMenuItemType::Gathering) {
        for (const auto& gathering : hub->PlayerGatheringsInfo()) {
            if (!gathering || gathering->gatheringId() != id_) continue;
            UIWindow::ShowClean(nullptr, true);
            GoTo(gathering->GridPosition());
            co_return;
        }
        co_return;
    }
    GoToOwnMarch(id_);
}

void UIMarchMenuItem::SpeedUpMarch() {
    const std::shared_ptr<MarchTimer> timer = MarchTimerOf(id_);
    const GameManager* hub = GameManager::Instance();
    if (!timer || !hub || !hub->uiWindows) return;
    // The timer is handed over before the window opens, so the window can already work on this
    // march when it appears. A march whose timer has ended opens nothing.
    ActionExtensions::Fire(QueueHooks::SetSpeedUpTimer, timer);
    UIWindow::Show(hub->uiWindows->speedUpItems.get(), true);
}

void UIMarchMenuItem::CancelMarch() {
    const GameManager* hub = GameManager::Instance();
    UIGeneralModalWithConfirmation* dialog =
        hub && hub->uiModals ? hub->uiModals->generalModalWithConfirmation.get() : nullptr;
    if (!dialog) return;
    // The player may take any time to answer, and a rebuild can destroy the row while the dialog
    // is open. Both are therefore held as checked references; with the row gone, confirming only
    // closes the dialog.
    const engine::Ref<UIGeneralModalWithConfirmation> asked(dialog);
    const engine::Ref<UIMarchMenuItem> self(this);
    dialog->SetValues(
        [asked, self] {
            if (asked) asked->CloseModal();
            if (self) self->Cancel();
        },
        [asked] {
            if (asked) asked->CloseModal();
        },
        L::Notice(), L::CancelRallyMessage());
    UIModal::HideExistingAndShow(&dialog->gameObject(), 0);
}

// Every button set that offers Cancel has it in slot 0, so disabling that slot prevents a second
// request until the answer arrives.
void UIMarchMenuItem::Cancel() {
    // The hub waits for the answer: a rebuild of the menu meanwhile must not lose the ended timer.
    if (buttons[0]) buttons[0]->SetIsEnabled(false);
    if (GameManager* hub = GameManager::Instance()) hub->StartRoutine(ICancelRally());
}

engine::Routine UIMarchMenuItem::ICancelRally() {
    const engine::Ref<UIMarchMenuItem> self(this);
    // A march row holds no rally: the player's own rally is the one of the player's id.
    const auto& user = Game::Instance().User;
    // Worked out before the wait, since the row and its rally may be gone afterwards.
    const std::uint32_t rallyId = rally_ ? rally_->ID
                                  : user ? static_cast<std::uint32_t>(user->Id())
                                         : 0;
    Response response;
    co_await RequestManager::Instance().CancelStartRally(response);
    if (response.Code == Response::OK) {
        // The timer belongs to the game model, so it is ended before the check of the row;
        // returning first would leave it running after a rebuild.
        StartRallyTimer::EndTimerOf(Game::Instance().StartRallyTimers, rallyId);
        if (!self) co_return;
        if (self->buttons[0]) self->buttons[0]->SetIsEnabled(true);
        self->gameObject().SetActive(false);
        co_return;
    }
    // After a failure the button works again for another try. The notification does not depend on
    // the row, so the player learns of the failure even after a rebuild.
    if (self && self->buttons[0]) self->buttons[0]->SetIsEnabled(true);
    ActionExtensions::Fire(HubHooks::ShowNotification, L::ActionNotCompleted(),
                           L::PleaseTryAgainLater(), std::string(kErrorIcon));
}

// ===== Lifecycle

void UIMarchMenuItem::RemoveRow() {
    // Stops every ticker of the row first, so none runs between now and the actual destruction.
    CancelInvoke();
    if (scrollView) scrollView->ResetPosition();
    // Destroy takes effect later; deactivating makes the row vanish at once and lets OnDisable end
    // its subscription.
    gameObject().SetActive(false);
    engine::Object::Destroy(&gameObject());
}

void UIMarchMenuItem::OnEnable() {
    // Covers a rally row that was filled while inactive or has been hidden and shown again; other
    // kinds of row need no rally updates.
    if (rally_ && !listening_) {
        GameManager::UpdateRally.Add(this, &UIMarchMenuItem::OnRallyUpdate);
        listening_ = true;
    }
}

// Also runs on the way to destruction, so the hub's event is not left calling a row that no longer
// exists. The rally is kept, which lets OnEnable subscribe again.
void UIMarchMenuItem::OnDisable() {
    if (!listening_) return;
    GameManager::UpdateRally.Remove(this, &UIMarchMenuItem::OnRallyUpdate);
    listening_ = false;
}

}  // namespace zolt
