// Boost items: their icons, texts and tiers, the check before a use (the replacement question for
// a boost of the same name or of its exclusive group, the peace shield's refusals), and what a
// use the server accepted does to the running boosts.
#include "comms/ReportTargetType.h"
#include "core/support/PushFixture.h"
#include "core/User.h"
#include "engine/LocalizationManager.h"
#include "items/Booster.h"
#include "items/ItemBoost.h"
#include "items/ItemsHandler.h"
#include "items/UseItemConditions.h"
#include "items/support/ItemRow.h"
#include "marches/ActiveReinforcement.h"
#include "marches/PlayerMarchCacheResource.h"
#include "marches/Rally.h"
#include "marches/RallyTarget.h"
#include "marches/StartRallyTimer.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

// The fixture splits the two kinds of dialog a check can raise. Refusals go through
// HubHooks::ShowGeneralModal, which is replaced so that each lands in dialogs as "title /
// description". The replacement question uses the real confirmation modal, whose buttons the tests
// click.
class BoostItemsTest : public PushTest {
protected:
    BoostItemsTest() : row(MakeItemRow()) {
        HubHooks::ShowGeneralModal = [this](const std::string& title, const std::string&,
                                            const std::string& description, bool) {
            dialogs.push_back(title + " / " + description);
        };
        // The game is a singleton, so a boost that another test left running could raise a
        // replacement question here.
        Game::Instance().ActiveBoosts.clear();
    }
    // Takes back what the tests put into shared state, so that the next test starts with no
    // boosts, user or marches.
    ~BoostItemsTest() override {
        Game::Instance().ActiveBoosts.clear();
        Game::Instance().User = nullptr;
        hub->m_PlayerMarchesInfo.clear();
    }

    // Goes through ItemsHandler's factory, so the category in the JSON decides the class, and the
    // result is null when that class is not an ItemBoost. The bonus of 20 is what the display test
    // reads back as "20%".
    static std::shared_ptr<ItemBoost> Boost(std::string_view name, int seconds = 3600) {
        auto item = std::dynamic_pointer_cast<ItemBoost>(ItemsHandler::GetInitItem(ParseJson(
            fmt::format(R"({{"category": "{}", "seconds": {}, "bonusValue": 20}})", name, seconds))));
        if (item) item->Id = "700";
        return item;
    }
    // The bonus of 10 differs from the 20 of the items made by Boost().
    static void Running(std::string name, std::uint32_t seconds = 600) {
        Game::Instance().AddActiveBoost(std::make_shared<Booster>(seconds, 10, std::move(name)));
    }
    // Sorted, so the order in which boosts were added does not matter; lists compared with it must
    // be in alphabetical order.
    static std::vector<std::string> RunningNames() {
        std::vector<std::string> names;
        for (const auto& b : Game::Instance().ActiveBoosts) names.push_back(b->BoosterName);
        std::sort(names.begin(), names.end());
        return names;
    }
    UIGeneralModalWithConfirmation& Confirmation() {
        return *UIHooks::Hub()->uiModals->generalModalWithConfirmation;
    }
    // Not a plain query: it steps the scene first, so that a modal just opened or closed has taken
    // effect before its state is read.
    bool Asked() {
        Step(2);
        return Confirmation().gameObject().activeInHierarchy();
    }
    // The check before use with an action that counts its runs.
    void Check(ItemBoost& item) {
        // The action count tells the outcomes apart: 1 straight away when the use goes ahead, 0
        // when it is refused, and 0 until OK is clicked when a question is asked.
        item.HandleBoostIfPossible(row, [this] { ++actions; });
    }

    UIItem& row;
    std::vector<std::string> dialogs;
    int actions = 0;
};

// The "_special" icon depends on both length and name: the attack boost has it at 7200 seconds but
// not at 3600, and the march speed boost does not have it even at 7200.
TEST_F(BoostItemsTest, IconsTextsAndTiers) {
    EXPECT_EQ(Boost("troopAttackBooster", 7200)->GetIconSpriteName(), "troopAttackBooster_special");
    EXPECT_EQ(Boost("troopAttackBooster", 3600)->GetIconSpriteName(), "troopAttackBooster");
    EXPECT_EQ(Boost("marchSpeedBooster", 7200)->GetIconSpriteName(), "marchSpeedBooster");
    EXPECT_EQ(Boost("antiscoutBooster")->GetItemTier(), Item::ItemTier::Epic);
    EXPECT_EQ(Boost("troopHealthDebuffBooster")->GetItemTier(), Item::ItemTier::Epic);
    EXPECT_EQ(Boost("troopHealthBooster")->GetItemTier(), Item::ItemTier::Normal);
    // Parsed directly because Boost() always writes a seconds field. Without one the category
    // still yields a boost item, with a quantity of 1.
    const auto noSeconds = std::dynamic_pointer_cast<ItemBoost>(
        ItemsHandler::GetInitItem(ParseJson(R"({"category": "peaceShield"})")));
    ASSERT_NE(noSeconds, nullptr);
    EXPECT_EQ(noSeconds->Quantity, 1u);

    const auto boost = Boost("troopAttackBooster");
    boost->SetItemForDisplay(row, true);
    EXPECT_EQ(row.specialLabelBig->text(), "20%");
    EXPECT_FALSE(row.infoButton->gameObject().activeSelf());
}

