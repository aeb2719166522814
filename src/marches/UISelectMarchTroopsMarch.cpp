// The troop selection's preview (cap, totals, load, stamina, travel time), the row changes and
// their excess, the automatic selection, and the march's start with its two questions.
#include "city/Troop.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/User.h"
#include "data/ActionExtensions.h"
#include "data/Utils.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "heroes/HeroHandler.h"
#include "heroes/HeroStamina.h"
#include "map/GatherPointCacheResource.h"
#include "marches/MarchManager.h"
#include "marches/PeaceShieldBoosts.h"
#include "marches/Rally.h"
#include "marches/UILordSelectorTroopsMenu.h"
#include "marches/UISelectMarchTroops.h"
#include "marches/UISelectMarchTroopsItem.h"
#include "services/MetricsManagerHandler.h"
#include "services/SoundManager.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"
#include "ui/UIWindow.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace zolt {

namespace w = engine::widgets;
using engine::Json;
using engine::Vector2;

namespace {

// The starting value for the search for the slowest troop. It lies above `kNoTroopsSpeed`, so a
// result still over that limit means no troop was counted and the travel time stays 0.
constexpr float kNoSpeed = 100000000.0f;
constexpr float kNoTroopsSpeed = 999999.0f;
constexpr engine::Color kStaminaShort{255 / 255.0f, 129 / 255.0f, 129 / 255.0f, 1};
constexpr engine::Color kStaminaEnough{170 / 255.0f, 255 / 255.0f, 129 / 255.0f, 1};
constexpr const char* kStartGrey = "767676";
constexpr const char* kStartGreen = "8FD018";
constexpr double kDialogFillDelay = 0.1;

// Without a user this is the zero point.
Vector2 Castle() {
    const auto& user = Game::Instance().User;
    return user ? Vector2{static_cast<float>(user->X()), static_cast<float>(user->Y())}
                : Vector2{};
}

std::shared_ptr<MapCacheResource> SelectedTile() {
    const GameManager* hub = GameManager::Instance();
    return hub ? hub->GetActiveTileCacheResource() : nullptr;
}

// A float sum of loads as the whole number the load bonus takes.
std::int32_t WholeLoad(double raw) {
    // Written as a negated comparison so that NaN gives 0 too, along with zero and negative sums.
    if (!(raw > 0)) return 0;
    // Casting a double beyond the range of the integer is undefined, so larger sums stop at the
    // maximum.
    if (raw >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(raw);
}

// The shared confirmation dialog; null, logged, when the scene has none (the march waits).
UIGeneralModalWithConfirmation* ConfirmationDialog() {
    UIGeneralModalWithConfirmation* dialog = UIGeneralModalWithConfirmation::Shared();
    if (!dialog) engine::Log::Warning("UISelectMarchTroops: no confirmation dialog; the march waits");
    return dialog;
}

// Without a hero handler or its stamina the amount is 0, so any positive cost counts as too high.
std::int32_t HeroStaminaAmount() {
    const auto& handler = Game::Instance().HeroHandler;
    return handler && handler->Stamina ? handler->Stamina->Amount() : 0;
}

}  // namespace

std::vector<TroopSelection::Row> UISelectMarchTroops::Rows() const {
    std::vector<TroopSelection::Row> rows;
    rows.reserve(listOfItems.size());
    for (const auto& item : listOfItems) {
        if (!item) {
            // A missing item still takes a place, so that index i means the same row here and in
            // `listOfItems`; `CheckTroops` writes the spread counts back by index.
            rows.push_back({});
            continue;
        }
        rows.push_back({static_cast<std::uint32_t>(std::max(item->troopType, 0)),
                        static_cast<std::uint32_t>(std::max(item->troopTier, 0)),
                        static_cast<std::uint32_t>(std::max(item->currentSliderValue, 0))});
    }
    return rows;
}

Json UISelectMarchTroops::GetSelectedTroops() const {
    return TroopSelection::SelectedTroops(Rows());
}

// The destination depends on the kind of march: the rally owner's place for a join, the stored
// target for a reinforcement, and otherwise the tile selected on the map. A preset has no
// destination.
Vector2 UISelectMarchTroops::GetFinishCoordinates() const {
    if (isPreset) return {};
    switch (marchType) {
        case March::Type::RallyJoin: {
            const auto& rally = Game::Instance().SelectedRally;
            if (rally && rally->Owner) return rally->Owner->Coordinates;
            engine::Log::Warning("UISelectMarchTroops: no rally chosen to join; no destination");
            return {};
        }
        case March::Type::Reinforce:
            return marchTargetCoordinates;
        default: {
            const GameManager* hub = GameManager::Instance();
            return hub ? hub->GetActiveTileGridPosition() : Vector2{};
        }
    }
}

bool UISelectMarchTroops::IsGoldKvKTile() const {
    const auto tile = SelectedTile();
    // The cast of a null tile gives null, so the type is not asked for unless there is a gather
    // tile.
    return dynamic_cast<const GatherPointCacheResource*>(tile.get()) &&
           tile->MapResourceType() == MapCacheResource::ResourceType::GoldKvK;
}

// ===== Preview

void UISelectMarchTroops::UpdateDisplay() {
    const Game& game = Game::Instance();
    // Read once, so the load and the speed below are worked out with the same answer about the
    // hero.
    const bool hero = TakeLord();
    // Summed in 64 bits, since many large rows could wrap a 32-bit total and slip under the cap.
    std::uint64_t total = 0;
    float slowest = kNoSpeed;
    double rawLoad = 0;
    for (const auto& item : listOfItems) {
        if (!item || item->currentSliderValue <= 0) continue;
        const auto count = static_cast<std::uint32_t>(item->currentSliderValue);
        total += count;
        // A row without its troop still counts towards the total, but adds no load and does not
        // slow the march.
        if (item->_troop) {
            // The march moves at the pace of its slowest troop: speeds of 30 and 12 give 12 before
            // the bonuses.
            slowest = std::min(slowest, item->_troop->RealSpeed());
            rawLoad += static_cast<double>(count) * static_cast<double>(item->_troop->Load());
        }
    }
    // Needs at least one troop and a slot with no saved preset, so a saved one must be reset
    // before the slot can be saved again.
    if (display.saveButton) display.saveButton->SetIsEnabled(total >= 1 && !IsPresetSaved(SlotIndex));
    maxMarchSize = ComputeMaxMarchSize();
    totalTroops = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(total, std::numeric_limits<std::uint32_t>::max()));
    if (display.marchSizeLabel)
        display.marchSizeLabel->SetText(Utils::FormatNumber(totalTroops) + " / " +
                                        Utils::FormatNumber(maxMarchSize));

