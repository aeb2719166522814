// The city quest record: its list, reward slots (gold in slot 8, never loyalty), the requirement
// kept for the quest guide, the skippable flag by text, and the description terms.
#include "quests/CityQuest.h"
#include "engine/Json.h"
#include "engine/LocalizationManager.h"

#include <gtest/gtest.h>

#include <string>

namespace zolt {
namespace {

using engine::Json;
using engine::LocalizationManager;
using Reward = CityQuest::Reward;

// A parse failure is recorded with the text and the test carries on, so one bad literal does not
// hide the results of the other cases.
Json Parse(const std::string& text) {
    auto parsed = Json::Parse(text);
    EXPECT_TRUE(parsed.ok()) << text;
    return std::move(parsed.value);
}

TEST(CityQuestTest, ReadsItsRewardsRequirementAndFlag) {
    const CityQuest quest(Parse(R"({"id": 12, "isSkippable": true,
        "requirement": {"type": "build", "what": 3, "level": 4},
        "rewards": {"power": 10, "xp": 1000, "gold": 5, "loyalty": 9,
                    "resources": {"food": 1, "stone": 2, "iron": 3, "wood": 4, "silver": 6}}})"),
                          CityQuest::Category::Build);
    EXPECT_EQ(quest.GetID(), 12);
    EXPECT_EQ(quest.GetQuestCategory(), CityQuest::Category::Build);
    EXPECT_TRUE(quest.Skippable());
    // The message holds a loyalty of 9, yet its slot must read 0. The last three entries ask for
    // the numbers 12, 13 and -1, which must give 0 as well, so a caller may pass a slot number
    // that has no reward.
    const std::pair<Reward, int> slots[] = {{Reward::Power, 10},
                                            {Reward::Experience, 1000},
                                            {Reward::Loyalty, 0},
                                            {Reward::Food, 1},
                                            {Reward::Stone, 2},
                                            {Reward::Iron, 3},
                                            {Reward::Wood, 4},
                                            {Reward::Silver, 6},
                                            {Reward::Gold, 5},
                                            {static_cast<Reward>(12), 0},
                                            {static_cast<Reward>(13), 0},
                                            {static_cast<Reward>(-1), 0}};
    for (auto [slot, amount] : slots)
        EXPECT_EQ(quest.GetRewardValue(slot), amount) << static_cast<int>(slot);
    // Find returns a pointer that the next lines dereference, so a requirement that is not an
    // object ends the test here.
    ASSERT_TRUE(quest.Requirements().IsObject());
    // The number 3 is read back as the text "3", so numbers and strings in a requirement can be
    // compared the same way.
    EXPECT_EQ(quest.Requirements().Find("what")->Text(), "3");
    EXPECT_EQ(quest.Requirements().Find("level")->Text(), "4");

    // A copy keeps its own requirement.
    CityQuest copy = quest;
    EXPECT_EQ(copy.Requirements().Find("type")->Text(), "build");
    // Overwriting the copy must leave the original's requirement alone, which would fail if both
    // shared one object that was changed in place. The empty quest also shows that a missing
    // requirement is null.
    copy = CityQuest(Parse("{}"), CityQuest::Category::None);
    EXPECT_EQ(quest.Requirements().Find("type")->Text(), "build");
    EXPECT_TRUE(copy.Requirements().IsNull());

    struct Case {
        const char* object;
        bool skippable;
        int gold, food;
    };
    // The flag goes by its text: true and "True" count, while "yes" and the number 1 do not.
    // Rewards that are not an object, such as [1, 2], give 0 in the slots read here instead of
    // failing, and gold is read even when there are no "resources".
    const Case cases[] = {
        {"{}", false, 0, 0},
        {R"({"isSkippable": "yes"})", false, 0, 0},
        {R"({"isSkippable": "True"})", true, 0, 0},
        {R"({"isSkippable": 1, "rewards": {"gold": 7}})", false, 7, 0},
        {R"({"rewards": {"resources": {"food": 8}}})", false, 0, 8},
        {R"({"rewards": [1, 2], "requirement": null})", false, 0, 0},
    };
    for (const Case& c : cases) {
        const CityQuest q(Parse(c.object), CityQuest::Category::Completed);
        EXPECT_EQ(q.Skippable(), c.skippable) << c.object;
        EXPECT_EQ(q.GetRewardValue(Reward::Gold), c.gold) << c.object;
        EXPECT_EQ(q.GetRewardValue(Reward::Food), c.food) << c.object;
        // None of the cases has an id, and a missing one reads as 0.
        EXPECT_EQ(q.GetID(), 0) << c.object;
        // Searching a null requirement is allowed and finds nothing, so callers need no check for
        // null first.
        EXPECT_EQ(q.Requirements().Find("type"), nullptr) << c.object;
    }
}

TEST(CityQuestTest, DescriptionsFollowTheLanguageDirection) {
    auto& package = LocalizationManager::Instance();
    // Makes the Arabic text far longer than the 50 given to ApplyRTLfix below, so that this
    // argument can matter to the result.
    const std::string longArabic(120, 'x');
    // The table is tab-separated: a header row with the languages, then one row per term. A term's
    // name ends in the quest's id, here 12, which is how a quest finds its texts.
    ASSERT_TRUE(
        package.AddTerms("Term\tEnglish [en]\tArabic [ar, rtl]\n"
                         "QuestShortDescription12\tBuild a farm\tابنِ مزرعة " +
                             longArabic +
                             "\n"
                             "QuestLongDescription12\tFarms grow food.\tالمزارع تنتج الطعام\n",
                         "city-quest-test.tsv"));
    package.SetLanguageAndCode("English", {}, true, false);
    // The message holds only an id, so the descriptions can come from nowhere but the terms.
    const CityQuest quest(Parse(R"({"id": 12})"), CityQuest::Category::Build);
    EXPECT_EQ(quest.GetShortDescription(), "Build a farm");
    // The static form needs just the id and no quest object, and must agree with the member.
    EXPECT_EQ(CityQuest::GetShortDescription(12), "Build a farm");
    EXPECT_EQ(quest.GetLongDescription(), "Farms grow food.");

    package.SetLanguageAndCode("Arabic", {}, true, false);
    // The same quest object is asked again after the language switch, so its text must be looked
    // up at each call and not kept from the English one. For a right-to-left language it also goes
    // through ApplyRTLfix.
    EXPECT_EQ(quest.GetShortDescription(),
              LocalizationManager::ApplyRTLfix("ابنِ مزرعة " + longArabic, 50));
    EXPECT_EQ(quest.GetLongDescription(), "");
    package.SetLanguageAndCode("English", {}, true, false);
}

}  // namespace
}  // namespace zolt
