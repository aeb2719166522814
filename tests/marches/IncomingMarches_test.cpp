// The marches heading for the player: the two pushes as the map's push table hands them over
// (the hub's list changed at once, the window work queued), the list operations the peace shield
// and the teleport share, and the troop rows of a record.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/PushHooks.h"
#include "core/SocialHooks.h"
#include "core/support/PushFixture.h"
#include "engine/Audio.h"
#include "map/MapHooks.h"
#include "marches/IncomingMarch.h"
#include "ui/ScriptLocalization.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

// The list is read straight from the hub with Ids(), while the window work shows up in `raised`,
// `button` and the count of played sounds. A test can therefore tell what a push changes at once
// from what waits for Drain().
class IncomingMarchesTest : public PushTest {
protected:
    IncomingMarchesTest() {
        GiveUser(1);
        hub->m_PlayerIncomingMarches.clear();
        // Earlier listeners go first, so each raise of the event adds exactly one to `raised`.
        GameManager::UpdateIncomingMarches.RemoveAll();
        GameManager::UpdateIncomingMarches.Add(this, &IncomingMarchesTest::Raised);
        SocialHooks::ShowIncomingMarchButton = [this](bool show) { button.push_back(show); };
        // The tests start with a watchtower, since without one the button hook is not called; the
        // test of that case turns it off itself.
        Game::Instance().hasWatchtowerBuilding = true;
        engine::Audio::ClearPlayed();
    }
    ~IncomingMarchesTest() override {
        // The static event holds a pointer to this fixture, so it is emptied before the object
        // goes; a later raise would otherwise call into a destroyed object.
        GameManager::UpdateIncomingMarches.RemoveAll();
        hub->m_PlayerIncomingMarches.clear();
        Game::Instance().hasWatchtowerBuilding = false;
        Game::Instance().MaxTroopsTierLevel = 0;
    }
    void Raised() { ++raised; }
    // Plays the part of the push table: parses the text and calls the slot directly. Calling an
    // empty std::function would throw, so an unset slot is reported first. ASSERT_TRUE needs a
    // void function and leaves only Send, so the calling test runs on after such a failure.
    static void Send(std::function<void(const engine::Json&)>& slot, std::string_view message) {
        ASSERT_TRUE(slot);
        slot(ParseJson(message));
    }
    // Keeps the list's order and its duplicates, so a comparison with it also checks positions.
    std::vector<std::int32_t> Ids() const {
        std::vector<std::int32_t> ids;
        for (const auto& march : hub->PlayerIncomingMarches()) ids.push_back(march->Id);
        return ids;
    }

    int raised = 0;
    std::vector<bool> button;
};

TEST_F(IncomingMarchesTest, ARefreshReadsTheSameRecordAgainAndANewIdIsAppended) {
    Send(MapHooks::OnRefreshIncomingMarch, R"({"id": 7, "type": 1, "time_left": 30})");
    ASSERT_EQ(Ids(), (std::vector<std::int32_t>{7}));
    // This copy of the shared pointer lets the later check compare the object itself: a new record
    // with the same id would fail it.
    const auto first = hub->PlayerIncomingMarches().front();
    EXPECT_EQ(raised, 0);  // the event is window work: a later frame
    Drain();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(button, (std::vector<bool>{true}));
    EXPECT_EQ(engine::Audio::CountPlayed("ongoingAttackSound"), 1);

    clock.Advance(10);
    EXPECT_EQ(first->TimeLeft(), 20);
    // Type and time both change, from 1 to 4 and from 20 seconds left to 90, which shows that the
    // whole record is read again. The two messages sent before the next Drain() are not merged:
    // each adds a raise and a sound, taking both counts from 1 to 3.
    Send(MapHooks::OnRefreshIncomingMarch, R"({"id": 7, "type": 4, "time_left": 90})");
    Send(MapHooks::OnRefreshIncomingMarch, R"({"id": 8, "type": 7})");
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{7, 8}));
    EXPECT_EQ(hub->PlayerIncomingMarches().front(), first);  // in place
    EXPECT_EQ(first->MarchType, March::Type::Scout);
    EXPECT_EQ(first->TimeLeft(), 90);  // counting again from the new time left
    Drain();
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(engine::Audio::CountPlayed("ongoingAttackSound"), 3);  // whatever the kind
}

TEST_F(IncomingMarchesTest, AFinishRemovesEveryRecordOfItsIdAndAnUnknownIdStillRaises) {
    // The records are put into the list directly because a second refresh with id 5 would update
    // the first one in place and never make the duplicate. Finishing 5 must turn 5, 6, 5 into 6.
    for (const char* march : {R"({"id": 5})", R"({"id": 6})", R"({"id": 5})"})
        hub->m_PlayerIncomingMarches.push_back(std::make_shared<IncomingMarch>(ParseJson(march)));
    Send(MapHooks::OnFinishIncomingMarch, R"({"id": 5, "type": 1})");
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{6}));
    Send(MapHooks::OnFinishIncomingMarch, R"({"id": 99})");
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{6}));
    Drain();
    EXPECT_EQ(raised, 2);
    EXPECT_TRUE(button.empty());  // no sound, no button
    EXPECT_EQ(engine::Audio::CountPlayed("ongoingAttackSound"), 0);
}