    std::int32_t load = game.Bonuses.GetRealTroopLoad(WholeLoad(rawLoad), hero);
    // On this tile the load is shown in thousands, with the rest dropped: 12,999 becomes 12. A
    // rally join is left out because its destination is the rally owner's place, not the selected
    // tile.
    if (!isPreset && marchType != March::Type::RallyJoin && IsGoldKvKTile()) load /= 1000;
    if (display.loadLabel) display.loadLabel->SetText(Utils::FormatNumber(load));

    RecolorStartButton();
    RestartStaminaCheck();

    float time = 0;
    if (slowest <= kNoTroopsSpeed) {
        const float speed = game.Bonuses.GetMarchRealSpeed(slowest, hero, marchType);
        // A speed of 0 or less gives a time of 0 and never reaches the travel time calculation.
        time = speed > 0 ? March::GetMarchTotalTimePreview(Castle(), GetFinishCoordinates(), speed)
                         : 0.0f;
    }
    marchDuration = time;
    if (display.timeLabel) display.timeLabel->SetText(Utils::FormatTime(time));
}

void UISelectMarchTroops::RestartStaminaCheck() {
    // `UpdateDisplay` comes here on each change, so the running check is stopped first; otherwise
    // every slider move would leave one more loop running each frame.
    if (ICStamina != engine::RoutineHandle{}) StopRoutine(ICStamina);
    ICStamina = {};
    // Joining a rally costs stamina only when it goes against a fort with a level other than 0.
    const bool fortJoin = marchType == March::Type::RallyJoin && isRallyFort && fortLevel != 0;
    if (marchType == March::Type::RallyFortStart || fortJoin || marchType == March::Type::AttackMonster)
        ICStamina = StartRoutine(ICheckStamina());
}

