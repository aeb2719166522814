#include "services/OnboardingScene.h"

#include "city/CityHooks.h"
#include "city/GameManagerCityView.h"
#include "city/UIBarracksWindow.h"
#include "city/UIBuildingDetails.h"
#include "city/UIBuildingRequirements.h"
#include "city/UICityTile.h"
#include "city/UIConstructBuilding.h"
#include "city/UIResearchTrees.h"
#include "city/UITrainTroopsMenu.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "data/BuildingsTypes.h"
#include "engine/Fsm.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "map/WorldTile.h"
#include "marches/UISelectMarchTroops.h"
#include "quests/QuestHooks.h"
#include "quests/UIQuestGuide.h"
#include "services/CenterOnChild.h"
#include "services/CenterOnMonster.h"
#include "services/GA_Onboarding.h"
#include "services/GA_Tutorial.h"
#include "services/GetEmptyTile.h"
#include "services/GetTroopButton.h"
#include "services/LocateChild.h"
#include "services/OnBoardingCheckIfHasTroops.h"
#include "services/OnBoardingWaitForMap.h"
#include "services/OnboardingCheckBuildingConstructed.h"
#include "services/OnboardingCheckQueueFinished.h"
#include "services/OnboardingCompleted.h"
#include "services/OnboardingWaitForMarch.h"
#include "services/OpenOnboardingBuilding.h"
#include "services/PointAtControl.h"
#include "services/PressButton.h"
#include "services/PressButtonShowClean.h"
#include "services/PressDynamicButton.h"
#include "services/PressMonster.h"
#include "services/PressResearchCategory.h"
#include "services/QueueType.h"
#include "services/SkipOnboarding.h"
#include "services/UIOnboarding.h"
#include "services/UIOnboardingAdviserName.h"
#include "services/UIOnboardingHolder.h"
#include "ui/SceneBuilding.h"
#include "ui/ScriptTerms.h"
#include "ui/UIComponents.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModals.h"
#include "ui/UIQueue.h"
#include "ui/UIQueueTimer.h"
#include "ui/UIScripts.h"
#include "ui/UIWindows.h"

#include <string>
#include <utility>

