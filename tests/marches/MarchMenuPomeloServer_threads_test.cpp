// The marches menu's two requests against the real Pomelo test server (tests/server): a rally
// cancel that the server refuses keeps the row and the start timer and says so, an accepted one
// ends the timer and hides the row; a reinforcement recall goes by the player id or, on the
// wonder, by the real kingdom, and one the server refuses gives the reinforcement and its row
// back with the free march slots as they were; a march row's recall with an owned item turns the
// march back, and the menu shows it returning; a march the server ends leaves the menu at once
// and takes its details window with it; a speed-up makes the march arrive sooner, not turn back.
#include "core/support/GameServerFixture.h"
#include "map/KingdomsHandler.h"
#include "marches/ActiveReinforcement.h"
#include "marches/March.h"
#include "marches/MarchManager.h"
#include "marches/MarchTimer.h"
#include "marches/PlayerMarchCacheResource.h"
#include "marches/Rally.h"
#include "marches/StartRallyTimer.h"
#include "marches/UIMarchMenu.h"
#include "marches/UIMarchMenuItem.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>

namespace zolt::test {
namespace {

using B = UIMarchMenuItem::MarchButtonType;
using L = ScriptLocalization;

constexpr std::uint32_t kPlayer = 1048213;

class MarchMenuPomeloServer : public GameServerTest {
protected:
    void TearDown() override {
        UIWindow::CloseAll();
        GameServerTest::TearDown();
    }
    void Open() {
        UIWindow::Show(hub->uiWindows->marchMenu.get(), false);
        app->Step(3);
    }
    // The shown row the test looks for, or null.
    template <typename Match>
    static UIMarchMenuItem* Row(Match match) {
        UIMarchMenu* menu = UIMarchMenu::Instance();
        if (!menu) return nullptr;
        for (UIMarchMenuItem* row : menu->Rows())
            if (row->gameObject().activeSelf() && match(*row)) return row;
        return nullptr;
    }
    static UIMarchMenuItem* ReinforcementRow(std::int32_t playerId) {
        return Row([&](const UIMarchMenuItem& row) {
            return row.reinforcement() && row.reinforcement()->PlayerID == playerId;
        });
    }
    std::shared_ptr<StartRallyTimer> TimerOf(std::uint32_t id) const {
        for (const auto& timer : game.StartRallyTimers)
            if (timer->ActiveRally && timer->ActiveRally->ID == id) return timer;
        return nullptr;
    }
    void Script(std::string_view route, int code) {
        ASSERT_EQ(GetField<int>(Ask("city.testHandler.scriptReply",
                                    fmt::format(R"({{"route": "{}", "reply": {{"code": {}}}}})",
                                                route, code)),
                                "code"),
                  200);
    }
    // The cancel of the row, confirmed.
    void ConfirmCancel(UIMarchMenuItem& row) {
        row.buttons[0]->Click();
        UIGeneralModalWithConfirmation& dialog = *hub->uiModals->generalModalWithConfirmation;
        ASSERT_EQ(dialog.headerLabel->text(), L::Notice());
        ASSERT_EQ(dialog.statementLabel->text(), L::CancelRallyMessage());
        dialog.okButton->Click();
    }
};

TEST_F(MarchMenuPomeloServer, ARefusedRallyCancelKeepsTheRowAndTheTimerAndAnAcceptedOneEndsThem) {
    Connect();
    hub->StartRally(15, {720, 400}, ParseJson(R"({"1": {"1": 100}})"), false, false, false,
                    std::nullopt);
    ASSERT_TRUE(Step([&] { return game.Rallies.contains(kPlayer) && TimerOf(kPlayer); }));
    const std::shared_ptr<StartRallyTimer> timer = TimerOf(kPlayer);
    Open();
    const auto ownRally = [](const UIMarchMenuItem& row) {
        return row.rally() && row.rally()->ID == kPlayer;
    };
    UIMarchMenuItem* row = Row(ownRally);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->buttonType(0), B::Cancel);