void UISelectMarchTroops::RecolorStartButton() {
    // The stamina flag counts only while the stamina bar is shown, the same condition `BeginMarch`
    // uses to refuse the march.
    const bool grey = totalTroops == 0 || (showStaminaHolder && notEnoughtStamina);
    engine::Color color;
    if (display.startMarchButtonBackground &&
        w::ParseHexColor(grey ? kStartGrey : kStartGreen, color))
        display.startMarchButtonBackground->SetColor(color);
}

engine::Routine UISelectMarchTroops::ICheckStamina() {
    // Runs each frame while the window is visible, so a change in the hero's stamina shows up
    // without any row being touched. Hiding the window ends the loop.
    while (gameObject().activeInHierarchy()) {
        ShowStamina();
        RecolorStartButton();
        co_await engine::NextFrame();
    }
}

void UISelectMarchTroops::ShowStamina() {
    bool shortOfStamina = false;
    if (showStaminaHolder) {
        const std::int32_t stamina = HeroStaminaAmount();
        // Having exactly the cost is enough: 10 of 10 passes, 9 of 10 does not. With the bar
        // hidden the flag stays false.
        shortOfStamina = stamina < staminaCost;
        if (display.staminaLabel)
            display.staminaLabel->SetText(ScriptLocalization::StaminaCost() + " : " +
                                          Utils::FormatNumber(staminaCost) + " / " +
                                          Utils::FormatNumber(stamina));
    }
    notEnoughtStamina = shortOfStamina;
    if (display.staminaLabel) display.staminaLabel->SetColor(shortOfStamina ? kStaminaShort : kStaminaEnough);
    if (display.addStaminaButton) display.addStaminaButton->SetActive(shortOfStamina);
}

// ===== Row changes

void UISelectMarchTroops::CheckTroops(UISelectMarchTroopsItem& row) {
    // The first pass brings the total and the cap up to date with the row's new count, because the
    // comparison below depends on both.
    UpdateDisplay();
    if (maxMarchSize < totalTroops) {
        const auto changed = std::find_if(listOfItems.begin(), listOfItems.end(),
                                          [&row](const auto& item) { return item.get() == &row; });
        if (changed != listOfItems.end()) {
            const auto index = static_cast<std::size_t>(changed - listOfItems.begin());
            std::vector<TroopSelection::Row> rows = Rows();
            TroopSelection::SpreadExcess(rows, index, maxMarchSize);
            // The changed row is skipped and keeps the count the player gave it; the others give
            // way. With a cap of 100, moving one row to 50 while another holds 80 makes 130, which
            // is 30 too many.
            for (std::size_t i = 0; i < rows.size(); ++i)
                if (i != index && listOfItems[i]) listOfItems[i]->ShowCount(rows[i].count);
        }
    }
    // `ShowCount` does not report back, so the totals, load and time are worked out again after
    // the spread.
    UpdateDisplay();
}

