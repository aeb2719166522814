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
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "data/BuildingsTypes.h"
#include "engine/Fsm.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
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
#include "services/PressButton.h"
#include "services/PressButtonShowClean.h"
#include "services/PressMonster.h"
#include "services/PressResearchCategory.h"
#include "services/QueueType.h"
#include "services/SkipOnboarding.h"
#include "services/UIOnboarding.h"
#include "services/UIOnboardingAdviserName.h"
#include "services/UIOnboardingHolder.h"
#include "ui/SceneBuilding.h"
#include "ui/UIComponents.h"
#include "ui/UIQueue.h"
#include "ui/UIQueueTimer.h"
#include "ui/UIScripts.h"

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

// An inactive tutorial object with its machine, its controller and the skip area.
engine::Fsm& Tutorial(GameObject& holder, std::string_view name) {
    GameObject& object = GameObject::Create(std::string(name), &holder);
    object.SetActive(false);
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

const std::string kFinished(engine::Fsm::kFinished);

// The main tutorial: the adviser's welcome; a farm built on an empty rural tile and finished with
// the free speed-up; infantry trained in the barracks, the batch followed to its end; the world
// map, its cells loaded, the onboarding's monster found and attacked and the march followed. A
// farm that stands, troops at hand or no monster skip their part.
void MainTutorial(GameManager& hub, GameObject& holder, UIOnboardingHolder& onboarding) {
    engine::Fsm& fsm = Tutorial(holder, UIOnboarding::kMainTitle);
    GameObject& owner = fsm.gameObject();
    // The welcome: the adviser's line and the button to go on, hidden once it is pressed.
    GameObject& panel = GameObject::Create("Welcome Panel", &owner);
    panel.SetActive(false);
    GameObject& adviser = GameObject::Create("Adviser Line", &panel);
    auto& line = WidgetOn<engine::widgets::Label>(adviser, 600, 120, 50);
    adviser.AddComponent<UIOnboardingAdviserName>()->label = &line;
    GameObject& next = GameObject::Create("Continue", &panel);
    WidgetOn<engine::widgets::Widget>(next, 240, 80, 51);
    next.AddComponent<engine::widgets::BoxCollider>();
    next.AddComponent<engine::widgets::Button>();
    GameObject& trainPanel = GameObject::Create("Train Panel", &owner);
    trainPanel.SetActive(false);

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

    engine::FsmState& farm = MainStep(fsm, "Farm Check", 2);
    auto& check = farm.AddAction<OnboardingCheckBuildingConstructed>();
    check.typeBuilding = BuildingsTypes::FARM;
    check.GoToNextStep = "build";
    check.GoToBuildStep = "building";
    check.SkipBuildingSteps = "built";
    farm.AddTransition("build", "Empty Tile");
    farm.AddTransition("building", "Farm Timer");
    farm.AddTransition("built", "Troops Check");

    // The pick comes first: actions are entered in their order in the state.
    engine::FsmState& empty = MainStep(fsm, "Empty Tile", 3);
    auto& pick = empty.AddAction<PickEmptyTile>();
    pick.centre = &empty.AddAction<CenterOnChild>();
    pick.step = &empty.AddAction<GetEmptyTile>();
    pick.step->buttonPressed = "tapped";
    empty.AddTransition("tapped", "Farm Entry");

    Press<PressButton>(MainStep(fsm, "Farm Entry", 4), farmEntry, "chosen", "Build Button");
    // Taken at once and back to the city: the timer bar comes with the reply, in the next state.
    Press<PressButtonShowClean>(MainStep(fsm, "Build Button", 5), buildButton, "build",
                                "Farm Timer")
        .showClean = true;

    // A queue bar waited for: its free speed-up pressed, or its end. After the press the step
    // that follows waits for the bar to go and for the request's reply to have closed the
    // windows, so that the next part starts on the city as it will stay.
    const auto queueStep = [&fsm, bars](const char* name, std::int32_t number, const char* then) {
        engine::FsmState& state = MainStep(fsm, name, number);
        const std::string done = std::string(name) + " Done";
        auto& queue = state.AddAction<OnboardingCheckQueueFinished>();
        queue.type = QueueType::SpeedUp;
        queue.progressBarContainer = bars;
        queue.timerButtonPressed = "freed";
        state.AddTransition("freed", done);
        state.AddTransition(kFinished, then);
        engine::FsmState& after = fsm.AddState(done);
        auto& gone = after.AddAction<OnboardingCheckQueueFinished>();
        gone.progressBarContainer = bars;
        after.AddAction<WaitForTheCityToSettle>();
        after.AddTransition(kFinished, then);
    };
    queueStep("Farm Timer", 6, "Troops Check");

    engine::FsmState& troops = MainStep(fsm, "Troops Check", 7);
    auto& count = troops.AddAction<OnBoardingCheckIfHasTroops>();
    count.troopTier = 1;
    count.troopType = 1;
    count.troopsNeeded = 10;
    count.GoToNextStep = "train";
    count.GoToFreeStep = "training";
    count.SkipTrainingSteps = "trained";
    troops.AddTransition("train", "Barracks");
    troops.AddTransition("training", "Train Timer");
    troops.AddTransition("trained", "World Map");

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
    Press<PressButtonShowClean>(MainStep(fsm, "Train Button", 10), trainButton, "train",
                                "Train Timer")
        .showClean = true;
    queueStep("Train Timer", 11, "World Map");

    Press<PressButton>(MainStep(fsm, "World Map", 12), switchView, "map", "Map Cells");
    engine::FsmState& cells = MainStep(fsm, "Map Cells", 13);
    cells.AddAction<OnBoardingWaitForMap>();
    cells.AddTransition(kFinished, "Monster");
    engine::FsmState& monster = MainStep(fsm, "Monster", 14);
    auto& centre = monster.AddAction<CenterOnMonster>();
    centre.CenterFinished = "found";
    centre.GoToStep20 = "none";
    monster.AddTransition("found", "Attack");
    monster.AddTransition("none", "Completed");
    engine::FsmState& attack = MainStep(fsm, "Attack", 15);
    attack.AddAction<PressMonster>().buttonPressed = "attack";
    attack.AddTransition("attack", "March");
    engine::FsmState& march = MainStep(fsm, "March", 16);
    march.AddAction<MarkMonsterAttacked>();
    march.AddAction<OnboardingWaitForMarch>();
    march.AddTransition(kFinished, "Completed");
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
// the guide's entry pointed at in its list; a press on it completes the tutorial.
GameObject& StepTutorial(GameManager& hub, GameObject& holder, std::string_view name) {
    const bool training = name == UIOnboarding::kTrainTitle;
    engine::Fsm& fsm = Tutorial(holder, name);
    GameObject& owner = fsm.gameObject();
    GameObject& panel = GameObject::Create(training ? "Train Panel" : "Research Panel", &owner);
    panel.SetActive(false);
    GameObject& arrow = Arrow(owner);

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
    CompletionState(fsm);
    return owner;
}

// The five quest guides, hidden until a quest's guide points one at a tile.
void BuildQuestGuides(UIOnboardingHolder& holder) {
    using Type = UIQuestGuide::GuideType;
    engine::Ref<UIOnboardingHolder> held(&holder);
    const auto guide = [&holder, held](const char* name, Type type) {
        GameObject& object = GameObject::Create(name, &holder.gameObject());
        object.SetActive(false);
        auto* made = object.AddComponent<UIQuestGuide>();
        made->guideType = type;
        // The close area: a tap anywhere outside the guide's pointer.
        GameObject& area = GameObject::Create("Close Area", &object);
        WidgetOn<engine::widgets::Widget>(area, 1280, 720, 1);
        area.AddComponent<engine::widgets::BoxCollider>();
        area.AddComponent<engine::widgets::Button>()->onClick.Add([held] {
            if (held) held->CloseCurrentGuide();
        });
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
        if (held) held->HideCurrent();
    };
    HubHooks::CloseOnboarding = &SkipOnboarding::CloseOnboarding;
    BuildQuestGuides(*holder);
}

}  // namespace zolt
