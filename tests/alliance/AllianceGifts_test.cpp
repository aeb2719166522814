// The alliance gift kinds and store packs of the configuration, and the gifts window, its rows and
// the badge without a server: what a row shows for each kind of gift (and for malformed ones), the
// order of the rows, the gift level, the badge's fade and pulse, and the choices of the collect-all
// control.
#include "alliance/AllianceGift.h"
#include "alliance/AllianceGiftItem.h"
#include "alliance/UIAllianceGift.h"
#include "alliance/UIAllianceGifts.h"
#include "alliance/UIAllianceGiftsNotify.h"
#include "core/VIPState.h"
#include "core/support/PushFixture.h"
#include "data/Utils.h"
#include "session/StartSceneManager.h"
#include "ui/UIComponents.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "store/StorePackInfo.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

constexpr const char* kConfig = R"({
    "allianceGifts": {"1": {"name": "Iron", "points": 1500, "level": 1}, "10": {"points": 30},
                      "100": {"name": "Gold"}, "42": {"name": "Odd [FF0000]Gift"},
                      "x1": {"name": "Bad"}, "-3": {}, "20000": {"name": "Huge"}},
    "storePacks": {"a": {"internalId": "201", "specialTitle": "StarterPack", "bundleName": "promo"},
                   "b": {"internalId": 202, "specialTitle": "MonthlyCardTitle"},
                   "c": {"internalId": 101, "gold": 1200}, "d": {"internalId": 7}},
    "vipLevels": {"3": {"benefits": {}}, "10": {"benefits": {"collectAllAllianceGifts": true}}}
})";

class AllianceGifts : public PushTest {
protected:
    AllianceGifts() {
        clock.SetUtcNow(*Utils::GetDateValue("2030-01-01T00:00:00.000Z"));
        GameManager::LoadDataFromConfig(SharedJson(kConfig));
    }
    ~AllianceGifts() override {
        Game::AllianceGifts.clear();
        Game::Instance().StorePacksInfo.clear();
        Game::Instance().Configuration = {};
    }

    UIAllianceGifts& Window() { return *hub->uiScripts->uiAllianceGifts; }
    UIAllianceGiftsNotify& Badge() { return *hub->uiScripts->uiAllianceGiftsNotify; }
    static void Hold(std::string_view gift) {
        Game::Instance().PlayerAllianceGifts.push_back(
            std::make_shared<AllianceGift>(ParseJson(gift)));
    }
    void Open() {
        Window().gameObject().SetActive(true);
        Step(2);
    }
    // The laid-out rows: "name|points" of each gift row, then the information row's name.
    std::vector<std::string> Rows() {
        std::vector<std::string> out;
        for (engine::GameObject* o : Window().grid->GetChildList()) {
            const auto* row = o->GetComponent<UIAllianceGift>();
            out.push_back(row ? o->name() + "|" + row->pointsLabel->text() : o->name());
        }
        return out;
    }
    UIAllianceGift& Row(std::size_t index) { return *Window().rows.at(index); }
};

TEST_F(AllianceGifts, TheKindsAndPacksOfTheConfiguration) {
    const auto& kinds = Game::AllianceGifts;
    ASSERT_EQ(kinds.size(), 5u);  // "x1" and "-3" are no types
    EXPECT_EQ(log.Count("\"allianceGifts\" has a member"), 2u);
    const AllianceGiftItem& iron = *kinds.at(1);
    EXPECT_EQ(iron.Name, ScriptLocalization::IronPack());  // the term, not the configuration's
    EXPECT_EQ(iron.Icon, "iron_gift");
    EXPECT_EQ(iron.Points, 1500u);
    EXPECT_EQ(iron.Level, 1u);
    EXPECT_EQ(kinds.at(10)->Name, ScriptLocalization::EasterGift());
    EXPECT_EQ(kinds.at(10)->Level, 0u);
    EXPECT_EQ(kinds.at(100)->Icon, "gold_coins");
    EXPECT_EQ(kinds.at(42)->Name, "Odd [FF0000]Gift");
    EXPECT_EQ(kinds.at(42)->Icon, "");

    const auto& packs = Game::Instance().StorePacksInfo;
    ASSERT_EQ(packs.size(), 4u);  // in member order
    EXPECT_EQ(packs[0]->InternalId, 201);
    EXPECT_EQ(packs[0]->BundleName, "promo");
    EXPECT_EQ(packs[0]->PackName, ScriptLocalization::Translate("StarterPackTitle"));
    EXPECT_EQ(packs[1]->PackName, ScriptLocalization::Translate("MonthlyCardTitle"));
    EXPECT_EQ(packs[2]->PackName, "1200 " + ScriptLocalization::Gold());
    EXPECT_EQ(packs[3]->PackName, "");

    // The reset before a login empties the kinds; the next configuration, even one without the
    // key, builds them again from the node kept.
    Game::Instance().ResetGameData();
    EXPECT_TRUE(kinds.empty());
    GameManager::LoadDataFromConfig(SharedJson(R"({"landmarkRadius": 3})"));
    EXPECT_EQ(kinds.size(), 5u);
}