// Fills the rows from the highest tier down until the cap is reached or, on a gather tile, until
// the load covers what the tile holds. It goes through `SetSliderShare`, so each row passes
// through `CheckTroops` and `UpdateDisplay` before the next one is looked at.
void UISelectMarchTroops::QueueMax() {
    // All rows are emptied first, so old counts take no room and rows that are not reached below
    // stay at 0.
    for (const auto& item : listOfItems)
        if (item) item->ShowCount(0);
    // The hero is switched on before the filling, because the cap and the load bonus both depend
    // on whether the hero goes.
    if (lordSelector && !lordSelector->IsLordInBattle && !lordSelector->TakeLordInBattle &&
        !lordSelector->wonderNoKingState)
        lordSelector->OnLordPreset(true);
    totalLoadSelected = 0;
    totalTroops = 0;

    // The grid's order: the highest tier first, then the types 1 to 4.
    std::vector<UISelectMarchTroopsItem*> ordered;
    for (const auto& item : listOfItems)
        if (item) ordered.push_back(item.get());
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto* a, const auto* b) {
        return a->troopTier != b->troopTier ? a->troopTier > b->troopTier
                                            : a->troopType < b->troopType;
    });

    const Game& game = Game::Instance();
    const auto tile = SelectedTile();
    const auto* gatherPoint = dynamic_cast<const GatherPointCacheResource*>(tile.get());
    const bool gold = IsGoldKvKTile();
    double rawLoad = 0;
    for (UISelectMarchTroopsItem* row : ordered) {
        const std::uint32_t rowMax = row->RowMax();
        if (rowMax == 0) continue;  // nothing to take from it
        // `totalTroops` has grown by the previous row's count at this point. With a cap of 1,000
        // and rows of 600 and 700, the first is taken whole and the second gets 400 / 700. Doubles
        // let the room go below 0 without wrapping.
        const double room = static_cast<double>(maxMarchSize) - static_cast<double>(totalTroops);
        double fraction = room > rowMax ? 1.0 : room / rowMax;
        bool last = false;
        if (gatherPoint && row->_troop) {
            const std::uint32_t perTroop = row->_troop->Load();
            // The sum carries over from row to row, so the load compared with the tile is that of
            // the whole selection so far.
            rawLoad += fraction * perTroop * rowMax;
            std::int32_t load = game.Bonuses.GetRealTroopLoad(WholeLoad(rawLoad), TakeLord());
            if (gold) load /= 1000;
            totalLoadSelected = load;
            const std::int32_t quantity = gatherPoint->ResourceQuantity();
            if (quantity < load) {
                const float troopLoad = static_cast<float>(gold ? perTroop / 1000 : perTroop);
                const std::int32_t excessTroops =
                    game.Bonuses.GetRealTroopFromLoad(load - quantity, troopLoad, TakeLord());
                // Takes the troops that would carry more than the tile holds back out of this row.
                // If a full row of 1,000 has 500 troops too many, the share falls from 1 to 0.5.
                fraction = (fraction * rowMax - excessTroops) / rowMax;
                last = true;
            }
        }
        // The share can fall below 0 when no room is left or the excess is larger than the row;
        // the row then gets 0.
        row->SetSliderShare(static_cast<float>(std::clamp(fraction, 0.0, 1.0)));
        // The tile's resources are covered, so the lower rows stay empty.
        if (last) break;
    }
    MetricsManagerHandler::Log_ActionKingdomView(
        {"Troop Selector", "Queue Max " + std::string(March::TypeName(marchType))});
}

// ===== The march's start

void UISelectMarchTroops::BeginMarch() {
    // Cleared ahead of the checks, so the queued action is dropped even when the march is refused.
    GameManager::ExecuteAfterHideAll = GameManager::QueueAction::None;
    if (MarchManager::NrOfAvailableMarchesLeft() <= 0) return;
    if (showStaminaHolder && notEnoughtStamina) {
        ActionExtensions::Fire(HubHooks::ShowNotification,
                               ScriptLocalization::NotEnoughStaminaNotificationTitle(),
                               ScriptLocalization::NotEnoughStaminaNotificationText(),
                               std::string("error_icon"));
        return;
    }
    if (totalTroops == 0) return;
    // The start, destination and troops are fixed at the press. The questions below are answered
    // later, and the hand-over uses these stored values, not the rows as they are by then.
    startCoordinates = Castle();
    finishCoordinates = GetFinishCoordinates();
    m_Troops = GetSelectedTroops();
    const bool shield = PeaceShieldBoosts::IsActive();
    switch (marchType) {
        case March::Type::Gather:
        case March::Type::AttackMonster:
        case March::Type::RallyFortStart:
            BeginMarchHandler();
            break;
        case March::Type::Attack:
        case March::Type::Reinforce:
        case March::Type::RallyStart:
        case March::Type::RallyJoin:
            // With an active peace shield these kinds ask first, unless the target is a rally
            // fort. Gathering, monster attacks and fort rally starts go straight on.
            if (shield && !isRallyFort)
                StartRoutine(IShowShieldQuestion());
            else
                BeginMarchHandler();
            break;
        default:
            break;
    }
}