TEST_F(IncomingMarchesTest, TheButtonWaitsForAWatchtowerAndARefusedRedrawIsKept) {
    Game::Instance().hasWatchtowerBuilding = false;
    Send(MapHooks::OnRefreshIncomingMarch, R"({"id": 1})");
    Drain();
    EXPECT_TRUE(button.empty());
    EXPECT_EQ(raised, 1);

    // A full queue keeps the march and, in the refresh slot, the redraw (not the sound).
    Game::Instance().hasWatchtowerBuilding = true;
    int rebuilt = 0;
    PushHooks::UpdateMarchMenuView = [&rebuilt] { ++rebuilt; };
    FillQueue();
    // Both messages still change the list while the queue is full: 1 becomes 1, 2 and then 2.
    // Their redraws share one kept call, so `raised` goes from 1 to 2, not to 3.
    Send(MapHooks::OnRefreshIncomingMarch, R"({"id": 2})");
    Send(MapHooks::OnFinishIncomingMarch, R"({"id": 1})");
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{2}));
    Drain();
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(button, (std::vector<bool>{true}));
    EXPECT_EQ(rebuilt, 1);
    EXPECT_EQ(engine::Audio::CountPlayed("ongoingAttackSound"), 1);  // the first one only
}

TEST_F(IncomingMarchesTest, AMessageThatIsNotAnObjectIsDropped) {
    // Both texts are valid JSON, an array and a number, so they pass the parser and are turned
    // away by the slot. Draining afterwards shows that no window work was queued for them either.
    Send(MapHooks::OnRefreshIncomingMarch, "[1]");
    Send(MapHooks::OnFinishIncomingMarch, "3");
    Drain();
    EXPECT_TRUE(hub->PlayerIncomingMarches().empty());
    EXPECT_EQ(raised, 0);
}

TEST_F(IncomingMarchesTest, ThePeaceShieldsRemovalTakesOnlyTheKindsAsked) {
    for (const char* march : {R"({"id": 1, "type": 1})", R"({"id": 2, "type": 11})",
                              R"({"id": 3, "type": 4})", R"({"id": 4, "type": 14})"})
        hub->RefreshIncomingMarch(ParseJson(march));
    // The result is the number of records removed: ids 1 and 3, of types 1 and 4. The others keep
    // their order.
    EXPECT_EQ(hub->RemoveIncomingMarches({March::Type::Attack, March::Type::Scout}), 2u);
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{2, 4}));
    // There is no Drain() before the check, as this call reaches the button hook directly. The
    // single entry also shows that the four refreshes made on the hub did not touch the button.
    hub->ShowIncomingMarchButtonWhileIncoming();
    EXPECT_EQ(button, (std::vector<bool>{true}));
    hub->RemoveIncomingMarches({March::Type::Reinforce, March::Type::Rally});
    hub->ShowIncomingMarchButtonWhileIncoming();  // none left: the button stays as it is
    EXPECT_EQ(button, (std::vector<bool>{true}));
}

TEST_F(IncomingMarchesTest, TroopRowsByTypeOrByTierThenType) {
    Game::Instance().MaxTroopsTierLevel = 2;
    const IncomingMarch byType(ParseJson(R"({"troops": {"3": 1200, "1": 0, "9": 5}})"));
    const IncomingMarch::TroopRows basic = byType.GetTroopsTypesBasic();
    ASSERT_EQ(basic.size(), 2u);
    // A count of 0 keeps its row with an empty text, while key "9" gets no row. Rows follow the
    // type number and not the order in the message, so "1" comes before "3" although it was
    // written after it.
    EXPECT_EQ(basic[0], std::make_pair(ScriptLocalization::InfantryTroops(), std::string()));
    EXPECT_EQ(basic[1], std::make_pair(ScriptLocalization::CavalryTroops(), std::string("1,200")));

    // The outer key is the tier and the inner one the type. Sorted by tier and then type, this
    // gives tier 1 type 2 with 5, tier 2 type 1 with 3000 and tier 2 type 4 with 7. The key "x" is
    // not a number and is skipped.
    const IncomingMarch byTier(ParseJson(
        R"({"troops": {"2": {"4": 7, "1": 3000}, "1": {"2": 5}, "3": {"1": 9}, "x": 1}})"));
    const IncomingMarch::TroopRows advanced = byTier.GetTroopsTypesAdvanced();
    ASSERT_EQ(advanced.size(), 3u);  // tier 3 is beyond the highest tier
    EXPECT_EQ(advanced[0].first, ScriptLocalization::Translate("RangedTroopsTier1"));
    EXPECT_EQ(advanced[0].second, "5");
    EXPECT_EQ(advanced[1].first, ScriptLocalization::Translate("InfantryTroopsTier2"));
    EXPECT_EQ(advanced[1].second, "3,000");
    EXPECT_EQ(advanced[2].first, ScriptLocalization::Translate("SiegeTroopsTier2"));

    // Another shape, or none, gives no rows.
    for (const char* march : {R"({"troops": [1, 2]})", R"({"troops": 5})", R"({})"}) {
        SCOPED_TRACE(march);
        const IncomingMarch other(ParseJson(march));
        EXPECT_TRUE(other.GetTroopsTypesBasic().empty());
        EXPECT_TRUE(other.GetTroopsTypesAdvanced().empty());
    }
}

}  // namespace
}  // namespace zolt::test
