// The alliance gifts against the real Pomelo test server (tests/server): the gifts window opened
// on the canned gifts (of every state), one gift opened and one cleared, the opened and expired
// ones cleared together, a gift opened while its row goes away, every gift opened at once with a
// VIP level that grants it (and the server's scripted answers of that flow), and the two gift
// pushes of the test route.
#include "alliance/AllianceGift.h"
#include "alliance/UIAllianceGift.h"
#include "alliance/UIAllianceGifts.h"
#include "alliance/UIAllianceGiftsNotify.h"
#include "core/VIPState.h"
#include "core/support/GameServerFixture.h"
#include "data/Utils.h"
#include "engine/RecordField.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::Json;

class AllianceGiftsPomeloServer : public GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        if (HasFatalFailure()) return;
        // The canned dates count from the data's own now.
        app->clock().SetUtcNow(*Utils::GetDateValue("2027-01-15T09:30:00.000Z"));
    }
    void ClearFeature() override {
        Game::AllianceGifts.clear();
        Game::Instance().StorePacksInfo.clear();
    }

    UIAllianceGifts& Window() { return *hub->uiScripts->uiAllianceGifts; }
    void Open() {
        UIWindow::Show(&*Window().gameObject().GetComponent<engine::widgets::Panel>(), true);
        ASSERT_TRUE(Step([&] { return !Window().rows.empty(); }));
        app->Step(2);  // the rows' first start binds their buttons
    }
    // The shown rows in the grid's order: "name:id".
    std::vector<std::string> Rows() {
        std::vector<std::string> out;
        for (engine::GameObject* o : Window().grid->GetChildList()) {
            if (!o->activeSelf()) continue;
            const auto* row = o->GetComponent<UIAllianceGift>();
            out.push_back(row ? fmt::format("{}:{}", o->name(), row->gift->ID) : o->name());
        }
        return out;
    }
    UIAllianceGift* RowOf(std::uint32_t id) {
        for (const auto& row : Window().rows)
            if (row && row->gift && row->gift->ID == id) return row.get();
        return nullptr;
    }
    const AllianceGift* Held(std::uint32_t id) {
        for (const auto& gift : game.PlayerAllianceGifts)
            if (gift->ID == id) return gift.get();
        return nullptr;
    }
    void Script(std::string_view route, std::string_view reply) {
        const Json scripted = Ask("city.testHandler.scriptReply",
                                  fmt::format(R"({{"route": "{}", "reply": {}}})", route, reply));
        ASSERT_EQ(GetField<int>(scripted, "code"), 200) << scripted.Write();
    }
    void GiftPush(std::string_view route, std::string_view message) {
        const Json reply = Ask("city.testHandler.giftPush",
                               fmt::format(R"({{"route": "{}", "message": {}}})", route, message));
        ASSERT_EQ(GetField<int>(reply, "code"), 200) << reply.Write();
    }
    void Click(const std::string& name) {
        engine::GameObject* button = Window().gameObject().Find(name);
        ASSERT_NE(button, nullptr) << name;
        button->GetComponent<engine::widgets::Button>()->Click();
    }
    void GrantCollectAll() {
        ASSERT_NE(game.VipState, nullptr);
        game.VipState->Level = 10;
        game.VipState->IsActive = true;
    }
};