TEST_F(AllianceGifts, RowsStandByStateThenTypeAndTheInformationLast) {
    Hold(R"({"id": 1, "giftType": 1, "status": "available", "expireAt": "2030-01-02T00:00:00.000Z"})");
    Hold(R"({"id": 2, "giftType": 1, "status": "collected", "reward": {"loyaltyPoints": 20}})");
    Hold(R"({"id": 3, "giftType": 100, "status": "available", "reward": {"gold": 500}})");
    Hold(R"({"id": 4, "giftType": 10, "status": "expired"})");
    Open();
    const std::string iron = "+1,500 gift points";
    EXPECT_EQ(Rows(), (std::vector<std::string>{
                          "_ActiveAllianceGift_9900|500 " + ScriptLocalization::Gold(),
                          "_ActiveAllianceGift_9990|+30 gift points",
                          "_ActiveAllianceGift_9999|" + iron,
                          "ZActiveAllianceGift_9999|" + iron,
                          "ZZZInfo",
                      }));
    // In build order: the gold prize names its amount and shows no reward.
    UIAllianceGift& gold = Row(2);
    EXPECT_EQ(gold.nameLabel->text(), ScriptLocalization::Replace(
                                          ScriptLocalization::GoldGiftAllianceEventPrize(),
                                          "{AMOUNT}", "500"));
    EXPECT_EQ(gold.rewardLabel->text(), "");
    // The collected one: its reward, no timer, the alliance points icon.
    UIAllianceGift& opened = Row(1);
    EXPECT_EQ(opened.rewardLabel->text(), "20 " + ScriptLocalization::AlliancePoints());
    EXPECT_EQ(opened.giftIcon->spriteName(), "alliance_points");
    EXPECT_FALSE(opened.openButton->gameObject().activeSelf());
    EXPECT_FALSE(opened.isAvailable);
    // The available one counts down; the expired one shows it.
    RunFor(1.5);
    EXPECT_EQ(Row(0).timerLabel->text(),
              ScriptLocalization::GiftExpiresIn() + ": [B5E121FF]" + Utils::FormatTime(86399) + "[-]");
    EXPECT_TRUE(Row(0).isAvailable);
    EXPECT_FALSE(Row(3).isAvailable);
    EXPECT_TRUE(Row(3).statusIcon->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Row(3).background->alpha(), 0.3f);

    // Hidden, the window keeps no rows.
    Window().gameObject().SetActive(false);
    Step();
    EXPECT_TRUE(Window().grid->GetChildList().empty());
}

