// The report details view without a server, opened from the report list as a player taps a row:
// which panel and header buttons each kind shows, the read mark after 0.5 s (once, and never when
// the view is left or the report deleted first), the battle panel's fade, and the layout
// operations the panels share.
#include "comms/support/ReportDetailsFixture.h"
#include "engine/Log.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;
namespace w = engine::widgets;

// Opens reports of many kinds through the fixture and checks the resulting view, then drives its
// timers by RunFor and its layout operations directly. No server answers, so each request leaves a
// "not sent" line in the log, and counting those lines by route is how the tests see what was
// asked for. Open and BackToList bracket the cases because they share one view, and anything left
// over from one report could show in the next.
constexpr std::string_view kNotSent = "Request to city.messagesHandler.{} not sent";

class ReportDetails : public ReportDetailsTest {
protected:
    // The text holds one {} for the route. fmt::runtime skips the compile-time format check, so a
    // second placeholder added to kNotSent would fail when the test runs, not when it is built.
    static std::size_t Sent(const engine::LogCapture& log, std::string_view route) {
        return log.Count(fmt::format(fmt::runtime(kNotSent), route));
    }
    // A reference that is not set counts as hidden, so one check covers both a missing button and
    // an inactive one.
    static bool Shown(const engine::Ref<GameObject>& object) {
        return object && object->activeSelf();
    }
};

// Every row names the one panel expected and the state of the two buttons and the subtitle. A new
// report kind needs its own row here.
TEST_F(ReportDetails, EachKindShowsItsPanelAndItsHeaderButtons) {
    struct Case {
        const char* type;
        const char* details;
        const char* panel;
        bool map, copy, subtitle;
    };
    // The two scout rows differ only in the defender's id: 5 offers the map button, 77 does not.
    // Only the attack on a player has the copy button, and only supplyExpired hides the subtitle.
    const Case cases[] = {
        {"attack", R"({"targetType": "Player"})", "Battle Report", true, true, true},
        {"attack", R"({"targetType": "Fort"})", "Fort Report", true, false, true},
        {"scout", R"({"defender": {"id": 5}})", "Scout Report", true, false, true},
        {"scout", R"({"defender": {"id": 77}})", "Scout Report", false, false, true},
        {"monsterAttack", "{}", "Monster Report", true, false, true},
        {"gather", "{}", "Gather Report", false, false, true},
        {"trade", "{}", "Trade Report", false, false, true},
        {"kingTax", "{}", "King Tax Report", false, false, true},
        {"eventPrize", "{}", "Event Prize Report", false, false, true},
        {"allianceEventPrize", "{}", "Alliance Event Prize Report", false, false, true},
        {"allianceGiftLevel", "{}", "Alliance Gift Level Report", false, false, true},
        {"shieldDeactivated", "{}", "Shield Report", false, false, true},
        {"supplyExpired", "{}", "Supply Report", false, false, false},
        {"kingdomPassExpired", "{}", "Kingdom Pass Expired Report", false, false, true},
        {"acceptedInvite", "{}", "Invite Report", false, false, true},
        {"staminaRefund", "{}", "Stamina Refund Report", false, false, true},
    };
    // Each after a battle report, which showed the copy button.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.details);
        // Starting from a battle report puts the copy button on screen, so a kind that forgets to
        // switch it off fails below.
        Open("attack", R"({"targetType": "Player"})");
        EXPECT_TRUE(Shown(details().copyCoordinatesButton));
        BackToList();
        Open(c.type, c.details);
        std::vector<std::string> shown;
        // Collects every active child instead of testing the expected one, so a panel left on from
        // the battle report makes the lists differ.
        GameObject& holder = *details().reportsDetailsHolder;
        for (std::size_t i = 0; i < holder.childCount(); ++i)
            if (holder.GetChild(i)->activeSelf()) shown.push_back(holder.GetChild(i)->name());
        EXPECT_EQ(shown, std::vector<std::string>{c.panel});
        EXPECT_EQ(Shown(details().goToMapButton), c.map);
        EXPECT_EQ(Shown(details().copyCoordinatesButton), c.copy);
        EXPECT_EQ(details().reportDetails->gameObject().activeSelf(), c.subtitle);
        EXPECT_EQ(mail().activeMessageId, 42);
        EXPECT_EQ(details().currentReport->Type, c.type);
        BackToList();
    }
}

