// The five quest guides against the real Pomelo test server, each started from a city quest of
// the server's list: the guide points at its tile's control and blocks the rest of the screen;
// a tap on the control ends it, a tap beside it closes it; a guide set again follows its new tile;
// the training and research guides show their tutorial after the tap, once, when the server
// offers it.
#include "city/UpgradeBuildingTimer.h"
#include "core/support/GameServerFixture.h"
#include "engine/Fsm.h"
#include "engine/Preferences.h"
#include "engine/widgets/Widgets.h"
#include "quests/CityQuest.h"
#include "quests/UIQuestGuide.h"
#include "quests/UIQuestHelper.h"
#include "quests/support/QuestFixture.h"
#include "services/PointAtControl.h"
#include "services/SkipOnboarding.h"
#include "services/UIOnboarding.h"
#include "services/UIOnboardingHolder.h"
#include "ui/UIComponents.h"
#include "ui/UIQueue.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace zolt::test {
namespace {

using engine::GameObject;
using engine::Preferences;
using Guide = UIQuestGuide::GuideType;
namespace w = engine::widgets;

class QuestGuidesPomeloServer : public GameServerTest {
protected:
    void ClearFeature() override {
        ClearQuestState(hub, /*slots=*/false);
        GameManager::isGuideActive = false;
        GameManager::isOnboardingActive = false;
    }

    // Logged in with the server's quests in, every queue free.
    void Start() {
        Connect();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Step([&] { return hub->cityQuests.size() == 6; }));
        Ask("city.testHandler.constructionPush", R"({"route": "onUpgrade2TimerFinished"})");
        ASSERT_TRUE(Step([&] { return game.BuildingTimers.at(2) == nullptr; }));
        ASSERT_TRUE(Step([&] {
            const UIQueue& queue = *hub->uiScripts->uiQueue;
            return queue.BuildActionAvailable && queue.ResearchActionAvailable &&
                   queue.TrainActionAvailable;
        }));
        ASSERT_TRUE(Settled());
    }
    // No request running and its blocker faded out: taps reach what lies under it again.
    bool Settled() {
        return Step([&] {
            return !GameManager::isUIBlocked &&
                   !hub->uiComponents->fullScreenPreloader->activeSelf();
        });
    }
    UIOnboardingHolder& Holder() { return *hub->uiScripts->uiOnboardingHolder; }
    std::shared_ptr<CityQuest> Quest(int id) {
        for (const auto& quest : hub->cityQuests)
            if (quest->GetID() == id) return quest;
        ADD_FAILURE() << "no quest " << id;
        return nullptr;
    }
    // The guide the quest's guide routine shows, pointing at its control.
    UIQuestGuide* Run(int id) {
        hub->uiScripts->uiQuestHelper->QuestGuide(Quest(id));
        UIQuestGuide* guide = nullptr;
        EXPECT_TRUE(Step([&] {
            guide = Holder().currentGuide.get();
            return guide && guide->gameObject().activeInHierarchy() && Pointer(*guide) &&
                   Pointer(*guide)->pointedAt();
        })) << id;
        EXPECT_TRUE(Settled()) << "blocked: " << GameManager::isUIBlocked;
        return guide;
    }
    static PointAtControl* Pointer(UIQuestGuide& guide) {
        auto* fsm = guide.gameObject().GetComponent<engine::Fsm>();
        const engine::FsmState* state = fsm ? fsm->activeState() : nullptr;
        if (!state || state->name() != "Point") return nullptr;
        return dynamic_cast<PointAtControl*>(state->GetAction(state->actionCount() - 1));
    }
    // A tap on a part of the control that shows (the main screen's buttons may stand over
    // some of a centred tile): it must reach the control.
    void TapControl(GameObject& control) {
        const w::BoxCollider& area = *control.GetComponent<w::BoxCollider>();
        const engine::Vector3 size = area.size();
        for (const engine::Vector3 part :
             {engine::Vector3{0.4f, 0, 0}, engine::Vector3{-0.4f, 0, 0},
              engine::Vector3{0, 0.35f, 0}, engine::Vector3{0, -0.35f, 0}, engine::Vector3{}}) {
            const engine::Vector3 at =
                area.worldCenter() +
                (control.transform().TransformPoint({part.x * size.x, part.y * size.y, 0}) -
                 control.transform().position());
            if (w::Events::HitTest(at) != &control) continue;
            ASSERT_EQ(w::Events::Tap(at), &control);
            return;
        }
        GameObject* hit = w::Events::HitTest(area.worldCenter());
        FAIL() << "no part of " << control.name() << " shows; " << (hit ? hit->name() : "nothing")
               << " lies over it";
    }
    // A point one tile's height above the control's middle.
    static engine::Vector3 Above(const GameObject& control) {
        const w::BoxCollider& area = *control.GetComponent<w::BoxCollider>();
        return area.worldCenter() + (control.transform().TransformPoint({0, area.size().y, 0}) -
                                     control.transform().position());
    }
    bool Ended(const UIQuestGuide& guide) {
        return Step(
            [&] { return !guide.gameObject().activeSelf() && !GameManager::isGuideActive; });
    }
    void BackToTheCity() {
        UIWindow::ShowClean(nullptr, true);
        app->RunFor(0.5);
        EXPECT_TRUE(Settled());
    }
};

