// The game scene with the mail window open on its report tab (no server: the tab's own fetch
// fails at once), for the report details view: `Open` lists one report and taps its row as a
// player would. The player is 77 of real kingdom 1, shown as kingdom 2 (kingdom 2 is shown as 5).
#pragma once

#include "comms/Report.h"
#include "comms/UIMail.h"
#include "comms/UIReportDetails.h"
#include "comms/UIReports.h"
#include "core/support/PushFixture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "items/ItemsHandler.h"
#include "map/KingdomsHandler.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>

namespace zolt::test {

class ReportDetailsTest : public PushTest {
protected:
    ReportDetailsTest() {
        GiveUser(77, 0, 1);
        Game::Instance().Kingdoms =
            std::make_shared<KingdomsHandler>(std::make_shared<engine::Json>(
                ParseJson(R"({"1": {"displayedId": 2}, "2": {"displayedId": 5}})")));
        Game::Instance().UnreadReports = 1;
        hub->OpenMail();
        Step();
    }
    ~ReportDetailsTest() override {
        Game::Instance().Items = std::make_shared<ItemsHandler>();
        UIWindow::ShowClean(nullptr, true);
        GameManager::isMailOpen = false;
        GameManager::UpdateReports.RemoveAll();
    }

    UIReports& reports() {
        return *hub->uiWindows->reports->gameObject().GetComponent<UIReports>();
    }
    UIReportDetails& details() { return *reports().reportsScript; }
    UIMail& mail() { return *hub->uiScripts->uiMail; }

    // Back on the list when the view is open, lists the one report and taps its row; the view is
    // open (its timers just started) when this returns.
    void Open(std::string_view type, std::string_view detailsJson, bool read = true, int id = 42) {
        if (UIWindow::current() == details().thisPanel.get()) BackToList();
        GameManager::BlockUI();
        reports().OnUpdateReports(ParseJson(fmt::format(
            R"([{{"id": {}, "read": {}, "timestamp": "2026-12-01T08:00:00.000Z", "type": "{}",
                "details": {}}}])",
            id, read ? "true" : "false", type, detailsJson)));
        Step();
        const auto rows = reports().grid->GetChildList();
        ASSERT_EQ(rows.size(), 1u);
        rows[0]->GetComponent<engine::widgets::Button>()->Click();
        Step(2);
        ASSERT_EQ(UIWindow::current(), details().thisPanel.get());
    }
    // Opened and past the battle panel's fade.
    void Show(std::string_view type, const std::string& detailsJson) {
        Open(type, detailsJson);
        RunFor(0.4);
    }
    // Items 7 and 8 in the catalogue: the advanced and the random teleport.
    static void GiveTeleports() {
        Game::Instance().Items->ItemDetails(SharedJson(
            R"({"7": {"category": "teleport", "type": "advanced"},
                "8": {"category": "teleport", "type": "random"}})"));
    }
    void BackToList() {
        UIWindow::GoBack();
        Step();
    }
};

}  // namespace zolt::test
