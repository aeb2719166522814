/*
 * Turns a quest's requirement into a tile on the city and a guide fired through the hooks.
 * `QuestGuideIE` stores the quest, leaves windows that are in the way, checks the matching queue
 * and runs a search; the search leaves its result in `tile`, scrolls to it and highlights it, and
 * the guide is fired only if `tile` is set. The requirement getters read the stored `quest`, so it
 * has to be set before a search that depends on them.
 */
#include "quests/UIQuestHelper.h"

#include "city/Building.h"
#include "city/CityHooks.h"
#include "city/GameManagerCityView.h"
#include "city/UpgradeBuildingTimer.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "data/ActionExtensions.h"
#include "data/BuildingsTypes.h"
#include "engine/RecordField.h"
#include "engine/Tween.h"
#include "engine/widgets/Sprite.h"
#include "quests/CityQuest.h"
#include "quests/QuestHooks.h"
#include "quests/UIQuestGuide.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIQueue.h"
#include "ui/UIScripts.h"
#include "ui/UISwitchViewButton.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <optional>

namespace zolt {

namespace {

using engine::GameObject;
using engine::Tweens;
using engine::Vector3;

// The highlight shrunk away, then switched off.
void Shrink(GameObject& highlight) {
    // The highlight may be destroyed while the tween runs, so the callback checks a `Ref` instead
    // of using the reference.
    engine::Ref<GameObject> held(&highlight);
    Tweens::ScaleTo(highlight, Vector3{}, UIQuestHelper::kGrowSeconds).OnComplete([held] {
        if (held) held->SetActive(false);
    });
}

using Guide = UIQuestGuide::GuideType;

// The toast of a queue that cannot take the quest's task now.
void ShowBusy(std::string text) {
    // Fires the text with a fixed title and the adviser's picture; the callers return right after
    // it, so no search or guide starts.
    ActionExtensions::Fire(HubHooks::ShowNotification, ScriptLocalization::NoBuldingTitle(),
                           std::move(text), std::string("advisor_circle"));
}

void SetBuildingGuide(Guide guide, GameObject& tile, std::int32_t building) {
    ActionExtensions::Fire(CityHooks::SetQuestGuide, static_cast<std::int32_t>(guide), tile,
                           building);
}

}  // namespace

// Without a hub there is nothing to run the routine, and the request is dropped.
void UIQuestHelper::QuestGuide(std::shared_ptr<CityQuest> guided) {
    if (GameManager* hub = GameManager::Instance()) hub->StartRoutine(QuestGuideIE(std::move(guided)));
}

engine::Routine UIQuestHelper::QuestGuideIE(std::shared_ptr<CityQuest> guided) {
    // Started on the hub: the helper may be gone after the wait.
    engine::Ref<UIQuestHelper> self(this);
    // Stored before the first check, so a null quest also replaces the earlier one.
    quest = std::move(guided);
    GameManager* hub = GameManager::Instance();
    if (!hub || !quest) co_return;
    if (hub->uiWindows) {
        engine::widgets::Panel* details = hub->uiWindows->questDetails.get();
        // Only when the details window is the current one; a guide asked for from elsewhere leaves
        // the windows alone.
        if (details && UIWindow::current() == details) UIWindow::ShowClean(nullptr, true);
        engine::widgets::Panel* map = hub->uiWindows->kingdomView.get();
        if (map && GameManager::activeView == map) {
            GameObject* button =
                hub->uiComponents ? hub->uiComponents->switchViewButton.get() : nullptr;
            if (auto* toggle = button ? button->GetComponent<UISwitchViewButton>() : nullptr)
                toggle->SwitchGameView();
            // The city tiles are searched only after the switch has had its time; the helper is
            // checked again because it may be destroyed meanwhile.
            co_await engine::Seconds(kSwitchViewSeconds);
            if (!self) co_return;
        }
    }
    std::string type;
    ReadField(quest->Requirements(), "type", type);
    const UIQueue* queue = hub->uiScripts ? hub->uiScripts->uiQueue.get() : nullptr;
    // A missing queue counts as busy: the toast shows and no guide starts.
    const auto available = [queue](bool UIQueue::*flag) { return queue && queue->*flag; };
    if (type == "build") {
        if (!available(&UIQueue::BuildActionAvailable))
            co_return ShowBusy(ScriptLocalization::BuildingInProgress());
        GuideBuilding();
    } else if (type == "upgrade") {
        if (!available(&UIQueue::BuildActionAvailable))
            co_return ShowBusy(ScriptLocalization::BuildingInProgress());
        // Level 1, or a requirement without a level (read as 0), means the building need only
        // exist, so it is guided like a build quest. Level 2 and up looks for a building to raise.
        if (GetLevel() < 2) co_return GuideBuilding();
        FindBuilding(true, -1);
        // The search has already chosen the tile, so no type is passed: `UIQuestGuide::Set` keeps
        // its stored building for 0 or less.
        if (tile) SetBuildingGuide(Guide::Upgrade, *tile, -1);
    } else if (type == "research") {
        if (!available(&UIQueue::ResearchActionAvailable))
            co_return ShowBusy(ScriptLocalization::ResearchInProgress());
        FindBuilding(false, BuildingsTypes::UNIVERSITY);
        if (tile) {
            ActionExtensions::Fire(QuestHooks::SetResearchQuestGuide,
                                   static_cast<std::int32_t>(Guide::Research), *tile,
                                   GetResearchType());
            // The fallback below would otherwise overwrite `tile` with a free one and fire the
            // build guide as well.
            co_return;
        }
        // The area is named outright because the requirement's "what" holds a research here, not a
        // building type that `IsUrbanBuilding` could judge.
        FindEmptyTile("Urban");
        if (tile) SetBuildingGuide(Guide::Build, *tile, BuildingsTypes::UNIVERSITY);
    } else if (type == "train") {
        if (!available(&UIQueue::TrainActionAvailable))
            co_return ShowBusy(ScriptLocalization::TrainingInProgress());
        FindBuilding(false, BuildingsTypes::BARRACKS);
        if (tile) {
            ActionExtensions::Fire(QuestHooks::SetTrainQuestGuide,
                                   static_cast<std::int32_t>(Guide::Train), *tile,
                                   GetTrainTroopType(), GetLevel());
            co_return;
        }
        // As with research, "what" is no building type here: it names the troop kind, so the area
        // cannot be derived from it.
        FindEmptyTile("Urban");
        if (tile) SetBuildingGuide(Guide::Build, *tile, BuildingsTypes::BARRACKS);
    } else if (type == "miscellaneous") {
        if (quest->GetID() == kNewAccountQuest)
            ActionExtensions::Fire(QuestHooks::OpenNewAccountView);
        else
            hub->LaunchJoinAllianceOrAllianceWindow();
    }
}

// Both branches set `tile`, to the construction site or to a free one; when neither gives a tile
// the view has been recentred and no guide is fired.
void UIQuestHelper::GuideBuilding() {
    const std::int32_t type = GetBuildingType();
    Guide guide = Guide::Build;
    if (const auto timer = Game::Instance().IsBuildingType(type)) {
        HighLightTile(timer->TileId());
        guide = Guide::SpeedUp;
    } else {
        FindEmptyTile();
    }
    if (tile) SetBuildingGuide(guide, *tile, type);
}

void UIQuestHelper::Start() {
    TakeViews();
}

// Fills only the references still missing, so it can be called again: `ScrollView` and `Recenter`
// do so in case the hub had no views yet at `Start`. Values already set are kept.
void UIQuestHelper::TakeViews() {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    if (!centerOnChild && hub->uiScripts) centerOnChild = hub->uiScripts->uiCenterChildCityView;
    if (!scrollView && hub->uiComponents && hub->uiComponents->cityScrollView)
        scrollView = hub->uiComponents->cityScrollView->GetComponent<engine::widgets::ScrollView>();
}

// The parameter hides the member `tile`; this method never changes the search result. Without a
// centring component it does nothing.
void UIQuestHelper::ScrollView(GameObject& tile) {
    TakeViews();
    if (!centerOnChild) return;
    engine::Ref<engine::widgets::ScrollView> view = scrollView;
    engine::Ref<engine::widgets::CenterOnChild> center = centerOnChild;
    center->SetEnabled(true);
    // `Set` is used rather than an added handler, and the lambdas hold their own `Ref`s, so they
    // do not depend on this helper still existing.
    center->onCenter.Set([view](GameObject&) {
        if (view) view->RestrictWithinBounds(true);
    });
    center->onFinished.Set([center] {
        if (center) center->SetEnabled(false);
    });
    center->CenterOn(tile);
    center->SetEnabled(false);
}

// Without a child named "Highlight" nothing happens, not even the pulse. If a pulse is already
// running, a second call with `scaleBuilding` shows the highlight but starts neither another pulse
// nor the timer.
void UIQuestHelper::HighlightTile(GameObject& tile, bool scaleBuilding) {
    GameObject* highlight = tile.Find("Highlight");
    if (!highlight) return;
    currentHighlight = highlight;
    if (scaleBuilding && canAnimateTile) {
        // Held until the pulse completes: the growth is relative, so overlapping pulses would add
        // up.
        canAnimateTile = false;
        engine::Ref<UIQuestHelper> self(this);
        engine::Ref<GameObject> pulsed(&tile);
        // Relative: a tile at scale 1 grows to 1.1 in x and y, while z stays.
        Tweens::ScaleTo(tile, {0.1f, 0.1f, 0}, kPulseSeconds)
            .SetRelative()
            .SetDelay(kPulseDelay)
            .SetLoops(kPulseLoops, engine::LoopType::Yoyo)
            .OnComplete([self, pulsed] {
                // Sets the exact scale, so no remainder of the relative tween carries over to the
                // next pulse.
                if (pulsed) pulsed->transform().SetLocalScale(Vector3::One());
                if (!self) return;
                self->canAnimateTile = true;
                if (self->currentHighlight) Shrink(*self->currentHighlight);
            });
    }
    highlight->SetActive(true);
    // An earlier `Shrink` left the scale at zero, so switching the object on is not enough to make
    // it visible.
    Tweens::ScaleTo(*highlight, Vector3::One(), kGrowSeconds).SetEase(engine::Ease::InBounce);
    if (auto* glow = highlight->GetComponent<engine::widgets::Sprite>()) {
        // The alpha loop is endless; without the kill every further call would run one more on the
        // same sprite.
        Tweens::Kill(*glow);
        glow->SetAlpha(1);
        Tweens::AlphaTo(*glow, 0.4f, 0.6f).SetLoops(-1, engine::LoopType::Yoyo);
    }
    if (!scaleBuilding) {
        // The timer holds the highlight of this call, not `currentHighlight`, which may point at
        // another tile five seconds later.
        engine::Ref<GameObject> held(highlight);
        Invoke(
            "HideHighlight",
            [held] {
                if (held) Shrink(*held);
            },
            kShownSeconds);
    }
}

// The component is enabled just for the call, as in `ScrollView`, so that it does not go on
// steering the view.
void UIQuestHelper::Recenter() {
    TakeViews();
    if (!centerOnChild) return;
    centerOnChild->SetEnabled(true);
    centerOnChild->Recenter();
    centerOnChild->SetEnabled(false);
}

void UIQuestHelper::ShowFound(bool pulse) {
    if (!tile) return;
    ScrollView(*tile);
    HighlightTile(*tile, pulse);
}

// Differs from `HighlightTile` only by a capital L: this one takes a tile index, replaces `tile`
// and scrolls as well.
void UIQuestHelper::HighLightTile(int tileId) {
    tile = cityview::TileObject(tileId);
    if (!tile) return Recenter();
    ShowFound(false);
}

// Whatever `IsUrban` rejects is searched as "Rural"; `IsRuralBuilding` is not asked.
void UIQuestHelper::FindEmptyTile() {
    FindEmptyTile(IsUrbanBuilding() ? "Urban" : "Rural");
}

// Both fields are overwritten even when no tile is free, so no stale result remains.
void UIQuestHelper::FindEmptyTile(std::string_view area) {
    tile = cityview::FindEmptyTile(area);
    emptyTile = tile;
    if (!tile) return Recenter();
    ShowFound(false);
}

void UIQuestHelper::FindBuilding(bool lookForUpgrade, std::int32_t type) {
    // Cleared first: the loop below runs only while `tile` is null, and an upgrade search without
    // a match must leave it null.
    tile = nullptr;
    if (type == -1) type = GetBuildingType();
    if (lookForUpgrade) {
        if (const std::optional<int> found = cityview::FindBuildingToRaise(type, GetLevel()))
            tile = cityview::TileObject(*found);
    } else {
        // Goes by index, so the lowest tile holding the type wins.
        for (int index = 0; index < static_cast<int>(GameManager::kCityTiles) && !tile; ++index) {
            const auto& building = GameManager::buildingTiles[static_cast<std::size_t>(index)];
            if (building && building->Type() == type) tile = cityview::TileObject(index);
        }
    }
    // Unlike the empty-tile search, finding nothing does not recentre; the caller may go on to
    // look for a free tile.
    ShowFound(true);
}

// Reads "what" as a number; `GetTrainTroopType` reads the same key as text. Which one fits depends
// on the requirement's "type".
std::int32_t UIQuestHelper::GetBuildingType() const {
    std::int32_t type = 0;
    if (quest) ReadField(quest->Requirements(), "what", type);
    return type;
}

std::int32_t UIQuestHelper::GetLevel() const {
    std::int32_t level = 0;
    if (quest) ReadField(quest->Requirements(), "level", level);
    return level;
}

std::string UIQuestHelper::GetTrainTroopType() const {
    std::string what;
    if (quest) ReadField(quest->Requirements(), "what", what);
    return what;
}

// Research names sit under the same text key as troop kinds, hence the shared getter.
ResearchTypes::Type UIQuestHelper::GetResearchType() const {
    return ResearchTypes::GetResearchType(GetTrainTroopType());
}

bool UIQuestHelper::IsUrbanBuilding() const {
    return BuildingsTypes::IsUrban(GetBuildingType());
}

// Not the plain opposite of `IsUrbanBuilding`: a type outside the enumerator range is not rural
// either.
bool UIQuestHelper::IsRuralBuilding() const {
    const std::int32_t type = GetBuildingType();
    return type >= BuildingsTypes::CASTLE && type <= BuildingsTypes::HALL_OF_WAR &&
           !BuildingsTypes::IsUrban(type);
}

// Switches it off at once, without the shrinking; the reference is kept.
void UIQuestHelper::HideCurrentHighlight() {
    if (currentHighlight) currentHighlight->SetActive(false);
}

// The hooks hold a `Ref`, so they do nothing once the helper is destroyed. A second call points
// the hub and both hooks at the new helper.
UIQuestHelper* UIQuestHelper::Install(GameManager& hub, GameObject& holder) {
    auto* helper = holder.AddComponent<UIQuestHelper>();
    if (hub.uiScripts) hub.uiScripts->uiQuestHelper = helper;
    engine::Ref<UIQuestHelper> held(helper);
    CityHooks::ScrollView = [held](GameObject& tile) {
        if (held) held->ScrollView(tile);
    };
    CityHooks::HighlightTile = [held](GameObject& tile, bool scaleBuilding) {
        if (held) held->HighlightTile(tile, scaleBuilding);
    };
    return helper;
}

}  // namespace zolt