TEST_F(AllianceGiftsPomeloServer, OpenOneClearOneThenClearTheOpenedAndExpired) {
    Connect();
    Open();
    // Unopened and expired first (highest type first), then the opened ones, then the
    // information row.
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_EQ(rows.front(), "_ActiveAllianceGift_9991:77012");
    EXPECT_EQ(rows[8], "_ActiveAllianceGift_9999:77006");
    EXPECT_EQ(rows[9], "ZActiveAllianceGift_9900:77008");
    EXPECT_EQ(rows.back(), "ZZZInfo");
    // Available by its status but long past its date: both, and it shows expired.
    const AllianceGift* lapsed = Held(77012);
    ASSERT_NE(lapsed, nullptr);
    EXPECT_TRUE(lapsed->IsAvailable && lapsed->IsExpired);
    EXPECT_FALSE(RowOf(77012)->isAvailable);
    EXPECT_EQ(hub->uiScripts->uiAllianceGiftsNotify->numberLabel->text(), "8");
    // Who gave it, by the pack they bought.
    EXPECT_EQ(RowOf(77002)->packInfoLabel->text(),
              ScriptLocalization::Replace(
                  ScriptLocalization::Replace(ScriptLocalization::AllianceGiftShowCustomer(),
                                              "{CUSTOMER_NAME}", "Maelis"),
                  "{PACK_NAME}", "Scholar Pack"));
    EXPECT_EQ(Window().giftPointsLabel->text(), "1,840 / 2,500");

    // A refusal leaves the gift as it was and the button usable.
    Script("city.allianceHandler.collectGift", R"({"code": 500})");
    RowOf(77002)->openButton->Click();
    ASSERT_TRUE(Step([&] { return !toasts.empty(); }));
    EXPECT_EQ(toasts.back().title, ScriptLocalization::ActionNotCompleted());
    EXPECT_TRUE(RowOf(77002)->openButton->isEnabled());
    EXPECT_TRUE(Held(77002)->IsAvailable);

    // Opened: the reward, the collected look, the level the server pushes.
    toasts.clear();
    RowOf(77002)->openButton->Click();
    ASSERT_TRUE(Step([&] { return !toasts.empty(); }));
    EXPECT_EQ(LastBody("city.allianceHandler.collectGift"), R"({"id":"77002"})");
    const std::string reward = "20 " + ScriptLocalization::AlliancePoints();
    EXPECT_EQ(toasts.back().title, ScriptLocalization::GiftOpenedTitle());
    EXPECT_EQ(toasts.back().text, ScriptLocalization::Rewards() + ": " + reward);
    EXPECT_EQ(toasts.back().icon, "advisor_circle");
    UIAllianceGift& opened = *RowOf(77002);
    EXPECT_EQ(opened.rewardLabel->text(), reward);
    EXPECT_FALSE(opened.isAvailable);
    EXPECT_TRUE(Held(77002)->IsCollected);
    EXPECT_EQ(Held(77002)->PlayerName, "Maelis");  // kept from the unopened gift
    EXPECT_EQ(game.PlayerAllianceGifts.back()->ID, 77002u);
    ASSERT_TRUE(Step([&] { return game.AllianceGiftPointsCurrent == 1850; }));
    ASSERT_TRUE(Step([&] {
        return hub->uiScripts->uiAllianceGiftsNotify->numberLabel->text() == "7";
    }));

    // One opened gift cleared: it leaves the list and the model.
    RowOf(77004)->clearButton->Click();
    ASSERT_TRUE(Step([&] { return Held(77004) == nullptr; }));
    EXPECT_EQ(LastBody("city.allianceHandler.clearGift"), R"({"id":"77004"})");
    EXPECT_EQ(Rows().size(), 13u);
    // An expired gift still available by its status: cleared, with no recount of the badge.
    RowOf(77012)->clearButton->Click();
    ASSERT_TRUE(Step([&] { return Held(77012) == nullptr; }));
    app->Step(2);
    EXPECT_EQ(hub->uiScripts->uiAllianceGiftsNotify->numberLabel->text(), "7");
    EXPECT_EQ(Rows().size(), 12u);

    // The rest of the opened and expired ones together.
    Click("Clear Gifts");
    ASSERT_TRUE(Step([&] { return Rows().size() == 7u; }));
    EXPECT_EQ(LastBody("city.allianceHandler.clearExpiredGifts"), "{}");
    EXPECT_EQ(game.PlayerAllianceGifts.size(), 6u);
    for (const auto& gift : game.PlayerAllianceGifts)
        EXPECT_TRUE(gift->IsAvailable && !gift->IsExpired) << gift->ID;
}

TEST_F(AllianceGiftsPomeloServer, AGiftOpenedWhileItsRowIsRebuiltStillReachesTheModel) {
    Connect();
    Open();
    RowOf(77002)->openButton->Click();
    // A push rebuilding the list takes the row away before the answer comes.
    engine::Object::Destroy(&RowOf(77002)->gameObject());
    app->Step();
    ASSERT_TRUE(Step([&] { return !toasts.empty(); }));
    EXPECT_EQ(toasts.back().title, ScriptLocalization::GiftOpenedTitle());
    ASSERT_NE(Held(77002), nullptr);
    EXPECT_TRUE(Held(77002)->IsCollected);
}

