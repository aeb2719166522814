#include "services/OnboardingScene.h"

#include "city/CityHooks.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "engine/Fsm.h"
#include "engine/GameObject.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "quests/QuestHooks.h"
#include "quests/UIQuestGuide.h"
#include "services/GA_Onboarding.h"
#include "services/GA_Tutorial.h"
#include "services/OnboardingCompleted.h"
#include "services/SkipOnboarding.h"
#include "services/UIOnboarding.h"
#include "services/UIOnboardingAdviserName.h"
#include "services/UIOnboardingHolder.h"
#include "ui/SceneBuilding.h"
#include "ui/UIComponents.h"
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

// Waits for a click of a button, then sends its event; never finishes by itself.
class WaitForPress : public engine::FsmAction {
public:
    WaitForPress(engine::widgets::Button& button, std::string event)
        : button_(&button), event_(std::move(event)) {}

protected:
    void OnEnter() override {
        if (!button_) return;
        listener_ = button_->onClick.Add([this] {
            Unhook();
            SendEvent(event_);
        });
        hooked_ = true;
    }
    void OnExit() override { Unhook(); }

private:
    void Unhook() {
        if (hooked_ && button_) button_->onClick.Remove(listener_);
        hooked_ = false;
    }

    engine::Ref<engine::widgets::Button> button_;
    std::string event_;
    engine::widgets::CallbackId listener_ = 0;
    bool hooked_ = false;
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

void MainTutorial(GameObject& holder, UIOnboardingHolder& onboarding) {
    engine::Fsm& fsm = Tutorial(holder, UIOnboarding::kMainTitle);
    GameObject& owner = fsm.gameObject();
    GameObject& adviser = GameObject::Create("Adviser Line", &owner);
    adviser.SetActive(false);
    auto& line = WidgetOn<engine::widgets::Label>(adviser, 600, 120, 50);
    adviser.AddComponent<UIOnboardingAdviserName>()->label = &line;
    GameObject& next = GameObject::Create("Continue", &owner);
    WidgetOn<engine::widgets::Widget>(next, 240, 80, 51);
    next.AddComponent<engine::widgets::BoxCollider>();
    auto* button = next.AddComponent<engine::widgets::Button>();

    engine::FsmState& first = fsm.AddState("Welcome");
    first.AddAction<GA_Onboarding>("Welcome", 1);
    first.AddAction<SetObjectActive>(&adviser, true);
    first.AddAction<WaitForPress>(*button, "next");
    first.AddTransition("next", "Completed");
    CompletionState(fsm);
    onboarding.onboardingTutorial = &owner;
}

GameObject& StepTutorial(GameObject& holder, std::string_view name) {
    engine::Fsm& fsm = Tutorial(holder, name);
    engine::FsmState& first = fsm.AddState("First Step");
    first.AddAction<GA_Tutorial>(std::string(name), 1);
    first.AddTransition(std::string(engine::Fsm::kFinished), "Completed");
    CompletionState(fsm);
    return fsm.gameObject();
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
    MainTutorial(holderObject, *holder);
    holder->train = &StepTutorial(holderObject, UIOnboarding::kTrainTitle);
    holder->research = &StepTutorial(holderObject, UIOnboarding::kResearchTitle);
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