namespace zolt {

using engine::GameObject;

namespace {

// Shows or hides an object (the owner when none is named); finishes.
class SetObjectActive : public engine::FsmAction {
public:
    SetObjectActive(GameObject* target, bool active) : target_(target), active_(active) {}

protected:
    void OnEnter() override {
        Finish();
        GameObject* target = target_ ? target_.get() : &Owner();
        if (target) target->SetActive(active_);
    }

private:
    engine::Ref<GameObject> target_;
    bool active_;
};

// Points the empty-tile step at the first empty rural tile's button: the city changes as it grows.
// The city is centred on it first, so that the player sees the tile to tap.
class PickEmptyTile : public engine::FsmAction {
public:
    // Actions of the same state, entered after this one.
    CenterOnChild* centre = nullptr;
    GetEmptyTile* step = nullptr;

protected:
    void OnEnter() override {
        Finish();
        GameObject* tile = cityview::FindEmptyTile("Rural");
        UICityTile* view = tile ? tile->GetComponentInChildren<UICityTile>() : nullptr;
        if (centre) centre->gameobj = tile;
        if (step) step->tileButton = view ? view->uiButton : nullptr;
    }
};

// Finishes once no request holds the interface blocked and no window work of a push waits in
// the hub's queue: what the last reply and pushes do to the windows is done.
class WaitForTheCityToSettle : public engine::FsmAction {
protected:
    void OnEnter() override { OnUpdate(); }
    void OnUpdate() override {
        if (!GameManager::isUIBlocked && GameManager::TaskQueue().Count() == 0) Finish();
    }
};

// Remembers that the onboarding's monster was attacked, so a later run skips the training.
class MarkMonsterAttacked : public engine::FsmAction {
protected:
    void OnEnter() override {
        Finish();
        engine::Preferences::SetInt(OnBoardingCheckIfHasTroops::kMonsterAttackedKey, 1);
    }
};

// Above the windows and the modals, below the full-screen blocker: a tutorial's pointer and
// blockers take the taps the step does not allow.
constexpr int kTutorialDepth = 40;

// An inactive tutorial object with its machine, its controller and the skip area.
engine::Fsm& Tutorial(GameObject& holder, std::string_view name) {
    GameObject& object = GameObject::Create(std::string(name), &holder);
    object.SetActive(false);
    object.AddComponent<engine::widgets::Panel>()->SetDepth(kTutorialDepth);
    auto* fsm = object.AddComponent<engine::Fsm>();
    object.AddComponent<UIOnboarding>()->fsm = fsm;
    GameObject& skip = GameObject::Create("Skip Onboarding", &object);
    skip.AddComponent<SkipOnboarding>();
    return *fsm;
}

// Completes the tutorial and hides its object.
void CompletionState(engine::Fsm& fsm) {
    engine::FsmState& done = fsm.AddState("Completed");
    done.AddAction<OnboardingCompleted>();
    done.AddAction<SetObjectActive>(nullptr, false);
}

// A state that logs its onboarding step first.
engine::FsmState& MainStep(engine::Fsm& fsm, const char* name, std::int32_t number) {
    engine::FsmState& state = fsm.AddState(name);
    state.AddAction<GA_Onboarding>(name, number);
    return state;
}

template <typename A>
A& Press(engine::FsmState& state, GameObject* target, const char* event, const char* next) {
    A& press = state.AddAction<A>();
    press.gameobj = target;
    press.buttonPressed = event;
    state.AddTransition(event, next);
    return press;
}

GameObject* ObjectOf(const engine::Component* component) {
    return component ? &component->gameObject() : nullptr;
}

GameObject* Shown(GameObject* object) {
    return object && object->activeInHierarchy() ? object : nullptr;
}

GameManager* Hub() {
    return GameManager::Instance();
}

const std::string kFinished(engine::Fsm::kFinished);

using Target = std::function<GameObject*()>;

// The step's line and its pointer on the control `target` finds (the state's last action, so
// that the actions before it are entered first).
void Point(engine::FsmState& state, const StepOverlay& overlay, std::string term, Target target,
           bool block = true) {
    state.AddAction<PointAtControl>(overlay, std::move(term), std::move(target), block);
}

Target Fixed(GameObject* control) {
    engine::Ref<GameObject> held(control);
    return [held] { return held.get(); };
}

// The bar's free button while it shows, else the bar itself (a batch that only runs out).
Target BarOf(const OnboardingCheckQueueFinished& queue) {
    return [&queue]() -> GameObject* {
        if (!queue.timer) return nullptr;
        if (queue.timer->freeSpeedUpButton)
            if (GameObject* free = Shown(&queue.timer->freeSpeedUpButton->gameObject()))
                return free;
        return &queue.timer->gameObject();
    };
}

// Where the building check leads: no such building, one going up, one that stands.
struct BuildingBranches {
    const char* none;
    const char* goingUp;
    const char* stands;
};

void BuildingCheck(engine::FsmState& state, std::int32_t type, BuildingBranches to) {
    auto& check = state.AddAction<OnboardingCheckBuildingConstructed>();
    check.typeBuilding = type;
    check.GoToNextStep = "none";
    check.GoToBuildStep = "going up";
    check.SkipBuildingSteps = "stands";
    state.AddTransition("none", to.none);
    state.AddTransition("going up", to.goingUp);
    state.AddTransition("stands", to.stands);
}

// On the map, whichever of the march's controls is up: a question the start raises, the troop
// selection's start, the monster window's attack.
GameObject* MarchControl() {
    GameManager* hub = Hub();
    if (!hub) return nullptr;
    if (UIModals* modals = hub->uiModals) {
        UIGeneralModalWithConfirmation* ask = modals->generalModalWithConfirmation.get();
        if (GameObject* ok = ask && ask->okButton ? Shown(&ask->okButton->gameObject()) : nullptr)
            return ok;
    }
    UISelectMarchTroops* troops =
        hub->uiScripts ? hub->uiScripts->uiSelectMarchTroops.get() : nullptr;
    if (GameObject* start = troops && troops->display.startMarchButton
                                ? Shown(&troops->display.startMarchButton->gameObject())
                                : nullptr)
        return start;
    engine::widgets::Panel* window =
        hub->uiModals ? hub->uiModals->monsterTileDetails.get() : nullptr;
    return window ? Shown(window->gameObject().Find("Window/Buttons/Attack")) : nullptr;
}

// The main tutorial: the adviser's welcome; a farm built on an empty rural tile and finished with
// the free speed-up; infantry trained in the barracks, the batch followed to its end; the world
// map, its cells loaded, the onboarding's monster found and attacked and the march followed. A
// farm that stands, troops at hand, no barracks or no monster skip their part. Each step with a
// control to press shows its line, points at the control and blocks the rest of the screen.
void MainTutorial(GameManager& hub, GameObject& holder, UIOnboardingHolder& onboarding) {
    engine::Fsm& fsm = Tutorial(holder, UIOnboarding::kMainTitle);
    GameObject& owner = fsm.gameObject();
    // The welcome: the adviser's line and the button to go on, hidden once it is pressed.
    GameObject& panel = GameObject::Create("Welcome Panel", &owner);
    panel.SetActive(false);
    GameObject& adviser = GameObject::Create("Adviser Line", &panel);
    adviser.transform().SetLocalPosition({0, 60, 0});
    auto& line = WidgetOn<engine::widgets::Label>(adviser, 600, 120, 50);
    adviser.AddComponent<UIOnboardingAdviserName>()->label = &line;
    GameObject& next = GameObject::Create("Continue", &panel);
    next.transform().SetLocalPosition({0, -80, 0});
    WidgetOn<engine::widgets::Sprite>(next, 240, 80, 51).SetSpriteName("btn_green");
    next.AddComponent<engine::widgets::BoxCollider>();
    next.AddComponent<engine::widgets::Button>();
    GameObject& caption = GameObject::Create("Label", &next);
    WidgetOn<engine::widgets::Label>(caption, 220, 60, 52);
    caption.AddComponent<engine::widgets::Localize>()->SetTerm(std::string(ScriptTerms::Continue));
    GameObject& trainPanel = GameObject::Create("Train Panel", &owner);
    trainPanel.SetActive(false);
    const StepOverlay overlay = StepOverlay::Build(owner);

    UIScripts& scripts = *hub.uiScripts;
    UIComponents* components = hub.uiComponents;
    UIConstructBuilding* construct = scripts.uiConstructBuilding.get();
    GameObject* farmEntry =
        construct && construct->ruralBuildings.gridHolder
            ? construct->ruralBuildings.gridHolder->Find(
                  BuildingsTypes::stringId[static_cast<std::size_t>(BuildingsTypes::FARM)])
            : nullptr;
    UIBuildingRequirements* requirements = scripts.uiBuildingRequirements.get();
    GameObject* buildButton =
        requirements ? ObjectOf(requirements->header.buildButton.get()) : nullptr;
    UIBarracksWindow* barracks = scripts.uiBarracks.get();
    GameObject* troopListing = barracks ? ObjectOf(barracks->grid.get()) : nullptr;
    UITrainTroopsMenu* trainMenu = barracks ? barracks->trainTroopsMenu.get() : nullptr;
    GameObject* trainButton = trainMenu ? ObjectOf(trainMenu->troops.trainButton.get()) : nullptr;
    GameObject* bars = scripts.uiQueue ? scripts.uiQueue->queueDisplayTransform.get() : nullptr;
    GameObject* switchView = components ? components->switchViewButton.get() : nullptr;

    engine::FsmState& welcome = MainStep(fsm, "Welcome", 1);
    welcome.AddAction<SetObjectActive>(&panel, true);
    Press<PressButton>(welcome, &next, "next", "Farm Check").deactivateStateOnPress = &panel;
    Point(welcome, overlay, "OnboardingStep1Text1", Fixed(&next));

    BuildingCheck(MainStep(fsm, "Farm Check", 2), BuildingsTypes::FARM,
                  {"Empty Tile", "Farm Timer", "Troops Check"});

    // The pick comes first: actions are entered in their order in the state.
    engine::FsmState& empty = MainStep(fsm, "Empty Tile", 3);
    auto& pick = empty.AddAction<PickEmptyTile>();
    pick.centre = &empty.AddAction<CenterOnChild>();
    pick.step = &empty.AddAction<GetEmptyTile>();
    pick.step->buttonPressed = "tapped";
    empty.AddTransition("tapped", "Farm Entry");
    Point(empty, overlay, "OnboardingBStep6Text1", [step = pick.step]() -> GameObject* {
        return step->tileButton ? &step->tileButton->gameObject() : nullptr;
    });

    engine::FsmState& entry = MainStep(fsm, "Farm Entry", 4);
    Press<PressButton>(entry, farmEntry, "chosen", "Build Button");
    Point(entry, overlay, "OnboardingStep2Text1", Fixed(farmEntry));
    // Taken at once and back to the city: the timer bar comes with the reply, in the next state.
    engine::FsmState& build = MainStep(fsm, "Build Button", 5);
    Press<PressButtonShowClean>(build, buildButton, "build", "Farm Timer").showClean = true;
    Point(build, overlay, "OnboardingBStep10Text1", Fixed(buildButton));

    // A queue bar waited for: its free speed-up pressed, or its end. After the press the step
    // that follows waits for the bar to go and for the request's reply to have closed the
    // windows, so that the next part starts on the city as it will stay.
    const auto queueStep = [&fsm, bars, &overlay](const char* name, std::int32_t number,
                                                  const char* term, const char* then) {
        engine::FsmState& state = MainStep(fsm, name, number);
        const std::string done = std::string(name) + " Done";
        auto& queue = state.AddAction<OnboardingCheckQueueFinished>();
        queue.type = QueueType::SpeedUp;
        queue.progressBarContainer = bars;
        queue.timerButtonPressed = "freed";
        state.AddTransition("freed", done);
        state.AddTransition(kFinished, then);
        Point(state, overlay, term, BarOf(queue));
        engine::FsmState& after = fsm.AddState(done);
        auto& gone = after.AddAction<OnboardingCheckQueueFinished>();
        gone.progressBarContainer = bars;
        after.AddAction<WaitForTheCityToSettle>();
        after.AddTransition(kFinished, then);
    };
    queueStep("Farm Timer", 6, "OnboardingBStep13Text1", "Troops Check");

    engine::FsmState& troops = MainStep(fsm, "Troops Check", 7);
    auto& count = troops.AddAction<OnBoardingCheckIfHasTroops>();
    count.troopTier = 1;
    count.troopType = 1;
    count.troopsNeeded = 10;
    count.GoToNextStep = "train";
    count.GoToFreeStep = "training";
    count.SkipTrainingSteps = "trained";
    troops.AddTransition("train", "Barracks Check");
    troops.AddTransition("training", "Train Timer");
    troops.AddTransition("trained", "World Map");

    // Training needs a barracks that stands: a city without one (or with one still going up)
    // leaves the training steps out.
    BuildingCheck(fsm.AddState("Barracks Check"), BuildingsTypes::BARRACKS,
                  {"World Map", "World Map", "Barracks"});

    engine::FsmState& open = MainStep(fsm, "Barracks", 8);
    open.AddAction<SetObjectActive>(&trainPanel, true);
    open.AddAction<OpenOnboardingBuilding>().onboardingTrain = &trainPanel;
    open.AddAction<SetObjectActive>(&trainPanel, false);
    open.AddTransition(kFinished, "Troop Row");

    engine::FsmState& row = MainStep(fsm, "Troop Row", 9);
    auto& troop = row.AddAction<GetTroopButton>();
    troop.troopListing = troopListing;
    troop.buttonPressed = "row";
    row.AddTransition("row", "Train Button");
    Point(row, overlay, "OnboardingStep6Text1", [&troop]() -> GameObject* {
        return troop.troopButton ? &troop.troopButton->gameObject() : nullptr;
    });
    engine::FsmState& train = MainStep(fsm, "Train Button", 10);
    Press<PressButtonShowClean>(train, trainButton, "train", "Train Timer").showClean = true;
    Point(train, overlay, "OnboardingStep7Text1", Fixed(trainButton));
    queueStep("Train Timer", 11, "OnboardingBStep15Text1", "World Map");

    engine::FsmState& map = MainStep(fsm, "World Map", 12);
    Press<PressButton>(map, switchView, "map", "Map Cells");
    Point(map, overlay, "OnboardingBStep20Text1", Fixed(switchView));
    engine::FsmState& cells = MainStep(fsm, "Map Cells", 13);
    cells.AddAction<OnBoardingWaitForMap>();
    cells.AddTransition(kFinished, "Monster");
    // The map's cells come in: the line stays up, nothing to press yet.
    Point(cells, overlay, "OnboardingBStep20Text1", {});
    engine::FsmState& monster = MainStep(fsm, "Monster", 14);
    auto& centre = monster.AddAction<CenterOnMonster>();
    centre.CenterFinished = "found";
    centre.GoToStep20 = "none";
    monster.AddTransition("found", "Attack");
    monster.AddTransition("none", "Completed");
    // The monster is tapped on the map, whose touches do not go through the interface's
    // blockers: the step shows its line and arrow only.
    engine::FsmState& attack = MainStep(fsm, "Attack", 15);
    attack.AddAction<PressMonster>().buttonPressed = "attack";
    attack.AddTransition("attack", "March");
    Point(
        attack, overlay, "OnboardingBStep21Text1",
        [] {
            const engine::Ref<WorldTile>& tile = Game::Instance().ClosestLowLevelMonster;
            return tile ? &tile->gameObject() : nullptr;
        },
        false);
    engine::FsmState& march = MainStep(fsm, "March", 16);
    march.AddAction<MarkMonsterAttacked>();
    march.AddAction<OnboardingWaitForMarch>();
    march.AddTransition(kFinished, "Completed");
    Point(march, overlay, "OnboardingStep12Text1", &MarchControl);
    CompletionState(fsm);
    onboarding.onboardingTutorial = &owner;
}

// The pointer's arrow of a step tutorial, hidden until a step points it.
GameObject& Arrow(GameObject& owner) {
    GameObject& arrow = GameObject::Create("Arrow", &owner);
    WidgetOn<engine::widgets::Sprite>(arrow, 80, 120, 60).SetSpriteName("arrow_up");
    arrow.SetActive(false);
    return arrow;
}

// A step tutorial: the building's window opened, then (research) the guide's category tab, then
// the guide's entry pointed at in its list; a press on it completes the tutorial. Each step
// shows its line; the list's own arrow points.
GameObject& StepTutorial(GameManager& hub, GameObject& holder, std::string_view name) {
    const bool training = name == UIOnboarding::kTrainTitle;
    engine::Fsm& fsm = Tutorial(holder, name);
    GameObject& owner = fsm.gameObject();
    GameObject& panel = GameObject::Create(training ? "Train Panel" : "Research Panel", &owner);
    panel.SetActive(false);
    GameObject& arrow = Arrow(owner);
    const StepOverlay overlay = StepOverlay::Build(owner);

    engine::FsmState& first = fsm.AddState("First Step");
    first.AddAction<GA_Tutorial>(std::string(name), 1);
    first.AddAction<SetObjectActive>(&panel, true);
    auto& open = first.AddAction<OpenOnboardingBuilding>();
    (training ? open.onboardingTrain : open.onboardingResearch) = &panel;
    first.AddTransition(kFinished, training ? "Entry" : "Category");

    UIScripts& scripts = *hub.uiScripts;
    if (!training) {
        engine::FsmState& tab = fsm.AddState("Category");
        tab.AddAction<GA_Tutorial>(std::string(name), 2);
        auto& category = tab.AddAction<PressResearchCategory>();
        UIBuildingDetails* details = scripts.uiBuildingDetails.get();
        category.parent = details ? details->contentType.university.get() : nullptr;
        category.arrow = &arrow;
        category.buttonPressed = "pressed";
        tab.AddTransition("pressed", "Entry");
        Point(tab, overlay, "OnboardingResearchStep2Description", {});
    }
    engine::FsmState& entry = fsm.AddState("Entry");
    entry.AddAction<GA_Tutorial>(std::string(name), training ? 2 : 3);
    auto& locate = entry.AddAction<LocateChild>();
    if (training) {
        UIBarracksWindow* barracks = scripts.uiBarracks.get();
        locate.parent = barracks ? ObjectOf(barracks->troopScrollView.get()) : nullptr;
    } else {
        UIResearchTrees* trees = scripts.uiResearchTrees.get();
        locate.parent = trees ? trees->content.get() : nullptr;
    }
    locate.arrow = &arrow;
    locate.deactivateStateOnPress = &panel;
    locate.buttonPressed = "pressed";
    entry.AddTransition("pressed", "Completed");
    Point(entry, overlay,
          training ? "OnboardingTrainStep1Description" : "OnboardingResearchStep3Description", {});
    CompletionState(fsm);
    return owner;
}

// The control a guide's tile is tapped by: the first button among its children.
GameObject* TileControl(const UIQuestGuide& guide) {
    GameObject* tile = guide.targetTile.get();
    if (!tile) return nullptr;
    for (std::size_t i = 0; i < tile->childCount(); ++i)
        if (auto* button = tile->GetChild(i)->GetComponentInChildren<engine::widgets::Button>())
            return &button->gameObject();
    return nullptr;
}

// Shows the training or research tutorial after its guide's tile was tapped, when the server
// offers it and it was not completed on this device (`started`); else goes on (`skipped`).
class StartGuideTutorial : public engine::FsmAction {
public:
    StartGuideTutorial(engine::Ref<UIOnboardingHolder> holder, bool training)
        : holder_(std::move(holder)), training_(training) {}

protected:
    void OnEnter() override {
        Finish();
        GameObject* tutorial =
            holder_ ? (training_ ? holder_->train : holder_->research).get() : nullptr;
        const bool offered = training_ ? GameManager::isOnboardingTrainAvailable
                                       : GameManager::isOnboardingResearchAvailable;
        const std::string_view key =
            training_ ? UIOnboarding::kTrainCompletedKey : UIOnboarding::kResearchCompletedKey;
        if (!tutorial || !offered || engine::Preferences::HasKey(key)) return SendEvent("skipped");
        tutorial->SetActive(true);
        SendEvent("started");
    }

private:
    engine::Ref<UIOnboardingHolder> holder_;
    bool training_;
};

// Finishes once the object is hidden (a tutorial that ended or was skipped).
class WaitUntilHidden : public engine::FsmAction {
public:
    explicit WaitUntilHidden(engine::Ref<GameObject> object) : object_(std::move(object)) {}

protected:
    void OnEnter() override { OnUpdate(); }
    void OnUpdate() override {
        if (!object_ || !object_->activeSelf()) Finish();
    }

private:
    engine::Ref<GameObject> object_;
};

// The guide's end: it closes, and the city scrolls again.
class EndGuide : public engine::FsmAction {
public:
    explicit EndGuide(engine::Ref<UIQuestGuide> guide) : guide_(std::move(guide)) {}

protected:
    void OnEnter() override {
        Finish();
        if (!guide_) return;
        UIOnboardingHolder* holder =
            Hub() && Hub()->uiScripts ? Hub()->uiScripts->uiOnboardingHolder.get() : nullptr;
        if (holder && holder->currentGuide == guide_)
            holder->CloseCurrentGuide();
        else
            guide_->CloseGuide();
    }

private:
    engine::Ref<UIQuestGuide> guide_;
};

// The five quest guides, hidden until a quest's guide points one at a tile. Each points at its
// tile's control and blocks the rest of the screen: a tap on the control ends the guide (the
// training and research guides first show their tutorial, when it is offered and not done), a
// tap anywhere else closes it.
void BuildQuestGuides(UIOnboardingHolder& holder) {
    using Type = UIQuestGuide::GuideType;
    engine::Ref<UIOnboardingHolder> held(&holder);
    const auto guide = [&holder, held](const char* name, Type type) {
        GameObject& object = GameObject::Create(name, &holder.gameObject());
        object.SetActive(false);
        object.AddComponent<engine::widgets::Panel>()->SetDepth(kTutorialDepth);
        auto* made = object.AddComponent<UIQuestGuide>();
        made->guideType = type;
        auto* fsm = object.AddComponent<engine::Fsm>();
        made->fsm = fsm;
        const StepOverlay overlay = StepOverlay::Build(object, [held] {
            if (held) held->CloseCurrentGuide();
        });
        // The close area: a tap on an empty spot, off the guide's control.
        overlay.blockers[0]->gameObject().SetName("Close Area");
        const engine::Ref<UIQuestGuide> self(made);
        engine::FsmState& point = fsm->AddState("Point");
        auto& press = point.AddAction<PressDynamicButton>();
        press.buttonPressed = "tapped";
        Point(point, overlay, {},
              [self]() -> GameObject* { return self ? TileControl(*self) : nullptr; });
        const bool training = type == Type::Train;
        if (training || type == Type::Research) {
            point.AddTransition("tapped", "Tutorial Check");
            engine::FsmState& check = fsm->AddState("Tutorial Check");
            check.AddAction<StartGuideTutorial>(held, training);
            check.AddTransition("started", "Tutorial");
            check.AddTransition("skipped", "Done");
            engine::FsmState& tutorial = fsm->AddState("Tutorial");
            tutorial.AddAction<WaitUntilHidden>(training ? holder.train : holder.research);
            tutorial.AddTransition(kFinished, "Done");
        } else {
            point.AddTransition("tapped", "Done");
        }
        fsm->AddState("Done").AddAction<EndGuide>(self);
        return made;
    };
    holder.buildGuide = guide("Build Quest Guide", Type::Build);
    holder.upgradeGuide = guide("Upgrade Quest Guide", Type::Upgrade);
    holder.speedUpGuide = guide("Speed Up Quest Guide", Type::SpeedUp);
    holder.trainGuide = guide("Train Quest Guide", Type::Train);
    holder.researchGuide = guide("Research Quest Guide", Type::Research);
    CityHooks::SetQuestGuide = [held](std::int32_t type, GameObject& tile, std::int32_t building) {
        if (held) held->SetQuestGuide(type, tile, building);
    };
    QuestHooks::SetTrainQuestGuide = [held](std::int32_t type, GameObject& tile,
                                            const std::string& troop, std::int32_t tier) {
        if (held) held->SetQuestGuide(type, tile, troop, tier);
    };
    QuestHooks::SetResearchQuestGuide = [held](std::int32_t type, GameObject& tile,
                                               ResearchTypes::Type research) {
        if (held) held->SetQuestGuide(type, tile, research);
    };
}

}  // namespace

void OnboardingScene::Build(GameManager& hub) {
    GameObject* root = hub.uiComponents ? hub.uiComponents->uiRoot.get() : nullptr;
    if (!root || !hub.uiScripts) return;
    GameObject& holderObject = GameObject::Create("Onboarding", root);
    auto* holder = holderObject.AddComponent<UIOnboardingHolder>();
    MainTutorial(hub, holderObject, *holder);
    holder->train = &StepTutorial(hub, holderObject, UIOnboarding::kTrainTitle);
    holder->research = &StepTutorial(hub, holderObject, UIOnboarding::kResearchTitle);
    hub.uiScripts->uiOnboardingHolder = holder;
    engine::Ref<UIOnboardingHolder> held(holder);
    HubHooks::SelectMainOnboarding = [held] {
        if (held) held->SetCurrentOnboarding();
    };
    HubHooks::ActivateOnboarding = [held] {
        if (GameObject* tutorial = held ? held->curentOnboarding.get() : nullptr)
            tutorial->SetActive(true);
    };
    HubHooks::HideOnboardingAndGuides = [held] {
        if (held) held->EndAll();
    };
    HubHooks::CloseOnboarding = &SkipOnboarding::CloseOnboarding;
    BuildQuestGuides(*holder);
}

}  // namespace zolt