    Script("city.cityHandler.cancelRally", 500);
    toasts.clear();
    ConfirmCancel(*row);
    EXPECT_FALSE(row->buttons[0]->isEnabled());
    ASSERT_TRUE(Step([&] { return !toasts.empty(); }));
    EXPECT_EQ(toasts[0].title, L::ActionNotCompleted());
    EXPECT_EQ(toasts[0].text, L::PleaseTryAgainLater());
    EXPECT_EQ(toasts[0].icon, "error_icon");
    EXPECT_TRUE(row->gameObject().activeSelf());
    EXPECT_TRUE(row->buttons[0]->isEnabled());
    EXPECT_EQ(TimerOf(kPlayer), timer);

    ConfirmCancel(*row);
    ASSERT_TRUE(Step([&] { return !TimerOf(kPlayer); }));
    EXPECT_LE(timer->TimeLeft(), 0);
    EXPECT_EQ(LastBody("city.cityHandler.cancelRally"), "{}");
    // The row hides; the rally's end by push then rebuilds the menu without it.
    ASSERT_TRUE(Step([&] { return !Row(ownRally) && !game.Rallies.contains(kPlayer); }));
}

TEST_F(MarchMenuPomeloServer, AReinforcementRecallGoesByPlayerOrRealKingdomAndARefusalGivesItBack) {
    Connect();
    ASSERT_TRUE(game.ActiveReinforcements.contains(2000274));
    ASSERT_TRUE(game.ActiveReinforcements.contains(-2000000));  // on the wonder
    Open();
    const std::shared_ptr<ActiveReinforcement> record = game.ActiveReinforcements.at(2000274);
    const std::int32_t freeSlots = MarchManager::NrOfAvailableMarchesLeft();

    // Refused: gone at once, then back with its row and the slots as they were.
    Script("city.cityHandler.recallReinforcements", 500);
    UIMarchMenuItem* row = ReinforcementRow(2000274);
    ASSERT_NE(row, nullptr);
    row->buttons[0]->Click();
    EXPECT_FALSE(game.ActiveReinforcements.contains(2000274));
    EXPECT_EQ(MarchManager::NrOfAvailableMarchesLeft(), freeSlots + 1);
    ASSERT_TRUE(Step([&] { return game.ActiveReinforcements.contains(2000274); }));
    EXPECT_EQ(game.ActiveReinforcements.at(2000274), record);
    EXPECT_EQ(MarchManager::NrOfAvailableMarchesLeft(), freeSlots);
    ASSERT_TRUE(Step([&] { return ReinforcementRow(2000274) != nullptr; }));
    EXPECT_EQ(LastBody("city.cityHandler.recallReinforcements"), R"({"playerId":2000274})");

    // Accepted: by the player id, and the wonder's by the real kingdom of its displayed one.
    ReinforcementRow(2000274)->buttons[0]->Click();
    ASSERT_TRUE(Step([&] {
        return LastBody("city.cityHandler.recallReinforcements") == R"({"playerId":2000274})" &&
               !ReinforcementRow(2000274);
    }));
    const std::int32_t realKingdom = KingdomsHandler::GetRealKingdomId(
        static_cast<std::int32_t>(game.ActiveReinforcements.at(-2000000)->DisplayK));
    ASSERT_NE(ReinforcementRow(-2000000), nullptr);
    ReinforcementRow(-2000000)->buttons[0]->Click();
    ASSERT_TRUE(Step([&] {
        return LastBody("city.cityHandler.recallReinforcements") ==
               fmt::format(R"({{"kingdomId":{}}})", realKingdom);
    }));
    // Accepted: nothing comes back.
    app->Step(10);
    EXPECT_FALSE(game.ActiveReinforcements.contains(2000274));
    EXPECT_FALSE(game.ActiveReinforcements.contains(-2000000));
}

TEST_F(MarchMenuPomeloServer, AMarchRowsRecallAsksAndTheMarchComesBackAsAReturningRow) {
    Connect();
    hub->StartMarch({740, 420}, March::Type::Attack, 30, ParseJson(R"({"1": {"1": 100}})"), false,
                    false, false);
    const auto row = [](March::Type type) {
        return Row([type](const UIMarchMenuItem& r) {
            return r.itemType() == UIMarchMenuItem::UIMarchMenuItemType::March &&
                   r.marchType() == type;
        });
    };
    Open();
    ASSERT_TRUE(Step([&] { return row(March::Type::Attack) != nullptr; }));
    UIMarchMenuItem& attack = *row(March::Type::Attack);
    const std::uint64_t id = attack.id();
    ASSERT_EQ(attack.buttonType(0), B::Recall);
    attack.buttons[0]->Click();
    UIGeneralModalWithConfirmation& dialog = *hub->uiModals->generalModalWithConfirmation;
    ASSERT_EQ(dialog.statementLabel->text(), L::AreYouSureMarchRecallPopUp());
    dialog.okButton->Click();
    ASSERT_TRUE(Step([&] {
        const UIMarchMenuItem* back = row(March::Type::ReturningAttack);
        return back && back->id() == id;
    }));
    EXPECT_EQ(LastBody("city.cityHandler.useItem"),
              fmt::format(R"({{"id":"1206","marchId":{}}})", id));
    EXPECT_EQ(row(March::Type::ReturningAttack)->buttonType(0), B::GoTo);
}

TEST_F(MarchMenuPomeloServer, AMarchTheServerEndsLeavesTheMenuAtOnceAndClosesItsDetails) {
    Connect();
    GameManager::ViewMapMode = ViewMapMode::Normal2D;
    hub->StartMarch({740, 420}, March::Type::Attack, 300, ParseJson(R"({"1": {"1": 100}})"),
                    false, false, false);
    const auto attackRow = [] {
        return Row([](const UIMarchMenuItem& r) {
            return r.itemType() == UIMarchMenuItem::UIMarchMenuItemType::March &&
                   r.marchType() == March::Type::Attack;
        });
    };
    Open();
    ASSERT_TRUE(Step([&] { return attackRow() != nullptr; }));
    const std::uint64_t id = attackRow()->id();
    // Its map object tapped: the details window of the march.
    ASSERT_TRUE(Step([&] { return MarchManager::Instance()->FindMarch(id) != nullptr; }));
    hub->lastSelectedMarch = MarchManager::Instance()->FindMarch(id);
    engine::GameObject& details = hub->uiModals->marchDetails->gameObject();
    UIModal::Show(&details, 0);
    ASSERT_TRUE(Step([&] { return details.activeSelf(); }));

    ASSERT_EQ(GetField<int>(Ask("city.testHandler.endMarch", fmt::format(R"({{"marchId": {}}})", id)),
                            "code"),
              200);
    // Long before its 300 s: no row to recall it from, and the details window gone.
    ASSERT_TRUE(Step([&] { return !attackRow() && !details.activeSelf(); }));
    EXPECT_TRUE(std::none_of(hub->PlayerMarchesInfo().begin(), hub->PlayerMarchesInfo().end(),
                             [id](const auto& m) { return m && m->MarchID() == id; }));
    hub->lastSelectedMarch = nullptr;
}

TEST_F(MarchMenuPomeloServer, ASpeedUpMakesTheMarchArriveSoonerWithoutTurningItBack) {
    Connect();
    hub->StartMarch({740, 420}, March::Type::Attack, 600, ParseJson(R"({"1": {"1": 100}})"),
                    false, false, false);
    const auto timerOf = [&](std::uint64_t id) -> std::shared_ptr<MarchTimer> {
        for (const auto& timer : game.MarchTimers)
            if (timer && timer->MarchID() == id) return timer;
        return nullptr;
    };
    std::uint64_t id = 0;
    ASSERT_TRUE(Step([&] {
        for (const auto& march : hub->PlayerMarchesInfo())
            if (march && march->MarchType() == March::Type::Attack) id = march->MarchID();
        return id != 0 && timerOf(id);
    }));
    ASSERT_GT(timerOf(id)->TimeLeft(), 590);
    // The owned half-time speed-up on the march's timer.
    hub->UseItem(game.Items->GetItem("3501"), 1, timerOf(id), std::nullopt);
    ASSERT_TRUE(Step([&] { return timerOf(id)->TimeLeft() <= 300; }));
    EXPECT_EQ(LastBody("city.cityHandler.useItem"),
              fmt::format(R"({{"id":"3501","amount":1,"speedUpType":"marchSpeedUp","marchId":{}}})", id));
    EXPECT_GT(timerOf(id)->TimeLeft(), 280);
    const auto& listed = hub->PlayerMarchesInfo();
    const auto march = std::find_if(listed.begin(), listed.end(),
                                    [id](const auto& m) { return m && m->MarchID() == id; });
    ASSERT_NE(march, listed.end());
    EXPECT_EQ((*march)->MarchType(), March::Type::Attack);
}

}  // namespace
}  // namespace zolt::test