TEST_F(AllianceGifts, WhatARowShows) {
    struct Case {
        std::string gift;
        std::string name, info, timer, icon;
    };
    const std::string expired = "- [D8004CFF]" +
                                StartSceneManager::ToUpper(ScriptLocalization::ExpiredAllianceGift()) +
                                "[-]";
    const std::string backup = ScriptLocalization::Replace(
        ScriptLocalization::AllianceGiftShowCustomerBackup(), "{CUSTOMER_NAME}", "Ann[[]b]");
    const std::string named = ScriptLocalization::Replace(
        ScriptLocalization::Replace(ScriptLocalization::AllianceGiftShowCustomer(),
                                    "{CUSTOMER_NAME}", "Ann"),
        "{PACK_NAME}", "1200 " + ScriptLocalization::Gold());
    const std::string future = R"("status": "available", "expireAt": "2030-02-01T00:00:00.000Z")";
    const std::string counting = ScriptLocalization::GiftExpiresIn() + ": [B5E121FF]";
    const Case cases[] = {
        // No pack, a pack none of the configuration's, a pack without a name, a named one.
        {fmt::format(R"({{"giftType": 1, {}}})", future), ScriptLocalization::IronPack(), "",
         counting, "iron_gift"},
        {fmt::format(R"({{"giftType": 1, "packId": 999, "playerName": "Ann", {}}})", future),
         ScriptLocalization::IronPack(), "", counting, "iron_gift"},
        {fmt::format(R"({{"giftType": 1, "packId": 7, "playerName": "Ann[b]", {}}})", future),
         ScriptLocalization::IronPack(), backup, counting, "iron_gift"},
        {fmt::format(R"({{"giftType": 1, "packId": 101, "playerName": "Ann", {}}})", future),
         ScriptLocalization::IronPack(), named, counting, "iron_gift"},
        // Expired before the window opened: the expired look, no countdown text.
        {R"({"giftType": 1, "status": "available", "expireAt": "2029-12-31T00:00:00.000Z"})",
         ScriptLocalization::IronPack(), "", expired, "iron_gift"},
        // A kind named by the configuration shows its name as written; an unknown kind keeps the
        // row's template texts.
        {fmt::format(R"({{"giftType": 42, {}}})", future), "Odd [[]FF0000]Gift", "", counting, ""},
        {fmt::format(R"({{"giftType": 5, {}}})", future), "", "", counting, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gift);
        Game::Instance().PlayerAllianceGifts.clear();
        Hold(c.gift);
        Open();
        UIAllianceGift& row = Row(0);
        EXPECT_EQ(row.nameLabel->text(), c.name);
        EXPECT_EQ(row.packInfoLabel->text(), c.info);
        // A countdown reads the time left after its opening.
        EXPECT_EQ(row.timerLabel->text().substr(0, c.timer.size()), c.timer);
        EXPECT_EQ(c.timer == counting, row.isAvailable);
        EXPECT_EQ(row.giftIcon->spriteName(), c.icon);
        Window().gameObject().SetActive(false);
        Step();
    }
}

TEST_F(AllianceGifts, ATypeAboveTheOrderBaseOrdersAsIt) {
    EXPECT_EQ(UIAllianceGift::RowName(20000), "ActiveAllianceGift_0");
    EXPECT_EQ(log.Count("gift type 20000 is above 10000"), 1u);
    EXPECT_EQ(UIAllianceGift::RowName(10000), "ActiveAllianceGift_0");
    EXPECT_EQ(UIAllianceGift::RowName(9), "ActiveAllianceGift_9991");
}

TEST_F(AllianceGifts, TheGiftLevelAndAnEmptyRequirement) {
    Game& game = Game::Instance();
    game.AllianceGiftLevel = 6;
    game.AllianceGiftPointsCurrent = 1840;
    game.AllianceGiftPointsRequired = 2500;
    Open();
    EXPECT_EQ(Window().giftLevelLabel->text(), ScriptLocalization::GiftLevel() + ": 6");
    EXPECT_EQ(Window().giftPointsLabel->text(), "1,840 / 2,500");
    EXPECT_FLOAT_EQ(Window().progressBar->value(), 1840.0f / 2500.0f);
    game.AllianceGiftPointsRequired = 0;
    Window().UpdateAllianceGiftPoints();
    EXPECT_EQ(Window().giftPointsLabel->text(), "1,840 / 0");
    EXPECT_FLOAT_EQ(Window().progressBar->value(), 0.0f);
}