TEST_F(AllianceGiftsPomeloServer, EveryGiftOpenedAtOnceWithTheVipBenefit) {
    Connect();
    GrantCollectAll();
    Open();
    // The server's answers first: seven gifts opened name the first five.
    Script("city.allianceHandler.collectAllGifts",
           R"({"code": 200, "msg": {"collectedGifts": [
               {"id": 1, "giftType": 4, "status": "collected", "reward": {"gold": 1}},
               {"id": 2, "giftType": 4, "status": "collected", "reward": {"gold": 2}},
               {"id": 3, "giftType": 4, "status": "collected", "reward": {"gold": 3}},
               {"id": 4, "giftType": 4, "status": "collected", "reward": {"gold": 4}},
               {"id": 5, "giftType": 4, "status": "collected", "reward": {"gold": 5}},
               {"id": 6, "giftType": 4, "status": "collected", "reward": {"gold": 6}},
               {"id": 7, "giftType": 4, "status": "collected", "reward": {"gold": 7}}]}})");
    Click("Collect All");
    ASSERT_TRUE(Step([&] { return !toasts.empty(); }));
    EXPECT_EQ(toasts.back().text, ScriptLocalization::Rewards() + ": 1, 2, 3, 4, 5");
    EXPECT_FALSE(GameManager::isUIBlocked);
    // The unopened ones went, the seven came: 6 kept (opened and expired) and 7 opened.
    EXPECT_EQ(game.PlayerAllianceGifts.size(), 13u);
    EXPECT_EQ(Held(77000), nullptr);
    ASSERT_NE(Held(77012), nullptr);  // shown expired, so not chosen
    EXPECT_EQ(Window().rows.size(), 13u);

    // Without "collectedGifts" the unopened gifts leave the model, the rows stay, no toast.
    game.PlayerAllianceGifts.push_back(std::make_shared<AllianceGift>(ParseJson(
        R"({"id": 90, "giftType": 1, "status": "available", "expireAt": "2027-01-16T00:00:00.000Z"})")));
    Window().ShowAllianceGifts();
    app->Step(2);
    toasts.clear();
    Script("city.allianceHandler.collectAllGifts", R"({"code": 200, "msg": {}})");
    Click("Collect All");
    ASSERT_TRUE(Step([&] { return !GameManager::isUIBlocked && Held(90) == nullptr; }));
    EXPECT_TRUE(toasts.empty());
    EXPECT_NE(RowOf(90), nullptr);

    // The window closed while the reply is on its way: the blocker still lifts.
    Click("Collect All");
    Window().gameObject().SetActive(false);
    ASSERT_TRUE(Step([&] { return !GameManager::isUIBlocked; }));
}

TEST_F(AllianceGiftsPomeloServer, TheServerOpensEveryUnopenedGift) {
    Connect();
    GrantCollectAll();
    Open();
    Click("Collect All");
    ASSERT_TRUE(Step([&] { return !toasts.empty(); }));
    EXPECT_EQ(LastBody("city.allianceHandler.collectAllGifts"), "{}");
    EXPECT_EQ(toasts.back().title, ScriptLocalization::GiftOpenedTitle());
    // Seven were open to the server; the list shows them opened.
    std::size_t opened = 0;
    for (const auto& gift : game.PlayerAllianceGifts) opened += gift->IsCollected ? 1 : 0;
    EXPECT_EQ(opened, 4u + 7u);
    const auto rows = Rows();
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                            [](const std::string& row) { return row.starts_with("_"); }),
              2);
    const std::string& text = toasts.back().text;
    EXPECT_EQ(std::count(text.begin(), text.end(), ','), 4);
    ASSERT_TRUE(Step([&] { return game.AllianceGiftPointsCurrent > 1840; }));
}

TEST_F(AllianceGiftsPomeloServer, TheGiftPushesOfTheTestRoute) {
    Connect();
    Open();
    const std::size_t held = game.PlayerAllianceGifts.size();
    const std::string gift =
        R"({"id": 12345678, "giftType": 4, "status": "available", "playerName": "Osric",
            "expireAt": "2027-01-16T00:00:00.000Z"})";
    // The same gift twice is held twice.
    GiftPush("onRefreshAllianceGift", gift);
    GiftPush("onRefreshAllianceGift", gift);
    ASSERT_TRUE(Step([&] { return Window().rows.size() == held + 2; }));
    EXPECT_EQ(std::count_if(game.PlayerAllianceGifts.begin(), game.PlayerAllianceGifts.end(),
                            [](const auto& g) { return g->ID == 12345678u; }),
              2);
    app->Step(2);
    RowOf(12345678)->openButton->Click();
    ASSERT_TRUE(Step([&] { return !toasts.empty(); }));
    EXPECT_EQ(LastBody("city.allianceHandler.collectGift"), R"({"id":"12345678"})");
    EXPECT_EQ(toasts.back().title, ScriptLocalization::GiftOpenedTitle());

    GiftPush("onRefreshAllianceGiftLevel", R"({"level": 9, "points": 5})");
    ASSERT_TRUE(Step([&] { return game.AllianceGiftLevel == 9; }));
    EXPECT_EQ(game.AllianceGiftPointsCurrent, 5u);
    EXPECT_EQ(game.AllianceGiftPointsRequired, 0u);
}

}  // namespace
}  // namespace zolt::test