TEST_F(QuestGuidesPomeloServer, EachGuidePointsAtItsTileAndEndsWhenItIsTapped) {
    Start();
    if (HasFatalFailure()) return;
    Preferences::SetInt(UIOnboarding::kTrainCompletedKey, 1);
    Preferences::SetInt(UIOnboarding::kResearchCompletedKey, 1);
    struct Case {
        const char* name;
        int quest;
        Guide guide;
        bool farmGoingUp;
    };
    const Case cases[] = {
        {"build a hospital", 14, Guide::Build, false},
        {"upgrade the castle", 3, Guide::Upgrade, false},
        {"speed up the farm going up", 12, Guide::SpeedUp, true},
        {"train infantry", 55, Guide::Train, false},
        {"research", 120, Guide::Research, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.farmGoingUp)
            game.BuildingTimers[1] = std::make_shared<UpgradeBuildingTimer>(
                ParseJson(R"({"time_left": 600, "tile_id": 30, "type_id": 6, "level": 1})"), 1);
        UIQuestGuide* guide = Run(c.quest);
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(guide->guideType, c.guide);
        ASSERT_TRUE(guide->targetTile);
        GameObject& control = *Pointer(*guide)->pointedAt();
        EXPECT_EQ(control.parent(), guide->targetTile.get());
        EXPECT_TRUE(guide->gameObject().Find("Step Overlay/Arrow")->activeInHierarchy());
        // Above the tile the guide's close area takes the tap.
        EXPECT_EQ(w::Events::HitTest(Above(control)),
                  guide->gameObject().Find("Step Overlay/Close Area"));
        TapControl(control);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(Ended(*guide));
        EXPECT_FALSE(guide->targetTile);
        if (c.farmGoingUp) game.BuildingTimers.erase(1);
        BackToTheCity();
    }
}

TEST_F(QuestGuidesPomeloServer, ATapBesideTheTileClosesTheGuide) {
    Start();
    if (HasFatalFailure()) return;
    UIQuestGuide* guide = Run(14);
    ASSERT_NE(guide, nullptr);
    GameObject& control = *Pointer(*guide)->pointedAt();
    GameObject* hit = w::Events::Tap(Above(control));
    ASSERT_EQ(hit, guide->gameObject().Find("Step Overlay/Close Area"))
        << (hit ? hit->name() : "nothing") << " under "
        << (hit && hit->parent() ? hit->parent()->name() : "");
    EXPECT_TRUE(Ended(*guide));
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->cityView.get());
}

TEST_F(QuestGuidesPomeloServer, AGuideSetAgainPointsAtItsNewTile) {
    Start();
    if (HasFatalFailure()) return;
    // A hospital, then a farm: the build guide twice, on an urban and then a rural tile.
    UIQuestGuide* first = Run(14);
    ASSERT_NE(first, nullptr);
    GameObject* urban = first->targetTile.get();
    UIQuestGuide* again = Run(12);
    ASSERT_EQ(again, first);
    ASSERT_NE(again->targetTile.get(), urban);
    ASSERT_TRUE(Step([&] {
        return Pointer(*again) && Pointer(*again)->pointedAt() &&
               Pointer(*again)->pointedAt()->parent() == again->targetTile.get();
    }));
    TapControl(*Pointer(*again)->pointedAt());
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Ended(*again));
}

TEST_F(QuestGuidesPomeloServer, TheTrainingAndResearchGuidesShowTheirTutorialOnce) {
    Start();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(GameManager::isOnboardingTrainAvailable);
    ASSERT_TRUE(GameManager::isOnboardingResearchAvailable);
    struct Case {
        const char* name;
        int quest;
        std::string_view title;
        std::string_view key;
    };
    const Case cases[] = {
        {"train", 55, UIOnboarding::kTrainTitle, UIOnboarding::kTrainCompletedKey},
        {"research", 120, UIOnboarding::kResearchTitle, UIOnboarding::kResearchCompletedKey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Preferences::DeleteKey(c.key);
        GameObject& tutorial = *Holder().gameObject().Find(c.title);
        UIQuestGuide* guide = Run(c.quest);
        ASSERT_NE(guide, nullptr);
        TapControl(*Pointer(*guide)->pointedAt());
        if (HasFatalFailure()) return;
        // The tutorial takes the player on from the building; the guide waits for its end.
        ASSERT_TRUE(Step([&] { return tutorial.activeSelf(); }));
        EXPECT_EQ(UIOnboarding::TutorialType.value_or(""), c.title);
        EXPECT_TRUE(GameManager::isOnboardingActive);
        ASSERT_TRUE(
            Step([&] { return UIWindow::current() == hub->uiWindows->buildingDetails.get(); }));
        EXPECT_TRUE(guide->gameObject().activeSelf());
        SkipOnboarding::CloseOnboarding();
        EXPECT_TRUE(Ended(*guide));
        EXPECT_FALSE(tutorial.activeSelf());
        EXPECT_TRUE(Preferences::HasKey(c.key));
        BackToTheCity();

        // Completed: the next tap ends the guide at once.
        guide = Run(c.quest);
        ASSERT_NE(guide, nullptr);
        TapControl(*Pointer(*guide)->pointedAt());
        if (HasFatalFailure()) return;
        EXPECT_TRUE(Ended(*guide));
        EXPECT_FALSE(tutorial.activeSelf());
        BackToTheCity();
    }
}

}  // namespace
}  // namespace zolt::test
