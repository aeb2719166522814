// The full-screen blocker around requests, the counted bottom-left loader and the preloader button.
#include "support/UIFixture.h"

#include "engine/Log.h"
#include "engine/Tween.h"
#include "ui/UIPreloaderButton.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace zolt;
using zolt::engine::GameObject;
namespace w = zolt::engine::widgets;

namespace {

class BlockerTest : public zolt::test::UITest {
public:
    void SetUp() override { BuildScene(); }
    // "block", "unblock", "wait S", "killall", "overlay" (the connection-problem overlay shows).
    void Run(const std::vector<std::string>& ops) {
        // Operations run in order on one scene. The number after the verb matters only to "wait";
        // without one, `seconds` stays 0. An unknown verb fails the test and ends the script
        // there, since FAIL returns from Run.
        for (const std::string& op : ops) {
            std::istringstream words(op);
            std::string verb;
            double seconds = 0;
            words >> verb >> seconds;
            if (verb == "block")
                FullScreenPreloader::BlockUI();
            else if (verb == "unblock")
                FullScreenPreloader::UnBlockUI();
            else if (verb == "wait")
                RunFor(seconds);
            else if (verb == "killall")
                engine::Tweens::KillAll();
            else if (verb == "overlay")
                UIHooks::SetConnectionProblemOverlayCheck([] { return true; });
            else
                FAIL() << "unknown operation " << op;
        }
    }
};

// `active` and `blocked` are separate because they can differ: with the connection overlay
// showing, a block sets the flag but leaves the blocker hidden. Where `active` is false, `alpha`
// is only a filler and is not compared.
struct BlockCase {
    std::string name;
    std::vector<std::string> ops;
    bool active;   // the blocker, after the ops and one more second
    float alpha;   // when active
    bool blocked;  // GameManager::isUIBlocked
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the struct's raw bytes.
void PrintTo(const BlockCase& c, std::ostream* os) {
    *os << c.name;
}

class BlockCases : public BlockerTest, public ::testing::WithParamInterface<BlockCase> {};

}  // namespace

// The extra second outlasts the 0.2 s fade, so the checks see the settled state and not a moment
// within the fade.
TEST_P(BlockCases, LeaveTheBlockerAsTheyShould) {
    const BlockCase& c = GetParam();
    Run(c.ops);
    RunFor(1);
    EXPECT_EQ(blocker->activeSelf(), c.active);
    if (c.active) EXPECT_FLOAT_EQ(blockerWidget->alpha(), c.alpha);
    EXPECT_EQ(GameManager::isUIBlocked, c.blocked);
}

// Blocks are not counted: one unblock ends two of them. In the case that blocks again 0.1 s into
// the fade, the running fade has to be cancelled, or it would hide the blocker during the second
// block. The closing lambda makes each case's name part of the test's name, so names must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlockCases,
    ::testing::Values(
        BlockCase{"ABlockShowsItAtFullAlpha", {"block"}, true, 1, true},
        BlockCase{"AnUnblockFadesItOut", {"block", "wait 0.5", "unblock"}, false, 0, false},
        BlockCase{"BlockUnblockBlockWithinTheFadeKeepsItShown",
                  {"block", "unblock", "wait 0.1", "block"},
                  true,
                  1,
                  true},
        BlockCase{
            "TwoBlocksAndOneUnblockFadeItOut", {"block", "block", "unblock"}, false, 0, false},
        BlockCase{"TheConnectionOverlayLeavesItAlone", {"overlay", "block"}, false, 0, true},
        BlockCase{"AKillOfAllTweensDuringTheFadeStillHidesIt",
                  {"block", "unblock", "wait 0.1", "killall"},
                  false,
                  0,
                  false},
        BlockCase{"AnUnblockWithoutABlockFadesOutToo", {"unblock"}, false, 0, false}),
    [](const auto& info) { return info.param.name; });

// Alpha falls as 1 - t / 0.2: after 0.125 s it is 1 - 0.625 = 0.375, and after 0.1875 s it is 1 -
// 0.9375 = 0.0625. The button lies under the blocker, and of the three clicks only the last, made
// once the blocker is inactive, may reach its counter.
TEST_F(BlockerTest, TheFadeIsLinearOverAFifthOfASecondAndTheBlockerTakesEveryTouch) {
    int clicks = 0;
    ButtonAt("Build", &panels["CityView"]->gameObject(), 0, 0, "btn", &clicks);
    FullScreenPreloader::BlockUI();
    EXPECT_TRUE(blocker->activeSelf());
    EXPECT_EQ(w::Click(*uiRoot, "Windows/CityView/Build"), w::ClickResult::Blocked);

    FullScreenPreloader::UnBlockUI();
    EXPECT_TRUE(engine::Tweens::IsTweening(FullScreenPreloader::kUnblockTween));
    RunFor(0.125);
    EXPECT_FLOAT_EQ(blockerWidget->alpha(), 0.375f);
    RunFor(0.0625);
    EXPECT_FLOAT_EQ(blockerWidget->alpha(), 0.0625f);
    EXPECT_TRUE(blocker->activeSelf());
    EXPECT_EQ(w::Click(*uiRoot, "Windows/CityView/Build"), w::ClickResult::Blocked);  // even faded
    // Only 0.0125 s of the fade is left, so this frame completes it and deactivates the blocker.
    Step();
    EXPECT_FALSE(blocker->activeSelf());
    EXPECT_EQ(w::Click(*uiRoot, "Windows/CityView/Build"), w::ClickResult::Clicked);
    EXPECT_EQ(clicks, 1);
}

