// The onboarding controller in the game scene: the start decision, showing, hiding and completing
// a tutorial, the triple-tap skip, the step logs, the guides and the adviser's line.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/User.h"
#include "engine/Fsm.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "quests/UIQuestGuide.h"
#include "services/GA_Onboarding.h"
#include "services/SkipOnboarding.h"
#include "services/UIOnboarding.h"
#include "services/UIOnboardingAdviserName.h"
#include "services/UIOnboardingHolder.h"
#include "services/support/OnboardingSceneFixture.h"
#include "session/RequestManager.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIHooks.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>

namespace zolt::test {
namespace {

using engine::GameObject;
using engine::Preferences;

// Each test puts the scene into a state, by loading, by activating a tutorial object or by
// tapping, steps frames so that its graph can run, and then reads the outcome. That outcome is
// spread over Preferences, static members of GameManager, UIOnboarding and SkipOnboarding, and the
// fixture's dailyRewards counter. These outlive a single table row, so the looping tests clear
// what they depend on between rows. With no server connected, a step report is recognised by the
// log line saying that its request was not sent.
class OnboardingTest : public OnboardingSceneTest {
protected:
    UIOnboardingHolder& Holder() { return *hub->uiScripts->uiOnboardingHolder; }
    GameObject& Main() { return *Holder().onboardingTutorial; }
    // The count covers the whole log so far, so callers take it before the action and compare the
    // difference.
    std::size_t Reports() const {
        return log.Count("Request to city.trackingHandler.onboarding not sent");
    }
    // The closing step gives a tutorial shown by the routine the frame in which its graph runs its
    // first state; the start test reads that step's traces afterwards.
    void FinishLoading() {
        GameManager::BlockUI();
        hub->FinishedLoadingGameRoutine();
        Step();
    }
    // The button stays down for one frame so that code polling the input sees the press. The
    // release gets no frame of its own, so the caller has to step on before the next tap.
    void Tap() {
        engine::Input::PressMouseButton(0);
        Step();
        engine::Input::ReleaseMouseButton(0);
    }
};

TEST_F(OnboardingTest, TheStartDecisionAfterTheCityLoaded) {
    struct Case {
        const char* name;
        int power;
        bool completedBefore;
        bool tutorial;
    };
    // The power limit lies between 37 and 38. The second row has power 10, low enough for the
    // tutorial, so the completion key alone decides it. The row that shows the tutorial has to
    // stay last, because the checks after the loop read what it leaves behind.
    const Case cases[] = {
        {"power 38, no completion key: the daily reward", 38, false, false},
        {"completed before: the daily reward", 10, true, false},
        {"power 37: the main tutorial", 37, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Main().SetActive(false);
        Preferences::DeleteAll();
        // The key of the train tutorial is enough: having completed it keeps the main tutorial
        // from starting, although the main one's own key is missing.
        if (c.completedBefore) Preferences::SetInt(UIOnboarding::kTrainCompletedKey, 1);
        dailyRewards = 0;
        GiveUser(42, c.power, 1);
        FinishLoading();
        // The holder selects the main tutorial in every row, even where the tutorial then stays
        // hidden.
        EXPECT_EQ(Holder().curentOnboarding.get(), &Main());
        EXPECT_EQ(Main().activeSelf(), c.tutorial);
        EXPECT_EQ(GameManager::isOnboardingActive, c.tutorial);
        EXPECT_EQ(dailyRewards, c.tutorial ? 0 : 1);
    }
    // The shown tutorial ran its first step: the counter moved from 0 to 1 and was reported.
    EXPECT_EQ(Preferences::GetInt(UIOnboarding::kStepKey, -1), 1);
    EXPECT_EQ(SkipOnboarding::stepNumber, 1);
    EXPECT_EQ(UIOnboarding::onboardingCompletedText, UIOnboarding::kMainCompletedKey);
}

TEST_F(OnboardingTest, ThreeQuickTapsSkipEveryTutorial) {
    struct Case {
        const char* name;
        double interval;
        bool skipped;
    };
    const Case cases[] = {
        {"0.4 s apart", 0.4, true},
        {"0.6 s apart", 0.6, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Preferences::DeleteAll();
        // The loading routine does not run here, so the holder is told directly to choose its
        // current tutorial.
        Holder().SetCurrentOnboarding();
        Main().SetActive(true);
        Step();
        // Taken after the step above, so the report of the tutorial's own first step stays out of
        // the difference.
        const std::size_t before = Reports();
        // One tap more than a skip needs: the fourth must not skip again, which would show as a
        // second report or a second daily reward.
        for (int tap = 0; tap < 4; ++tap) {
            Tap();
            // The tap has already used one frame of 1/30 s, so for 0.4 s the wait is about 0.367 s
            // and the presses land 0.4 s apart.
            RunFor(c.interval - 1.0 / 30);
        }
        EXPECT_EQ(!Main().activeSelf(), c.skipped);
        EXPECT_EQ(Preferences::HasKey(UIOnboarding::kMainCompletedKey), c.skipped);
        EXPECT_EQ(GameManager::isOnboardingActive, !c.skipped);
        // The skip's report (with the step of the graph's first step log).
        EXPECT_EQ(Reports() - before, c.skipped ? 1u : 0u);
        EXPECT_EQ(SkipOnboarding::stepNumber, 1);
        EXPECT_EQ(dailyRewards, c.skipped ? 1 : 0);
        // The slow row leaves the tutorial showing, so it is hidden here, after the checks that
        // need it.
        Main().SetActive(false);
        dailyRewards = 0;
    }
}

TEST_F(OnboardingTest, TheStepReportsCarryTheirNumbersAsDecimalText) {
    EXPECT_EQ(RequestManager::OnboardingStepBody(12, 3, true).Write(),
              R"({"onboardingType":"3", "onboardingStep":"12", "skip":"True"})");
    // 16777217 is 2^24 + 1, the first whole number a 32-bit float cannot hold; a detour through
    // float would print 16777216.
    EXPECT_EQ(RequestManager::OnboardingStepBody(16777217, 1, false).Write(),
              R"({"onboardingType":"1", "onboardingStep":"16777217", "skip":"False"})");
    EXPECT_EQ(RequestManager::TutorialStepBody(2, "Train").Write(),
              R"({"type":"Train", "step":"2"})");
    // A missing type keeps its member and is written as a bare null, not as the text "null".
    EXPECT_EQ(RequestManager::TutorialStepBody(2, std::nullopt).Write(),
              R"({"type":null, "step":"2"})");
}

TEST_F(OnboardingTest, AStepLogCountsOnlyAboveTheStoredStepOrAtZero) {
    struct Case {
        const char* name;
        int stored;  // -1: no key
        int step;
        bool reported;
        int storedAfter;
    };
    const Case cases[] = {
        {"5 after 7: not again", 7, 5, false, 7},
        {"8 after 7", 7, 8, true, 8},
        {"0 resets", 7, 0, true, 0},
        {"no key yet", -1, 1, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Preferences::DeleteAll();
        if (c.stored >= 0) Preferences::SetInt(UIOnboarding::kStepKey, c.stored);
        GameObject& object = MakeObject("Step Graph");
        // Built while inactive, so the graph cannot start before its state and action exist;
        // activating it below starts the run.
        object.SetActive(false);
        auto* fsm = object.AddComponent<engine::Fsm>();
        // This local hides the fixture's log inside the loop; Reports() still counts in the
        // fixture's.
        auto& log = fsm->AddState("Step").AddAction<GA_Onboarding>("Step", c.step);
        const std::size_t before = Reports();
        object.SetActive(true);
        Step();
        // The action finishes even when it reports nothing, so a repeated step does not hold up
        // its graph.
        EXPECT_TRUE(log.finished());
        EXPECT_EQ(Reports() - before, c.reported ? 1u : 0u);
        EXPECT_EQ(Preferences::GetInt(UIOnboarding::kStepKey, -1), c.storedAfter);
        // The static number follows the step that ran, not the stored one: in the first row it is
        // 5 while the preference stays 7.
        EXPECT_EQ(SkipOnboarding::stepNumber, c.step);
        engine::Object::DestroyImmediate(&object);
    }
}

TEST_F(OnboardingTest, CompletionWritesTheKeyOfTheTutorialShownLast) {
    struct Case {
        const char* name;
        std::string_view key;
        bool counts;
        bool dailyReward;
    };
    // The object's name picks the key. A name without a key of its own, such as "Castle Tour",
    // falls back to the no-name key, which is written but does not count as a completed
    // onboarding. Only the main tutorial leads on to the daily reward.
    const Case cases[] = {
        {"Onboarding Tutorial", UIOnboarding::kMainCompletedKey, true, true},
        {"Train", UIOnboarding::kTrainCompletedKey, true, false},
        {"Research", UIOnboarding::kResearchCompletedKey, true, false},
        {"Castle Tour", UIOnboarding::kNoNameCompletedKey, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Preferences::DeleteAll();
        dailyRewards = 0;
        GameObject& object = MakeObject(c.name);
        object.SetActive(false);
        object.AddComponent<UIOnboarding>();
        object.SetActive(true);
        EXPECT_TRUE(GameManager::isOnboardingActive);
        UIOnboarding::OnboardingCompleted();
        EXPECT_FALSE(GameManager::isOnboardingActive);
        EXPECT_TRUE(Preferences::HasKey(c.key));
        EXPECT_EQ(UIOnboarding::IsOnboardCompleted(), c.counts);
        EXPECT_EQ(dailyRewards, c.dailyReward ? 1 : 0);
        engine::Object::DestroyImmediate(&object);
    }
    // Nothing shown since start-up: no key at all.
    Preferences::DeleteAll();
    // The last row left its key in this static text, so it is emptied to stand for a fresh start;
    // completing then writes nothing.
    UIOnboarding::onboardingCompletedText.clear();
    UIOnboarding::OnboardingCompleted();
    EXPECT_FALSE(UIOnboarding::IsOnboardCompleted());
    EXPECT_FALSE(Preferences::HasKey(UIOnboarding::kNoNameCompletedKey));
}

TEST_F(OnboardingTest, HidingATutorialPutsBackTheModalsUnlessTheApplicationQuits) {
    for (bool quitting : {false, true}) {
        SCOPED_TRACE(quitting ? "quitting" : "running");
        GameObject& modals = *hub->uiComponents->uiModalHolder;
        Main().SetActive(true);
        Step();
        // Switched off by hand once the tutorial is up, so that only the hiding below can switch
        // them on again. The quitting flag has to be set before that hiding, which is when it is
        // read.
        modals.SetActive(false);
        GameManager::isShuttingDown = quitting;
        Main().SetActive(false);
        EXPECT_EQ(modals.activeSelf(), !quitting);
        GameManager::isShuttingDown = false;
        modals.SetActive(true);
    }
    // Shown again, the graph starts over from its first state.
    Main().SetActive(true);
    Step();
    EXPECT_EQ(Main().GetComponent<engine::Fsm>()->activeStateName(), "Welcome");
}

TEST_F(OnboardingTest, BuildingGuidesWaitOutsideTheMapTrainAndResearchGuidesDoNot) {
    GameObject& tile = MakeObject("Tile 5");
    // With the kingdom view active, the three building types leave the current guide null, while
    // the train and research calls below set theirs at once.
    GameManager::activeView = hub->uiWindows->kingdomView.get();
    using Type = UIQuestGuide::GuideType;
    for (Type type : {Type::Build, Type::Upgrade, Type::SpeedUp}) {
        Holder().SetQuestGuide(static_cast<std::int32_t>(type), tile, 6);
        EXPECT_EQ(Holder().currentGuide.get(), nullptr) << static_cast<int>(type);
    }
    // The arguments after the tile select the overload: a unit name with a count leads to the
    // train guide, a ResearchTypes value to the research guide.
    Holder().SetQuestGuide(0, tile, "cavalry", 2);
    EXPECT_EQ(Holder().currentGuide.get(), Holder().trainGuide.get());
    Holder().SetQuestGuide(0, tile, ResearchTypes::Type{});
    EXPECT_EQ(Holder().currentGuide.get(), Holder().researchGuide.get());
    EXPECT_TRUE(Holder().researchGuide->gameObject().activeSelf());
}

TEST_F(OnboardingTest, TheAdviserLineNamesTheAdviserOfThePlayersSide) {
    const std::string north = ScriptLocalization::NorthSideAdviserName();
    const std::string south = ScriptLocalization::SouthSideAdviserName();
    // Only side 2 gets the southern adviser; a player with no side yet, 0, gets the northern one
    // just like side 1.
    for (int side : {0, 1, 2}) {
        SCOPED_TRACE(side);
        GiveUser(42, 10, side);
        std::string expected = ScriptLocalization::OnboardingStep1Text2();
        if (const auto at = expected.find("{NAME}"); at != std::string::npos)
            expected.replace(at, 6, side == 2 ? south : north);
        EXPECT_EQ(UIOnboardingAdviserName::AdviserLine(), expected);
        EXPECT_EQ(UIOnboardingAdviserName::AdviserLine().find("{NAME}"), std::string::npos);
    }
}

}  // namespace
}  // namespace zolt::test
