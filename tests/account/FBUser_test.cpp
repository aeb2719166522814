// Friends read from the social network's graph replies, as the stand-in builds them from its
// rosters: the playing friends' list, one friend by id, and the invitable friends with the
// limit and the exclusion of already invited tokens.
#include "account/FBUser.h"

#include "engine/Json.h"
#include "engine/sdk/SocialNetwork.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zolt {
namespace {

using Sdk = engine::sdk::SocialNetwork;

class FBUserTest : public ::testing::Test {
protected:
    FBUserTest() { Sdk::Reset(); }
    ~FBUserTest() override { Sdk::Reset(); }

    static Sdk::GraphResult Query(const std::string& path) {
        Sdk::GraphResult answer;
        Sdk::API(path, Sdk::HttpMethod::Get, [&](const Sdk::GraphResult& r) { answer = r; });
        return answer;
    }
    // The friends of a list reply, or none with the error.
    static std::vector<FBUser> Friends(const std::string& path) {
        const Sdk::GraphResult answer = Query(path);
        std::vector<FBUser> friends;
        // A failed query and an empty list look the same to the caller, so tests about errors use
        // Query instead.
        if (!answer.error.empty()) return friends;
        const engine::JsonResult parsed = engine::Json::Parse(answer.rawResult);
        EXPECT_TRUE(parsed.ok()) << answer.rawResult;
        // The pointer refers into parsed, which therefore has to stay alive through the loop. A
        // reply without "data" gives no friends.
        if (const engine::Json* data = parsed.value.Find("data"))
            for (const engine::Json& node : data->Elements()) friends.emplace_back(node);
        return friends;
    }
    static std::vector<std::string> Ids(const std::vector<FBUser>& friends) {
        std::vector<std::string> ids;
        for (const auto& f : friends) ids.push_back(f.UserId());
        return ids;
    }
};

TEST_F(FBUserTest, PlayingFriendsAndOneFriendByIdComeFromTheRoster) {
    Sdk::SetPlayingFriends({{"111", "Ann [b]", "https://pics.test/111.png", false},
                            {"222", "Bob", "https://pics.test/222.png", true}});
    const std::vector<FBUser> friends = Friends("me/friends?fields=id,name,picture");
    ASSERT_EQ(friends.size(), 2u);
    EXPECT_EQ(friends[0].UserId(), "111");
    EXPECT_EQ(friends[0].UserName(), "Ann [b]");
    EXPECT_EQ(friends[0].UserPictureURL(), "https://pics.test/111.png");
    EXPECT_FALSE(friends[0].UserPictureIsSilhouette());
    EXPECT_TRUE(friends[1].UserPictureIsSilhouette());
    // The graph reply carries no gold time, so the field keeps its starting value.
    EXPECT_EQ(friends[1].GoldReceivedTimeLeft, 0);

    const Sdk::GraphResult one = Query("222/?fields=name,picture");
    ASSERT_TRUE(one.error.empty());
    const FBUser bob(engine::Json::Parse(one.rawResult).value);
    EXPECT_EQ(bob.UserName(), "Bob");
    EXPECT_EQ(bob.UserPictureURL(), "https://pics.test/222.png");

    // An id that is not in the roster is answered with an error, not with an empty user.
    EXPECT_FALSE(Query("333/?fields=name,picture").error.empty());
    // A scripted answer comes before the roster's (an outage of the graph).
    Sdk::ScriptGraph("me/friends?fields=id,name,picture", {"", "timed out"});
    // The scripted answer is used up by this query. The same path asked again on the next line
    // reaches the roster and gives both friends.
    EXPECT_EQ(Query("me/friends?fields=id,name,picture").error, "timed out");
    EXPECT_EQ(Friends("me/friends?fields=id,name,picture").size(), 2u);
}

TEST_F(FBUserTest, NodesWithoutTheirKeysKeepTheDefaults) {
    // The nodes are an empty object, an array, a picture that is a string and a picture whose data
    // is an array. None holds a usable picture, so reading them must fall back instead of failing.
    for (const char* text : {R"({})", R"([1,2])", R"({"id": 5, "picture": "none"})",
                             R"({"name": "Cy", "picture": {"data": []}})"}) {
        const FBUser f(engine::Json::Parse(text).value);
        EXPECT_EQ(f.UserPictureURL(), "") << text;
        EXPECT_FALSE(f.UserPictureIsSilhouette()) << text;
    }
    // A numeric id is taken over as text, so 5 reads as "5".
    EXPECT_EQ(FBUser(engine::Json::Parse(R"({"id": 5})").value).UserId(), "5");
}

TEST_F(FBUserTest, InvitableFriendsHonourTheLimitAndTheExcludedTokens) {
    Sdk::SetInvitableFriends({{"t1", "Joanna", "", true},
                              {"t'2", "ANNE", "", true},
                              {"t3", "Carl", "", true}});
    const std::string query = "me/invitable_friends?fields=name,picture.width(160).height(160),id";
    struct Case {
        std::string suffix;
        std::vector<std::string> ids;
    };
    // The limit keeps the first entries in roster order, so 2 leaves t1 and t'2. Excluded tokens
    // are percent-decoded before they are compared: 't%272' becomes t'2, since %27 is the
    // apostrophe, and t1 and t3 remain.
    for (const Case& c : std::vector<Case>{
             {"&limit=150", {"t1", "t'2", "t3"}},
             {"&limit=2", {"t1", "t'2"}},
             {"&limit=150&excluded_ids=['t1','t3']", {"t'2"}},
             {"&limit=150&excluded_ids=['t%272']", {"t1", "t3"}},
             {"&limit=150&excluded_ids=[]", {"t1", "t'2", "t3"}},
         })
        EXPECT_EQ(Ids(Friends(query + c.suffix)), c.ids) << c.suffix;
    // A limit that is no number, a token without quotes, a trailing comma and a cut-off percent
    // escape must each give an error. A full list instead would hide a badly built query.
    for (const char* bad : {"&limit=many", "&limit=150&excluded_ids=[t1]",
                            "&limit=150&excluded_ids=['t1',]", "&limit=150&excluded_ids=['t%2']"})
        EXPECT_FALSE(Query(query + bad).error.empty()) << bad;
}

}  // namespace
}  // namespace zolt