TEST_F(AllianceGifts, TheBadgeFadesAndPulsesOnlyForMoreGifts) {
    UIAllianceGiftsNotify& badge = Badge();
    engine::GameObject& holder = *badge.holder;
    auto* look = holder.GetComponent<engine::widgets::Widget>();
    const auto scale = [&] { return holder.transform().localScale().x; };
    const std::string future = R"("status": "available", "expireAt": "2030-02-01T00:00:00.000Z")";
    Hold(fmt::format(R"({{"giftType": 1, {}}})", future));
    Hold(R"({"giftType": 1, "status": "collected"})");
    // The login's recount: one unopened gift, faded in and pulsed.
    ProfileHooks::AllianceGiftsNotifyOnUpdateEvent();
    RunFor(0.25);
    EXPECT_EQ(badge.numberLabel->text(), "1");
    EXPECT_GT(scale(), 1.2f);
    RunFor(2);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_FLOAT_EQ(look->alpha(), 1.0f);

    // The same count: no pulse.
    GameManager::UpdateAllianceGiftLevel.Raise();
    RunFor(0.25);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    // A higher one: one pulse.
    Hold(fmt::format(R"({{"giftType": 3, {}}})", future));
    GameManager::UpdateAllianceGifts.Raise();
    RunFor(0.25);
    EXPECT_EQ(badge.numberLabel->text(), "2");
    EXPECT_GT(scale(), 1.2f);
    RunFor(2);
    EXPECT_FLOAT_EQ(scale(), 1.0f);

    // None left: the badge fades out.
    Game::Instance().PlayerAllianceGifts.clear();
    ProfileHooks::AllianceGiftsNotifyOnUpdateEvent();
    RunFor(0.5);
    EXPECT_FLOAT_EQ(look->alpha(), 0.0f);
    EXPECT_EQ(badge.lastCount, 0);
}

TEST_F(AllianceGifts, TheCollectAllControlChoosesByTheVipState) {
    engine::GameObject& vipModal =
        engine::GameObject::Create("ActivateVIP", hub->uiComponents->uiModalHolder.get());
    vipModal.SetActive(false);
    hub->uiModals->activateVIPModal = vipModal.AddComponent<engine::widgets::Panel>();
    std::vector<std::string> dialogs;
    HubHooks::ShowGeneralModal = [&](const std::string& title, const std::string&,
                                     const std::string& text, bool) {
        dialogs.push_back(title + "|" + text);
    };
    Game& game = Game::Instance();
    struct Case {
        int level;
        bool active;
    };
    // Without rows nothing happens, whatever the VIP state.
    Open();
    for (const Case c : {Case{3, false}, Case{10, false}, Case{10, true}, Case{0, false}}) {
        game.VipState = std::make_shared<VIPState>();
        game.VipState->Level = static_cast<std::uint32_t>(c.level);
        game.VipState->IsActive = c.active;
        Window().CollectAllGifts();
        Step(2);
    }
    EXPECT_TRUE(dialogs.empty());
    EXPECT_FALSE(vipModal.activeSelf());
    EXPECT_TRUE(toasts.empty());

    Window().gameObject().SetActive(false);
    Hold(R"({"id": 1, "giftType": 1, "status": "available", "expireAt": "2030-02-01T00:00:00.000Z"})");
    Open();
    // A level without the benefit: what it is.
    game.VipState->Level = 3;
    Window().CollectAllGifts();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0], ScriptLocalization::Gifts() + "|" +
                              ScriptLocalization::CollectAllQuestsButtonDescription());
    // The benefit while VIP time does not run: the activation, after a frame under the blocker.
    game.VipState->Level = 10;
    game.VipState->IsActive = false;
    Window().CollectAllGifts();
    Step();
    RunFor(0.5);
    EXPECT_TRUE(vipModal.activeSelf());
    EXPECT_FALSE(GameManager::isUIBlocked);
    // Running: the request, which finds no connection here: the error toast, nothing changed.
    game.VipState->IsActive = true;
    Window().CollectAllGifts();
    Step(3);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].title, ScriptLocalization::ActionNotCompleted());
    EXPECT_EQ(game.PlayerAllianceGifts.size(), 1u);
    EXPECT_FALSE(GameManager::isUIBlocked);
}

}  // namespace
}  // namespace zolt::test
