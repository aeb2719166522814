// The alliance's membership road against the real Pomelo test server (tests/server): the canned
// player's alliance, its members and the join list fetched; a name and an acronym checked; then
// leave, create, leave, join by id, leave, join by acronym, each change reaching `User` through
// the server's user push, and the leave unwinding the window stack. Then the first alliance's
// free-gold notice, the wonder king's refused leave with the alliance chat left anyway, and the
// request bodies as the server got them.
#include "alliance/support/AllianceFixture.h"

#include "data/ActionExtensions.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace zolt::test {
namespace {

using L = ScriptLocalization;

class AlliancePomeloServer : public AllianceServerTest {
protected:
    std::vector<std::string> JoinedDetails() const {
        std::vector<std::string> details;
        for (const auto& call : engine::sdk::Attribution::Calls())
            if (call.method == "TrackRichEvent" && call.name == "joinAlliance")
                for (const auto& [key, value] : call.values) details.push_back(key + "=" + value);
        return details;
    }
};

TEST_F(AlliancePomeloServer, FetchesTheAllianceItsMembersAndTheJoinList) {
    ASSERT_TRUE(RunBlocking([&] { hub->GetAlliance(); }));
    ASSERT_EQ(recorder->alliances.size(), 1u);
    ASSERT_TRUE(recorder->alliances[0]);
    const Alliance& own = *recorder->alliances[0];
    EXPECT_EQ(own.ID, kAllianceId);
    EXPECT_EQ(own.Acronym, "WLF");
    EXPECT_EQ(own.Name, "Wolves of the North");
    EXPECT_EQ(own.Members, 7);
    EXPECT_EQ(own.Leader, "Ragnhild");
    EXPECT_EQ(own.LeaderId, 2000000);
    EXPECT_EQ(own.Status, "join");
    EXPECT_EQ(own.GiftLevel, 6u);
    EXPECT_EQ(own.CountryCode, "NO");

    ASSERT_TRUE(RunBlocking([&] { hub->GetAllianceMembers(); }));
    ASSERT_EQ(recorder->members.size(), 1u);
    const auto& members = recorder->members[0];
    ASSERT_EQ(members.size(), 7u);
    std::vector<std::uint32_t> ranks;
    std::int64_t power = 0;
    for (const AllianceMember& m : members) {
        ranks.push_back(m.Rank);
        power += m.Value;
    }
    EXPECT_EQ(ranks, (std::vector<std::uint32_t>{5, 4, 4, 3, 2, 1, 1}));
    EXPECT_EQ(static_cast<std::uint64_t>(power), own.Power);
    const auto self = std::find_if(members.begin(), members.end(),
                                   [](const AllianceMember& m) { return m.IsHighlighted; });
    ASSERT_NE(self, members.end());
    EXPECT_EQ(self->UserId, kPlayerId);
    EXPECT_EQ(std::count_if(members.begin(), members.end(),
                            [](const AllianceMember& m) { return m.IsHighlighted; }),
              1);
    // The castle of the login data: (700, 380) in kingdom 1.
    EXPECT_EQ(self->DisplayX, 188);
    EXPECT_EQ(self->RealK, 1);
    EXPECT_EQ(self->Coordinates.x, 700);
    EXPECT_EQ(self->Coordinates.y, 380);
    EXPECT_EQ(self->AllianceStatus, "join");

    // The join list does not block; every alliance but the player's own, then by name.
    hub->GetJoinAlliances(std::nullopt);
    ASSERT_TRUE(Step([&] { return recorder->joinLists.size() == 1; }));
    const auto& all = Game::Instance().Alliances;
    ASSERT_EQ(all.size(), 12u);
    EXPECT_EQ(recorder->joinLists[0], all);
    std::vector<std::string> shown;
    for (const auto& a : all) shown.push_back(a->Acronym + ":" + a->Status + ":" + a->CountryCode);
    EXPECT_EQ(shown, (std::vector<std::string>{"RED:open:GB", "OWL:closed:XX", "ELK:join:",
                                               "FOX:join:FR", "BER:join:IT", "HWK:open:IT",
                                               "STG:closed:IT", "LYN:open:IT", "BOA:join:IT",
                                               "RAV:open:IT", "CRW:join:IT", "ELM:closed:IT"}));
    hub->GetJoinAlliances(std::string("red"));
    ASSERT_TRUE(Step([&] { return recorder->joinLists.size() == 2; }));
    ASSERT_EQ(Game::Instance().Alliances.size(), 1u);
    EXPECT_EQ(Game::Instance().Alliances[0]->ID, 4410);
    hub->GetJoinAlliances(std::string());
    ASSERT_TRUE(Step([&] { return recorder->joinLists.size() == 3; }));
    EXPECT_EQ(Game::Instance().Alliances.size(), 12u);
    EXPECT_EQ(LastBody("city.allianceHandler.getByName"), R"({"name":""})");
    EXPECT_EQ(recorder->blocks, 2);  // the two blocking fetches only
}

TEST_F(AlliancePomeloServer, ChecksCreatesJoinsAndLeavesWithEveryChangeByTheUserPush) {
    std::vector<bool> taken;
    const auto answer = [&](bool t) { taken.push_back(t); };
    ASSERT_TRUE(RunBlocking([&] { hub->CheckAllianceName("wolves of the north", answer); }));
    ASSERT_TRUE(RunBlocking([&] { hub->CheckAllianceAcronym("ZZZ", answer); }));
    ASSERT_TRUE(RunBlocking([&] { hub->CheckAllianceAcronym("red", answer); }));
    EXPECT_EQ(taken, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(LastBody("city.allianceHandler.checkAcronym"), R"({"acronym":"red"})");

    // Leaving closes the windows once the push has taken the player out.
    OpenWindow();
    ASSERT_TRUE(RunBlocking([&] { hub->LeaveAlliance(); }));
    EXPECT_EQ(recorder->ToastLines(),
              (std::vector<std::string>{L::LeaveAlliance() + " / " + L::LeaveAllianceSuccess() +
                                        " / advisor_circle"}));
    ASSERT_TRUE(UntilAlliance(0));
    EXPECT_EQ(Player().AllianceRank(), 0);
    EXPECT_FALSE(Player().NeverBeenInAlliance());
    ASSERT_TRUE(Step([&] { return WindowsUnwound(); }));

    // Creating makes the player the leader.
    std::vector<std::string> created;
    ASSERT_TRUE(RunBlocking([&] {
        hub->CreateAlliance("Brave Owls", "BRV", [&](engine::JsonPtr failure, bool neverBeen) {
            created.push_back(fmt::format("{}:{}", failure ? failure->Write() : "none", neverBeen));
        });
    }));
    EXPECT_EQ(created, (std::vector<std::string>{"none:false"}));
    EXPECT_EQ(LastBody("city.allianceHandler.createAlliance"),
              R"({"name":"Brave Owls","acronym":"BRV"})");
    ASSERT_TRUE(Step([&] { return Player().AllianceRank() == 5; }));
    EXPECT_EQ(Player().AllianceAcronym(), "BRV");
    const std::int32_t createdId = Player().AllianceId();
    EXPECT_NE(createdId, 0);
    // A second one is refused with the server's message.
    ASSERT_TRUE(RunBlocking([&] {
        hub->CreateAlliance("Other", "OTH", [&](engine::JsonPtr failure, bool) {
            created.push_back(failure ? failure->Write() : "none");
        });
    }));
    EXPECT_EQ(created.back(), R"({"errorMessage":"Player is already in an alliance"})");
    Leave();  // the leader as the last member

    recorder->toasts.clear();
    ASSERT_TRUE(RunBlocking([&] { hub->JointAlliance(4410); }));
    EXPECT_EQ(LastBody("city.allianceHandler.join"), R"({"id":"4410"})");
    EXPECT_EQ(recorder->ToastLines(),
              (std::vector<std::string>{L::JoinAlliance() + " / " + L::JoinAllianceSuccess() +
                                        " / advisor_circle"}));
    ASSERT_TRUE(UntilAlliance(4410));
    EXPECT_EQ(Player().AllianceRank(), 1);
    EXPECT_EQ(Player().AllianceAcronym(), "RED");
    Leave();

    ASSERT_TRUE(RunBlocking([&] { hub->JointAlliance(std::string("RED")); }));
    EXPECT_EQ(LastBody("city.allianceHandler.join"), R"({"allianceAcronym":"RED"})");
    EXPECT_EQ(recorder->dialogs,
              (std::vector<Dialog>{{L::JoinAlliance(), "", L::JoinAllianceSuccess()}}));
    ASSERT_TRUE(UntilAlliance(4410));
    EXPECT_EQ(JoinedDetails(),
              (std::vector<std::string>{"Alliance ID/Acronym=4410", "Alliance ID/Acronym=RED"}));
    EXPECT_TRUE(recorder->freeGoldButton.empty());
    EXPECT_EQ(recorder->blocks, recorder->unblocks);
}

TEST_F(AlliancePomeloServer, TheFirstAllianceShowsTheFreeGoldNoticeOnce) {
    Leave();
    recorder->toasts.clear();
    // A player whose record never had an alliance id.
    auto record = ReadServerData("entry.json");
    engine::Json* user = record.Find("default")->Find("msg")->Find("user");
    user->Remove("allianceId");
    Game::Instance().User = std::make_shared<User>(*user);
    ASSERT_TRUE(Player().NeverBeenInAlliance());

    const Dialog notice{L::JoinAlliance(), L::FreeGold(), L::Translate("Notice100Gold")};
    EXPECT_FALSE(notice.text.empty());
    ASSERT_TRUE(RunBlocking([&] { hub->JointAlliance(4410); }));
    EXPECT_EQ(recorder->dialogs, std::vector<Dialog>{notice});
    EXPECT_EQ(recorder->freeGoldButton, std::vector<bool>{false});
    EXPECT_TRUE(recorder->toasts.empty());
    ASSERT_TRUE(UntilAlliance(4410));
    EXPECT_FALSE(Player().NeverBeenInAlliance());

    // Once a record with an alliance id has arrived, a join is an ordinary one.
    Leave();
    recorder->toasts.clear();
    ASSERT_TRUE(RunBlocking([&] { hub->JointAlliance(4410); }));
    EXPECT_EQ(recorder->dialogs.size(), 1u);
    EXPECT_EQ(recorder->ToastLines(),
              (std::vector<std::string>{L::JoinAlliance() + " / " + L::JoinAllianceSuccess() +
                                        " / advisor_circle"}));
    ASSERT_TRUE(UntilAlliance(4410));

    // An accepted invitation does the same for a player who never was in one, then goes back.
    Leave();
    Game::Instance().User = std::make_shared<User>(*user);
    OpenWindow();
    recorder->dialogs.clear();
    ASSERT_TRUE(RunBlocking([&] { hub->PlayerAllianceActions("accept", 5120); }));
    EXPECT_EQ(LastBody("city.allianceHandler.playerManagement"),
              R"({"action":"accept","allianceId":"5120"})");
    EXPECT_EQ(recorder->dialogs,
              (std::vector<Dialog>{{L::Alliance(), L::FreeGold(), L::Translate("Notice100Gold")}}));
    EXPECT_EQ(recorder->freeGoldButton, (std::vector<bool>{false, false}));
    ASSERT_TRUE(UntilAlliance(5120));
    ASSERT_TRUE(Step([&] { return WindowsUnwound(); }));
}

TEST_F(AlliancePomeloServer, AKingsRefusedLeaveStillLeavesTheAllianceChat) {
    Ask("city.allianceTestHandler.crown", R"({"king": true})");
    Game::Instance().IsAllianceChatJoined = true;
    // Two blocking routines: the alliance's leave and the chat's, each lifting the blocker once
    // its own reply is in.
    const int before = recorder->unblocks;
    hub->LeaveAlliance();
    EXPECT_FALSE(Game::Instance().IsAllianceChatJoined);
    ASSERT_TRUE(Step([&] { return recorder->unblocks == before + 2; }));
    EXPECT_EQ(
        recorder->ToastLines(),
        (std::vector<std::string>{L::LeaveAlliance() + " / " +
                                  L::ErrorWonderKingCannotLeaveAlliance() + " / advisor_circle"}));
    EXPECT_EQ(Player().AllianceId(), kAllianceId);

    // Without the title the leave goes through; the chat is left only while joined.
    Ask("city.allianceTestHandler.crown", R"({"king": false})");
    const int unblocks = recorder->unblocks;
    Leave();
    EXPECT_EQ(recorder->unblocks, unblocks + 1);  // the alliance's leave alone
    EXPECT_EQ(recorder->toasts.back().text, L::LeaveAllianceSuccess());
}

}  // namespace
}  // namespace zolt::test