// With no widget there is no alpha to fade, so UnBlockUI has to deactivate the object within the
// call; no frame runs between the call and the check.
TEST_F(BlockerTest, ABlockerWithoutAWidgetGoesAtOnce) {
    GameObject& bare = At("BareBlocker", uiRoot);
    components.fullScreenPreloader = &bare;
    FullScreenPreloader::BlockUI();
    EXPECT_TRUE(bare.activeSelf());
    FullScreenPreloader::UnBlockUI();
    EXPECT_FALSE(bare.activeSelf());
}

// The blocker is reached through the hub, while the flag is static on GameManager, so the flag
// must still follow both calls once the hub is cleared.
TEST_F(BlockerTest, WithoutAHubOnlyTheFlagChanges) {
    UIHooks::ClearHub();
    FullScreenPreloader::BlockUI();
    EXPECT_TRUE(GameManager::isUIBlocked);
    EXPECT_FALSE(blocker->activeSelf());
    FullScreenPreloader::UnBlockUI();
    EXPECT_FALSE(GameManager::isUIBlocked);
}

TEST_F(BlockerTest, TheBottomLoaderShowsWhileAnyBackgroundRequestRuns) {
    struct Case {
        std::vector<bool> calls;  // true: a start, false: an end
        bool shown;
        int count;
        std::size_t warnings;
    };
    // The last row shows why the count must not drop below zero: at -1 the following start would
    // only bring it back to 0, and the loader would stay hidden while a request runs.
    const std::vector<Case> cases = {
        {{true}, true, 1, 0},
        {{true, true, false}, true, 1, 0},
        {{true, true, false, false}, false, 0, 0},
        {{false}, false, 0, 1},
        {{false, true}, true, 1, 1},  // an unmatched end does not hide the next request
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The count carries over from the previous row, so it is drained first. Stopping at zero
        // keeps the drain from making an unmatched end of its own.
        while (FullScreenPreloader::BottomLoaderCount() > 0)
            FullScreenPreloader::ManageBottomLoader(false);
        // Created anew for each row and after the drain, so the warnings counted are those of this
        // row's calls alone.
        engine::LogCapture log;
        for (bool start : cases[i].calls) FullScreenPreloader::ManageBottomLoader(start);
        EXPECT_EQ(bottomLoader->activeSelf(), cases[i].shown) << i;
        EXPECT_EQ(FullScreenPreloader::BottomLoaderCount(), cases[i].count) << i;
        EXPECT_EQ(log.Count("ManageBottomLoader: a background request ended that never started"),
                  cases[i].warnings)
            << i;
    }
}

TEST_F(BlockerTest, APreloaderButtonSwapsItsLabelForTheSpinnerAndBack) {
    GameObject& button = At("Send", uiRoot);
    auto* p = button.AddComponent<UIPreloaderButton>();
    p->buttonLabel = &WidgetAt<w::Label>("Label", &button, 0, 0, 100, 30);
    auto& spinner = WidgetAt<w::Sprite>("Spinner", &button, 0, 0, 30, 30);
    // Starts inactive so that the check after SetPreloader proves the call itself activates it, at
    // alpha 0, before a frame has run.
    spinner.gameObject().SetActive(false);
    p->preloader = &spinner.gameObject();

    p->SetPreloader();
    EXPECT_TRUE(spinner.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(spinner.alpha(), 0);
    RunFor(0.125);
    EXPECT_FLOAT_EQ(spinner.alpha(), 1);
    EXPECT_FLOAT_EQ(p->buttonLabel->alpha(), 0);

    // The way back is a cross-fade too, finished within 0.125 s. The spinner ends hidden by its
    // alpha alone, so code that asks whether it is shown cannot go by activeSelf.
    p->SetInitialState();
    RunFor(0.125);
    EXPECT_FLOAT_EQ(spinner.alpha(), 0);
    EXPECT_FLOAT_EQ(p->buttonLabel->alpha(), 1);
    EXPECT_TRUE(spinner.gameObject().activeSelf());  // stays, transparent
}
