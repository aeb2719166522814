// What the friends' windows read from outside: the sent-gold cooldowns and the graph's friend
// lists, and which gift replies count as sent.
#include "account/GoldGifts.h"

#include "engine/Json.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace zolt {
namespace {

// The input mixes good and bad entries. "a" comes twice and ends at 20, not 100; the entry without
// a receiver and the bare 7 are skipped; the number 42 becomes the key "42" and the text "300" the
// number 300; "b" has no time and gets 0.
TEST(GoldGiftsTest, SentGoldKeepsTheLaterEntryOfAReceiverAndSkipsEntriesWithoutOne) {
    const engine::JsonResult reply = engine::Json::Parse(R"({"goldSent": [
        {"receiverId": "a", "timeLeft": 100}, {"timeLeft": 5}, 7,
        {"receiverId": 42, "timeLeft": "300"}, {"receiverId": "a", "timeLeft": 20},
        {"receiverId": "b"}]})");
    const auto sent = goldgifts::ReadGoldSent(&reply.value);
    ASSERT_TRUE(sent);
    EXPECT_EQ(*sent, (std::map<std::string, std::int32_t>{{"a", 20}, {"42", 300}, {"b", 0}}));

    // Without a goldSent array the result is empty, not an empty map, so a caller can tell an
    // unusable reply from one that lists nobody.
    for (const char* text : {R"({})", R"({"goldSent": {}})", R"([])", R"("goldSent")"}) {
        const engine::JsonResult other = engine::Json::Parse(text);
        EXPECT_FALSE(goldgifts::ReadGoldSent(&other.value)) << text;
    }
    EXPECT_FALSE(goldgifts::ReadGoldSent(nullptr));
}

TEST(GoldGiftsTest, FriendListsSkipWhatIsNotAFriend) {
    // An entry has to be an object to count: "x" is dropped, while the second friend is kept
    // without a name.
    const auto friends = goldgifts::ReadFriends(
        R"({"data": [{"id": "1", "name": "Ann"}, "x", {"id": "2"}], "paging": {}})");
    ASSERT_EQ(friends.size(), 2u);
    EXPECT_EQ(friends[0]->UserName(), "Ann");
    EXPECT_EQ(friends[1]->UserId(), "2");
    // Unreadable text or a wrong shape gives an empty list.
    for (const char* text : {"", "not json", R"({"data": {}})", R"([{"id": "1"}])"})
        EXPECT_TRUE(goldgifts::ReadFriends(text).empty()) << text;
    EXPECT_FALSE(goldgifts::ReadFriend("[1]"));
    // A single friend is accepted without an id as well.
    EXPECT_EQ(goldgifts::ReadFriend(R"({"name": "Bo"})")->UserName(), "Bo");
}

// Only 500 and 0 count as failed here; a 404 is still taken as sent.
TEST(GoldGiftsTest, OnlyARefusedOrUnansweredGiftFails) {
    for (const auto& [code, sent] :
         std::map<int, bool>{{200, true}, {404, true}, {500, false}, {0, false}})
        EXPECT_EQ(goldgifts::GiftWasSent(code), sent) << code;
}

}  // namespace
}  // namespace zolt