TEST_F(ReportDetails, AnUnreadReportIsMarkedReadOnceAfterHalfASecond) {
    struct Case {
        const char* what;
        bool read;
        double openFor;
        bool deleteIt;
        std::size_t reads;
    };
    // The times stand on both sides of 0.5 s: 0.3 leaves too early, 0.6 just passes it, and 3.0
    // would reveal a mark sent repeatedly.
    const Case cases[] = {
        {"already read", true, 2.0, false, 0},         {"left within 0.5 s", false, 0.3, false, 0},
        {"kept open", false, 0.6, false, 1},           {"kept open long", false, 3.0, false, 1},
        {"deleted within 0.5 s", false, 0.3, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh capture for each case keeps the requests of earlier cases out of the counts.
        engine::LogCapture log;
        Open("gather", "{}", c.read);
        RunFor(c.openFor);
        if (c.deleteIt) {
            details().DeleteCurrentMessage();
            // With the 0.3 s before it this makes 1.3 s, well past the mark's delay, so a wait
            // that outlived the deletion would have sent its request by now.
            RunFor(1.0);
            EXPECT_EQ(Sent(log, "deleteMessages"), 1u);
        }
        EXPECT_EQ(Sent(log, "readReport"), c.reads);
        // Deleting may already have closed the view, so going back is done only while it is still
        // the current window.
        if (UIWindow::current() == details().thisPanel.get()) BackToList();
        RunFor(1.0);
        // Counted again a second after leaving: the 0.3 s case is now at 1.3 s and must still have
        // sent nothing.
        EXPECT_EQ(Sent(log, "readReport"), c.reads);
        // The record keeps its flag whatever the answer.
        EXPECT_EQ(details().currentReport->IsRead, c.read);
    }
    // A new opening of the same unread report tries again.
    engine::LogCapture log;
    Open("gather", "{}", false);
    RunFor(0.6);
    EXPECT_EQ(Sent(log, "readReport"), 1u);
}

TEST_F(ReportDetails, TheBattlePanelFadesIn) {
    Open("attack", R"({"targetType": "Player"})");
    // The panel must be fully transparent right after opening, before any time has run.
    EXPECT_FLOAT_EQ(details().battleReportHolder->alpha(), 0.0f);
    RunFor(0.1);
    RunFor(0.25);
    // After 0.35 s in total the fade has to land on 1, not merely come near it, as the float
    // comparison allows just a few rounding steps.
    EXPECT_FLOAT_EQ(details().battleReportHolder->alpha(), 1.0f);
}

// The value is a height when isHeight is true and a bottom offset otherwise. So 392 as a height
// gives a module 392 high with bottom 0, while -40 as an offset keeps the height of 80 and moves
// the bottom to -40.
TEST_F(ReportDetails, SetupModuleAnchorsSizesAndShowsOrCollapses) {
    struct Case {
        int value;
        bool isHeight;
        int height, bottom, top;
        float alpha;
    };
    const Case cases[] = {
        {0, true, 0, 0, 0, 0.0f},      // collapsed and invisible
        {0, false, 80, 0, -30, 1.0f},  // a bottom offset of 0 stays visible
        {392, true, 392, 0, -30, 1.0f},
        {-40, false, 80, -40, -30, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << (c.isHeight ? " height" : " bottom"));
        GameObject& module = MakeObject("Module");
        auto* widget = module.AddComponent<w::Widget>();
        // The height of 80 is what the offset cases must leave alone, and the alpha of 0.5 matches
        // neither expected result, so both showing and hiding must set it.
        widget->SetDimensions(500, 80);
        widget->SetAlpha(0.5f);
        UIReportDetails::SetupModuleAnchors(widget, c.value, c.isHeight, -30, -3, 3);
        EXPECT_EQ(widget->height(), c.height);
        EXPECT_EQ(widget->bottomAnchor.absolute, c.bottom);
        // A height of 0 also drops the top offset, from the -30 passed in to 0. The side offsets
        // are applied in every case.
        EXPECT_EQ(widget->topAnchor.absolute, c.top);
        EXPECT_EQ(widget->leftAnchor.absolute, -3);
        EXPECT_EQ(widget->rightAnchor.absolute, 3);
        EXPECT_FLOAT_EQ(widget->alpha(), c.alpha);
    }
    UIReportDetails::SetupModuleAnchors(nullptr, 10, true, 0, 0, 0);  // no module: nothing
}

// The heights follow whole lines plus one, at 150 each, with the background 50 taller. For 7 cells
// at 3 per line, 7 / 3 is 2, so the grid is 3 * 150 = 450 and the background 500. For 0 cells one
// line's height remains.
TEST_F(ReportDetails, ResizeLootGridCountsWholeLines) {
    struct Case {
        int cells, perLine;
        int grid, background;
    };
    const Case cases[] = {
        {0, 3, 150, 200}, {3, 3, 300, 350}, {5, 3, 300, 350},
        {7, 3, 450, 500}, {2, 0, 450, 500},  // no limit set: one per line, never a division by zero
    };
    Open("gather", "{}");
    GameObject& gridObject = MakeObject("Loot Grid");
    auto* grid = gridObject.AddComponent<w::Grid>();
    auto* gridWidget = gridObject.AddComponent<w::Widget>();
    auto* background = MakeObject("Background").AddComponent<w::Widget>();
    // ResizeLootGrid is not given the per-line limit as an argument, so the test supplies it
    // through this grid.
    details().fortReport.lootItemsGrid = grid;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.cells << " cells, " << c.perLine << " per line");
        grid->SetMaxPerLine(c.perLine);
        // An offset other than 0 beforehand proves that the routine resets it.
        background->topAnchor.absolute = 12;
        engine::LogCapture log;
        details().StartRoutine(details().ResizeLootGrid(gridWidget, c.cells, background));
        Step(3);
        EXPECT_EQ(gridWidget->height(), c.grid);
        EXPECT_EQ(background->height(), c.background);
        EXPECT_EQ(background->topAnchor.absolute, 0);
        // The log shows the limit as set, so an unset one reads *0 although the heights are worked
        // out with 1.
        EXPECT_TRUE(log.Contains(fmt::format("uIGridHeight --->> *{}", c.perLine)));
    }
}

}  // namespace
}  // namespace zolt::test
