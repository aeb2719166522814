// `UIOnboardingHolder`: the holder of the onboarding tutorials and quest guides of the game
// scene (the hub's `uiScripts.uiOnboardingHolder`): the main, training and research tutorials'
// objects. `curentOnboarding` is the tutorial that the start-up shows, and `SetCurrentOnboarding`
// makes the main tutorial (`onboardingTutorial`) the current one.
// While the current tutorial's object is shown the back key is ignored: the holder answers the
// window stack's question (`UIHooks::OnboardingState`) from the time it wakes until it is
// destroyed.
//
// The quest guides, one per kind of task: `SetQuestGuide` picks the guide of the kind given,
// makes it `currentGuide` and points it at the tile (a building guide for build, upgrade and
// speed-up; the train guide with a troop kind and tier; the research guide with a research).
// While the world map is the active view no building guide starts (the train and research
// guides start in any view); a guide made current hides the one before. `HideCurrent` hides the
// current tutorial and guide when shown, and the quest helper's highlight. A tap on a guide's
// close area (`CloseCurrentGuide`) lets the city scroll again and closes the current guide.
// Main thread only.
#pragma once

#include "data/ResearchTypes.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

#include <cstdint>
#include <string_view>

namespace zolt {

class UIQuestGuide;

class UIOnboardingHolder : public engine::Component {
public:
    engine::Ref<engine::GameObject> onboardingTutorial;
    engine::Ref<engine::GameObject> train;
    engine::Ref<engine::GameObject> research;
    engine::Ref<engine::GameObject> curentOnboarding;
    // Engine time when the game scene's holder woke: the step logs count from it.
    static inline double sceneLoadedTime = 0;

    engine::Ref<UIQuestGuide> buildGuide;
    engine::Ref<UIQuestGuide> upgradeGuide;
    engine::Ref<UIQuestGuide> speedUpGuide;
    engine::Ref<UIQuestGuide> trainGuide;
    engine::Ref<UIQuestGuide> researchGuide;
    engine::Ref<UIQuestGuide> currentGuide;

    void SetCurrentOnboarding();

    // Build 1, Upgrade 2 or SpeedUp 5 (other kinds do nothing).
    void SetQuestGuide(std::int32_t guideType, engine::GameObject& tile, std::int32_t buildingId);
    // The train guide, whatever the kind given.
    void SetQuestGuide(std::int32_t guideType, engine::GameObject& tile, std::string_view troopType,
                       std::int32_t tier);
    // The research guide, whatever the kind given.
    void SetQuestGuide(std::int32_t guideType, engine::GameObject& tile,
                       ResearchTypes::Type researchId);

    void HideCurrent();
    // Every tutorial and guide ended without completing (a log-out, a login as another account,
    // the pause): nothing of them runs or holds the back key and the quest reminder back, and the
    // next login's start decision alone decides what shows.
    void EndAll();
    // A tap on the current guide's close area: the city scrolls again, the guide closes.
    void CloseCurrentGuide();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The guide made current, unless the world map is the active view and the guide is one that
    // starts only outside it; null otherwise.
    UIQuestGuide* Pick(UIQuestGuide* guide, bool inAnyView);
};

}  // namespace zolt