TEST_F(BoostItemsTest, AReplacementIsAskedForTheSameBoostOrARunningOneOfItsGroup) {
    auto& localization = engine::LocalizationManager::Instance();
    // One row: the boosts already running, the one used, the question's text and the sorted names
    // that run afterwards.
    struct Case {
        std::vector<std::string> running;
        std::string used;
        std::string statement;  // empty: no question, the use goes ahead
        std::vector<std::string> after;
    };
    // The question for the same boost is a fixed text, while the one for a group member names the
    // running boost that would be lost.
    const std::string sameName = localization.GetTranslation("ReplaceBoostDescription");
    const auto naming = [&](const std::string& name) {
        return ScriptLocalization::Replace(
            localization.GetTranslation("ReplaceAttackDefenseBoostDescription", false),
            "{ACTIVE_BOOSTER}", localization.GetTranslation(name + "Title", false));
    };
    // The rows pin the groups down. Attack and defence exclude each other, and so do the health
    // debuff and antiscout. Attack and the attack debuff run side by side in spite of their
    // similar names, and march speed disturbs neither troop boost.
    const Case cases[] = {
        {{"troopAttackBooster"}, "troopDefenseBooster", naming("troopAttackBooster"),
         {"troopDefenseBooster"}},
        {{"troopAttackBooster"}, "troopAttackBooster", sameName, {"troopAttackBooster"}},
        {{"troopHealthDebuffBooster"}, "antiscoutBooster", naming("troopHealthDebuffBooster"),
         {"antiscoutBooster"}},
        {{"troopAttackDebuffBooster"}, "troopAttackBooster", "",
         {"troopAttackBooster", "troopAttackDebuffBooster"}},
        {{"troopAttackBooster", "troopDefenseBooster"}, "marchSpeedBooster", "",
         {"marchSpeedBooster", "troopAttackBooster", "troopDefenseBooster"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.used);
        Game::Instance().ActiveBoosts.clear();
        for (const auto& name : c.running) Running(name);
        // A question still open from the previous row would make Asked() true for a row that
        // expects none.
        UIModal::HideAll();
        actions = 0;
        const auto item = Boost(c.used);
        Check(*item);
        if (c.statement.empty()) {
            EXPECT_FALSE(Asked());
            EXPECT_EQ(actions, 1);
        } else {
            ASSERT_TRUE(Asked());
            EXPECT_EQ(Confirmation().headerLabel->text(), ScriptLocalization::ReplaceBoostPopUp());
            EXPECT_EQ(Confirmation().statementLabel->text(), c.statement);
            EXPECT_EQ(actions, 0);
            // The held action runs within the click itself, so it is counted before any step; the
            // modal's closing is checked only after stepping.
            Confirmation().okButton->Click();
            EXPECT_EQ(actions, 1);
            Step(2);
            EXPECT_FALSE(Confirmation().gameObject().activeInHierarchy());
        }
        // The action only counts, so the effect of an accepted use is applied by hand. With attack
        // running and defence used, attack is removed and defence added; with attack and its
        // debuff, both stay.
        item->AfterUseItem(*item, 1, Response());
        EXPECT_EQ(RunningNames(), c.after);
    }
    // Cancelled: nothing runs, nothing changes.
    Game::Instance().ActiveBoosts.clear();
    Running("troopAttackBooster");
    actions = 0;
    // Health against a running attack boost also raises the question, which places health in the
    // attack and defence group.
    Check(*Boost("troopHealthBooster"));
    ASSERT_TRUE(Asked());
    Confirmation().cancelButton->Click();
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(RunningNames(), std::vector<std::string>{"troopAttackBooster"});
}

TEST_F(BoostItemsTest, APeaceShieldIsRefusedWhileAttacksAreOutOrForTheKing) {
    const auto shield = Boost("peaceShield");
    // The id is derived from the type, so marches of different types stay distinct: type 3 gets id
    // 103.
    const auto march = [](int type) {
        return std::make_shared<PlayerMarchCacheResource>(
            ParseJson(fmt::format(R"({{"id": {}, "type": {}}})", 100 + type, type)));
    };
    // The target is built from an empty object and then given its type, so only the type and the
    // counts flag set one rally apart from another.
    const auto rally = [](ReportTargetType target, bool counts) {
        auto r = std::make_shared<Rally>(ParseJson("{}"));
        r->Target.emplace(ParseJson("{}"));
        r->Target->Type = target;
        r->CountsAsMarch = counts;
        return r;
    };
    struct Case {
        std::string name;
        std::function<void()> setUp;
        bool allowed;
    };
    Game& game = Game::Instance();
    // Marches of types 3 and 9 leave the shield allowed, types 5 and 11 do not. A rally blocks it
    // by its target and only if it counts as a march: the same castle target is refused with the
    // flag and allowed without it. A rally that exists only as a start timer blocks it too.
    const Case cases[] = {
        {"nothing out", [] {}, true},
        {"a gathering", [&] { hub->m_PlayerMarchesInfo.push_back(march(3)); }, true},
        {"a monster attack", [&] { hub->m_PlayerMarchesInfo.push_back(march(9)); }, true},
        {"a scout returning", [&] { hub->m_PlayerMarchesInfo.push_back(march(5)); }, false},
        {"a reinforcement", [&] { hub->m_PlayerMarchesInfo.push_back(march(11)); }, false},
        {"a rally on a fort", [&] { game.Rallies[1] = rally(ReportTargetType::Fort, true); }, true},
        {"a rally on a castle",
         [&] { game.Rallies[1] = rally(ReportTargetType::Player, true); }, false},
        {"a rally joined by others only",
         [&] { game.Rallies[1] = rally(ReportTargetType::Player, false); }, true},
        {"a rally about to start on a wonder",
         [&] {
             game.StartRallyTimers.push_back(
                 std::make_shared<StartRallyTimer>(rally(ReportTargetType::Wonder, true)));
         },
         false},
        {"an active reinforcement",
         [&] { game.ActiveReinforcements[1] = std::make_shared<ActiveReinforcement>(ParseJson("{}")); },
         false},
    };
    // Every refusal in the table is expected to give this same text, whichever march, rally or
    // reinforcement caused it.
    const std::string marchesOut =
        ScriptLocalization::ItemPeaceShield() + " / " + ScriptLocalization::ItemPeaceShieldMarchesActive();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case adds to one of these containers, so all are emptied first. Otherwise the
        // returning scout, for example, would still refuse the shield in the fort case.
        hub->m_PlayerMarchesInfo.clear();
        game.Rallies.clear();
        game.StartRallyTimers.clear();
        game.ActiveReinforcements.clear();
        dialogs.clear();
        actions = 0;
        c.setUp();
        Check(*shield);
        // Both halves matter: a refusal must show exactly one dialog and leave the action
        // uncalled, and an allowed use must show none.
        EXPECT_EQ(actions, c.allowed ? 1 : 0);
        const std::vector<std::string> none, refused{marchesOut};
        EXPECT_EQ(dialogs, c.allowed ? none : refused);
    }
    // The last case leaves an active reinforcement behind. With everything out removed, the
    // refusal below can only come from the title.
    game.Rallies.clear();
    game.StartRallyTimers.clear();
    game.ActiveReinforcements.clear();
    hub->m_PlayerMarchesInfo.clear();

    User& king = GiveUser();
    // Holding a wonder title is enough for a refusal, with its own message instead of the one
    // about marches.
    king.SetMyWonderTitles({{7, 1}});
    dialogs.clear();
    actions = 0;
    Check(*shield);
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(dialogs, std::vector<std::string>{ScriptLocalization::ItemPeaceShield() + " / " +
                                                ScriptLocalization::ErrorWonderKingCannotShield()});
    // Other boosts pass the conditions whatever is out.
    EXPECT_TRUE(UseItemConditions::CanUseBoost(*Boost("troopAttackBooster")));
}

// The peace shield is outside the troop boosts' group, so using it removes nothing.
TEST_F(BoostItemsTest, AUsedShieldStartsBesideTheTroopBoosts) {
    Running("troopAttackBooster");
    const auto shield = Boost("peaceShield", 28800);
    shield->AfterUseItem(*shield, 1, Response());
    ASSERT_EQ(RunningNames(), (std::vector<std::string>{"peaceShield", "troopAttackBooster"}));
    // The new boost is expected at the end of the list. The bound sits 800 seconds below the full
    // 28800, leaving room for time that passes during the test.
    EXPECT_GT(Game::Instance().ActiveBoosts.back()->TimeLeft(), 28000);
}

}  // namespace
}  // namespace zolt::test