engine::Routine UISelectMarchTroops::IShowShieldQuestion() {
    co_await engine::NextFrame();
    UIGeneralModalWithConfirmation* dialog = ConfirmationDialog();
    if (!dialog) co_return;
    // The answer may come after the window or the dialog is gone, so the handlers hold checked
    // references to both.
    engine::Ref<UISelectMarchTroops> self(this);
    engine::Ref<UIGeneralModalWithConfirmation> held(dialog);
    dialog->SetValues(
        [self, held] {
            // Closed before going on, because the question about the hero uses this same shared
            // dialog.
            if (held) held->CloseModal();
            if (self) self->BeginMarchHandler();
        },
        [held] {
            // Cancelling sends nothing and leaves the troop window open.
            if (held) held->CloseModal();
        },
        ScriptLocalization::ActiveShieldPopUp(),
        ScriptLocalization::Translate("ActiveShieldPopUpDescription"));
    UIModal::Show(&dialog->gameObject(), 0, true);
}

void UISelectMarchTroops::BeginMarchHandler() {
    if (showLordSelector && lordSelector && lordSelector->HeroLeftAtHome()) {
        ShowModalWithConfirmationCommander();
        return;
    }
    // `TakeLord` can be true while the hero bar is hidden; the hero then counts for the cap but
    // does not go.
    ContinueWithBeginMarch(showLordSelector && TakeLord());
}

void UISelectMarchTroops::ShowModalWithConfirmationCommander() {
    StartRoutine(IShowCommanderQuestion());
}

engine::Routine UISelectMarchTroops::IShowCommanderQuestion() {
    co_await engine::NextFrame();
    UIGeneralModalWithConfirmation* dialog = ConfirmationDialog();
    if (!dialog) co_return;
    UIModal::Show(&dialog->gameObject(), 0, true);
    engine::Ref<UIGeneralModalWithConfirmation> held(dialog);
    co_await engine::Seconds(kDialogFillDelay);
    // The dialog can be destroyed during the delay, so it is checked again before it is filled.
    if (!held) co_return;
    engine::Ref<UISelectMarchTroops> self(this);
    held->SetValues(
        [self, held] {
            if (held) held->CloseModal();
            if (self) self->ContinueWithBeginMarch(false);
        },
        [self, held] {
            // This only switches the hero on. The march is not sent, and the player has to press
            // the start button again.
            if (self && self->lordSelector) self->lordSelector->OnLordPreset(true);
            if (held) held->CloseModal();
        },
        ScriptLocalization::Warning(),
        ScriptLocalization::LordInfo() + "\n\n" + ScriptLocalization::MarchWithNoLord());
}

void UISelectMarchTroops::ContinueWithBeginMarch(bool heroGoes) {
    // Everything the hand-over needs is read before the window goes.
    const March::Type type = marchType;
    const Vector2 destination = finishCoordinates;
    // The march gets its own copy of the selection; anything that is not an object becomes an
    // empty one.
    const Json troops = m_Troops.IsObject() ? m_Troops.Clone() : Json::Object();
    const float duration = marchDuration;
    const std::int32_t minutes = rallyTime;
    const bool fortRally = isRallyFort;
    const bool usedAutoSelect = queueMaxUsed;

    UIWindow::GoBack();
    if (SoundManager* sound = SoundManager::Instance()) {
        if (type == March::Type::Gather || type == March::Type::Reinforce)
            sound->PlayGatherMarchSound();
        else
            sound->PlayAttackMarchSound();
    }
    GameManager* hub = GameManager::Instance();
    // The window has closed by now, so without the hub no march is sent and nothing more happens.
    if (!hub) return;
    switch (type) {
        // Both rally starts pass the rally time in place of the travel time, and differ only in
        // the flag that marks a fort. A rally join goes through `StartMarch` like the other kinds.
        case March::Type::RallyStart:
            hub->StartRally(minutes, destination, troops, false, heroGoes, false, std::nullopt);
            break;
        case March::Type::RallyFortStart:
            hub->StartRally(minutes, destination, troops, false, heroGoes, true, std::nullopt);
            break;
        default:
            hub->StartMarch(destination, type, duration, troops, usedAutoSelect, heroGoes,
                            fortRally);
            break;
    }
}

}  // namespace zolt
