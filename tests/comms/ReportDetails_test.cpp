// The report details view without a server, opened from the report list as a player taps a row:
// which panel and header buttons each kind shows, the read mark after 0.5 s (once, and never when
// the view is left or the report deleted first), the battle panel's fade, and the layout
// operations the panels share.
#include "comms/Report.h"
#include "comms/UIMail.h"
#include "comms/UIReportDetails.h"
#include "comms/UIReports.h"
#include "core/support/PushFixture.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "map/KingdomsHandler.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;
using engine::Json;
namespace w = engine::widgets;

constexpr std::string_view kNotSent = "Request to city.messagesHandler.{} not sent";

class ReportDetails : public PushTest {
protected:
    ReportDetails() {
        GiveUser(77);
        Game::Instance().Kingdoms = std::make_shared<KingdomsHandler>(
            std::make_shared<Json>(ParseJson(R"({"1": {"displayedId": 2}})")));
        // The mail window opens on the report tab; the tab's own fetch fails at once: no server.
        Game::Instance().UnreadReports = 1;
        hub->OpenMail();
        Step();
    }
    ~ReportDetails() override {
        UIWindow::ShowClean(nullptr, true);
        GameManager::isMailOpen = false;
        GameManager::UpdateReports.RemoveAll();
    }

    UIReports& reports() {
        return *hub->uiWindows->reports->gameObject().GetComponent<UIReports>();
    }
    UIReportDetails& details() { return *reports().reportsScript; }
    UIMail& mail() { return *hub->uiScripts->uiMail; }

    // Lists the one report and taps its row; the view is open when this returns.
    void OpenOnly(std::string_view type, std::string_view detailsJson, bool read = false,
                  int id = 42) {
        GameManager::BlockUI();
        reports().OnUpdateReports(ParseJson(fmt::format(
            R"([{{"id": {}, "read": {}, "timestamp": "2026-12-01T08:00:00.000Z", "type": "{}",
                "details": {}}}])",
            id, read ? "true" : "false", type, detailsJson)));
        Step();
        const auto rows = reports().grid->GetChildList();
        ASSERT_EQ(rows.size(), 1u);
        rows[0]->GetComponent<w::Button>()->Click();
        Step();
        ASSERT_EQ(UIWindow::current(), details().thisPanel.get());
    }
    void BackToList() {
        UIWindow::GoBack();
        Step();
    }
    static std::size_t Sent(const engine::LogCapture& log, std::string_view route) {
        return log.Count(fmt::format(fmt::runtime(kNotSent), route));
    }
    static bool Shown(const engine::Ref<GameObject>& object) {
        return object && object->activeSelf();
    }
};

TEST_F(ReportDetails, EachKindShowsItsPanelAndItsHeaderButtons) {
    struct Case {
        const char* type;
        const char* details;
        const char* panel;
        bool map, copy, subtitle;
    };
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
        OpenOnly("attack", R"({"targetType": "Player"})", true);
        EXPECT_TRUE(Shown(details().copyCoordinatesButton));
        BackToList();
        OpenOnly(c.type, c.details, true);
        std::vector<std::string> shown;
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
    const Case cases[] = {
        {"already read", true, 2.0, false, 0},
        {"left within 0.5 s", false, 0.3, false, 0},
        {"kept open", false, 0.6, false, 1},
        {"kept open long", false, 3.0, false, 1},
        {"deleted within 0.5 s", false, 0.3, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        OpenOnly("gather", "{}", c.read);
        RunFor(c.openFor);
        if (c.deleteIt) {
            details().DeleteCurrentMessage();
            RunFor(1.0);
            EXPECT_EQ(Sent(log, "deleteMessages"), 1u);
        }
        EXPECT_EQ(Sent(log, "readReport"), c.reads);
        if (UIWindow::current() == details().thisPanel.get()) BackToList();
        RunFor(1.0);
        EXPECT_EQ(Sent(log, "readReport"), c.reads);
        // The record keeps its flag whatever the answer.
        EXPECT_EQ(details().currentReport->IsRead, c.read);
    }
    // A new opening of the same unread report tries again.
    engine::LogCapture log;
    OpenOnly("gather", "{}");
    RunFor(0.6);
    EXPECT_EQ(Sent(log, "readReport"), 1u);
}

TEST_F(ReportDetails, TheBattlePanelFadesIn) {
    OpenOnly("attack", R"({"targetType": "Player"})", true);
    EXPECT_FLOAT_EQ(details().battleReportHolder->alpha(), 0.0f);
    RunFor(0.1);
    RunFor(0.25);
    EXPECT_FLOAT_EQ(details().battleReportHolder->alpha(), 1.0f);
}

TEST_F(ReportDetails, SetupModuleAnchorsSizesAndShowsOrCollapses) {
    struct Case {
        int value;
        bool isHeight;
        int height, bottom, top;
        float alpha;
    };
    const Case cases[] = {
        {0, true, 0, 0, 0, 0.0f},     // collapsed and invisible
        {0, false, 80, 0, -30, 1.0f},  // a bottom offset of 0 stays visible
        {392, true, 392, 0, -30, 1.0f},
        {-40, false, 80, -40, -30, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << (c.isHeight ? " height" : " bottom"));
        GameObject& module = MakeObject("Module");
        auto* widget = module.AddComponent<w::Widget>();
        widget->SetDimensions(500, 80);
        widget->SetAlpha(0.5f);
        UIReportDetails::SetupModuleAnchors(widget, c.value, c.isHeight, -30, -3, 3);
        EXPECT_EQ(widget->height(), c.height);
        EXPECT_EQ(widget->bottomAnchor.absolute, c.bottom);
        EXPECT_EQ(widget->topAnchor.absolute, c.top);
        EXPECT_EQ(widget->leftAnchor.absolute, -3);
        EXPECT_EQ(widget->rightAnchor.absolute, 3);
        EXPECT_FLOAT_EQ(widget->alpha(), c.alpha);
    }
    UIReportDetails::SetupModuleAnchors(nullptr, 10, true, 0, 0, 0);  // no module: nothing
}

TEST_F(ReportDetails, ResizeLootGridCountsWholeLines) {
    struct Case {
        int cells, perLine;
        int grid, background;
    };
    const Case cases[] = {
        {0, 3, 150, 200},
        {3, 3, 300, 350},
        {5, 3, 300, 350},
        {7, 3, 450, 500},
        {2, 0, 450, 500},  // no limit set: one per line, never a division by zero
    };
    OpenOnly("gather", "{}", true);
    GameObject& gridObject = MakeObject("Loot Grid");
    auto* grid = gridObject.AddComponent<w::Grid>();
    auto* gridWidget = gridObject.AddComponent<w::Widget>();
    auto* background = MakeObject("Background").AddComponent<w::Widget>();
    details().fortReport.lootItemsGrid = grid;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.cells << " cells, " << c.perLine << " per line");
        grid->SetMaxPerLine(c.perLine);
        background->topAnchor.absolute = 12;
        engine::LogCapture log;
        details().StartRoutine(details().ResizeLootGrid(gridWidget, c.cells, background));
        Step(3);
        EXPECT_EQ(gridWidget->height(), c.grid);
        EXPECT_EQ(background->height(), c.background);
        EXPECT_EQ(background->topAnchor.absolute, 0);
        EXPECT_TRUE(log.Contains(fmt::format("uIGridHeight --->> *{}", c.perLine)));
    }
}

}  // namespace
}  // namespace zolt::test
