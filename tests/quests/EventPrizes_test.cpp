// The event prize displays without a server: a point tier's rows (items and gifts, the last
// without its border, unknown prizes logged and left as the template made them) and its reached
// and default looks; the gold gift of an alliance event inside a ranking and inside a tier; the
// ranking prizes window by rank in the server's order, its titles by kind, one winner's prizes
// from the event history's slots, and its blocks gone once hidden.
#include "alliance/AllianceGiftItem.h"
#include "core/support/PushFixture.h"
#include "engine/GameObject.h"
#include "engine/widgets/Dump.h"
#include "engine/widgets/Widgets.h"
#include "items/Item.h"
#include "items/ItemsHandler.h"
#include "quests/EventPrizesScene.h"
#include "quests/EventWindowHooks.h"
#include "quests/GameEventComponent.h"
#include "quests/GameEventPrize.h"
#include "quests/UIGameEventLeaderboardPrizes.h"
#include "quests/UIGameEventPrizeDisplay.h"
#include "quests/UIGameEventPrizeListing.h"
#include "ui/SceneBuilding.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

namespace zolt::test {
namespace {

using L = ScriptLocalization;
using Kind = GameEvent::EventType;
namespace w = engine::widgets;

// The gifts are keyed by their type. Number 100 has no name of its own here, and 42 has brackets
// in its name to show where escaping takes place.
constexpr const char* kConfig = R"({
    "allianceGifts": {"1": {"name": "Iron"}, "100": {}, "42": {"name": "Odd [FF0000]Gift"}}})";

// Loads a small set of gifts and a single known item, then drives both prize displays: tier blocks
// built by hand, and the scene's ranking window. The results are compared mostly as widget dumps,
// which show names, texts and active states together.
class EventPrizes : public PushTest {
protected:
    EventPrizes() {
        // Gifts, items and configuration are shared state. What is loaded here is cleared again in
        // the destructor, so that no other test sees these entries.
        GameManager::LoadDataFromConfig(SharedJson(kConfig));
        // Item 2 is the one id that can be found; any other serves as an unknown prize.
        Game::Instance().Items->ItemDetails(
            SharedJson(R"({"2": {"category": "teleport", "type": "beginner"}})"));
    }
    ~EventPrizes() override {
        Game::AllianceGifts.clear();
        Game::Instance().Items->ItemDetails(nullptr);
        Game::Instance().Configuration = {};
    }

    // The title and icon are asked from the item itself, so the expected dumps do not depend on
    // the language.
    static std::string ItemTitle() { return Game::Instance().Items->GetItem("2")->GetTitle(); }
    static std::string ItemIcon() {
        return Game::Instance().Items->GetItem("2")->GetIconSpriteName();
    }
    static std::string GoldName() { return Game::AllianceGifts.at(100)->Name; }

    UIGameEventLeaderboardPrizes& Window() { return *hub->uiScripts->uiGameEventLeaderboardPrizes; }
    // The window's blocks, each with its rows.
    std::string Blocks() {
        // Follows the table's own order, so the text also shows in which order the blocks stand.
        std::string out;
        for (engine::GameObject* block : Window().table->GetChildList())
            out += w::Dump(*block);
        return out;
    }
    // A point tier block on its own, built from the shared row template.
    UIGameEventPrizeDisplay& Tier() {
        // Each call makes a new block under the hub, with the parts that `Set` and the two marks
        // write to wired up by hand.
        engine::GameObject& o = engine::GameObject::Create("Tier", &hub->gameObject());
        WidgetOn<w::Widget>(o, 640, 300, 3);
        auto* tier = o.AddComponent<UIGameEventPrizeDisplay>();
        tier->prizePoints = &WidgetOn<w::Label>(engine::GameObject::Create("Points", &o), 300,
                                                30, 5);
        tier->rewardsGrid = engine::GameObject::Create("Grid", &o).AddComponent<w::Grid>();
        tier->prizeHeader = &WidgetOn<w::Sprite>(engine::GameObject::Create("Header", &o), 640,
                                                 60, 4);
        tier->prizeStatusBackground =
            &WidgetOn<w::Sprite>(engine::GameObject::Create("Status", &o), 60, 60, 4);
        tier->prizeStatusIcon =
            &WidgetOn<w::Sprite>(engine::GameObject::Create("Status Icon", &o), 40, 40, 5);
        // The row template is a function that builds a row, not an object to copy; the tier uses
        // it for each prize it lists.
        tier->prizeItemListing = &EventPrizesScene::PrizeRow;
        return *tier;
    }
};

TEST_F(EventPrizes, ATierListsItsPrizesAndTurnsGreenWhenReached) {
    UIGameEventPrizeDisplay& tier = Tier();
    // The id comes once as text and twice as a number, and both forms must find item 2. The
    // unknown 999 stands in the middle, so the rows after it show that the list goes on.
    tier.Set(GameEventPrize(SharedJson(R"({"pointsNeeded": 25000, "items": [
        {"id": "2", "amount": 3}, {"id": 999, "amount": 1}, {"id": 2, "amount": 12}]})")),
             1);
    EXPECT_EQ(tier.prizePoints->text(), "- 25,000 " + L::Points());
    EXPECT_EQ(log.Count("Item does not exist. [999]"), 1u);
    // The unknown id keeps the template's look; the last row has no border.
    EXPECT_EQ(w::Dump(tier.rewardsGrid->gameObject()),
              fmt::format("Grid [grid]\n"
                          "  3 {0} [widget]\n"
                          "    Icon [sprite \"{1}\"]\n"
                          "    Name [label \"{0}\"]\n"
                          "    Amount [label \"3x\"]\n"
                          "    Border [sprite \"line_separator\"]\n"
                          "  Prize [widget]\n"
                          "    Icon [sprite \"\"]\n"
                          "    Name [label \"\"]\n"
                          "    Amount [label \"\"]\n"
                          "    Border [sprite \"line_separator\"]\n"
                          "  12 {0} [widget]\n"
                          "    Icon [sprite \"{1}\"]\n"
                          "    Name [label \"{0}\"]\n"
                          "    Amount [label \"12x\"]\n"
                          "    Border (inactive) [sprite \"line_separator\"]\n",
                          ItemTitle(), ItemIcon()));

    // Set again: the rows are built anew. One gift: one row, without a border; a known gift's
    // name from the server is shown as written.
    tier.Set(GameEventPrize(SharedJson(R"({"pointsNeeded": 5, "gifts": [
        {"type": 42, "amount": 2}]})")),
             2);
    // Lets a frame pass before counting, so that the rows of the first `Set` are gone.
    Step();
    // Had the rows been added to the old ones, there would be four.
    ASSERT_EQ(tier.rewardsGrid->GetChildList().size(), 1u);
    const auto& row = *tier.rewardsGrid->GetChildList()[0]->GetComponent<UIGameEventPrizeListing>();
    // The object's name keeps the gift's name as it came; the label below has it escaped, so that
    // "[FF0000]" is shown and not taken as a colour.
    EXPECT_EQ(row.gameObject().name(), "2 Odd [FF0000]Gift");
    EXPECT_EQ(row.itemName->text(), w::EscapeSymbols("Odd [FF0000]Gift"));
    // The only row is also the last one, so it has no border.
    EXPECT_FALSE(row.border->activeSelf());

    tier.MarkReached();
    EXPECT_EQ(tier.prizeStatusIcon->spriteName(), "mark_check");
    // The colours are written as bytes divided by 255, in the engine's range of 0 to 1.
    EXPECT_EQ(tier.prizeHeader->color(), (engine::Color{24 / 255.0f, 105 / 255.0f, 14 / 255.0f, 1}));
    EXPECT_EQ(tier.prizeStatusBackground->color(),
              (engine::Color{24 / 255.0f, 81 / 255.0f, 29 / 255.0f, 1}));
    // Called after `MarkReached`, so it must set the icon and both colours back, not just one of
    // them.
    tier.MarkDefault();
    EXPECT_EQ(tier.prizeStatusIcon->spriteName(), "mark_x");
    EXPECT_EQ(tier.prizeHeader->color(), (engine::Color{128 / 255.0f, 52 / 255.0f, 24 / 255.0f, 1}));
    EXPECT_EQ(tier.prizeStatusBackground->color(),
              (engine::Color{98 / 255.0f, 47 / 255.0f, 32 / 255.0f, 1}));
}

TEST_F(EventPrizes, TheGoldGiftNamesItsAmountOnlyInARanking) {
    // The rest of the test rests on this placeholder: a name without it would look the same in
    // both displays.
    ASSERT_NE(GoldName().find("{AMOUNT}"), std::string::npos);
    const std::string won = L::Replace(GoldName(), "{AMOUNT}", "5,000");

    // In a ranking: the amount inside the name, counted once.
    Window().PickEvent(Kind::AllianceEvent, nullptr, false);
    // A ranking reads the key "giftType". The second entry's type 7 is not among the loaded gifts,
    // and the third has just "type", so its gift type comes out as 0.
    Window().DisplaySinglePrize("1", SharedJson(R"([{"giftType": 100, "amount": 5000},
        {"giftType": 7, "amount": 1}, {"type": 1, "amount": 1}])"));
    EXPECT_EQ(log.Count("Item does not exist. [7]"), 1u);
    EXPECT_EQ(log.Count("Item does not exist. [0]"), 1u);  // a tier's key is not read here
    const std::string ranking = Blocks();
    // The 5,000 has moved into the name, so the row counts a single gift: its object name starts
    // with 1 and its label says "1x". Searched for as a part, since the two unknown rows follow in
    // the same grid.
    EXPECT_NE(ranking.find(fmt::format("  Grid [grid]\n    1 {0} [widget]\n"
                                       "      Icon [sprite \"gold_coins\"]\n"
                                       "      Name [label \"{0}\"]\n"
                                       "      Amount [label \"1x\"]\n",
                                       won)),
              std::string::npos)
        << ranking;

    // In a tier: the name as it is, the whole amount.
    UIGameEventPrizeDisplay& tier = Tier();
    // A tier reads the key "type" instead, and is told by the second argument to look among the
    // gifts.
    tier.AddRewards(SharedJson(R"([{"type": 100, "amount": 5000}])"),
                    GameEventPrize::EventPrizeType::Gift);
    const auto& row = *tier.rewardsGrid->GetChildList()[0]->GetComponent<UIGameEventPrizeListing>();
    EXPECT_EQ(row.itemName->text(), GoldName());
    // The amount stays in the label, without grouping, and the placeholder stays in the name.
    EXPECT_EQ(row.multiplierLabel->text(), "5000x");
    EXPECT_EQ(row.gameObject().name(), "5000 " + GoldName());
}

TEST_F(EventPrizes, TheRankingPrizesWindowListsEveryRankInTheServersOrder) {
    // Each key is a place or a range of places, and its array holds that place's prizes.
    GameEventComponent player(SharedJson(R"({"prizesTop100": {
        "1": [{"id": "2", "amount": 5}], "2": [{"id": "2", "amount": 3}],
        "3-10": [{"id": "2", "amount": 1}, {"id": "2", "amount": 2}]}})"));
    // The component lists a ranking's prizes once it is told which key holds them, so this comes
    // before the window is filled.
    player.AddTopPrizes("prizesTop100");
    // Must come before `DisplayPrizes`, which works from the event and the side chosen here.
    Window().PickEvent(Kind::UserEvent, &player, true);
    Window().DisplayPrizes();
    Step();
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->eventPrizes.get());
    EXPECT_EQ(Window().windowTitle->text(), L::EventLeaders());
    EXPECT_EQ(Window().windowDescription->text(), L::Translate("EventLeadersDescription"));
    // The block's object name is the bare key, while the title puts "#" in front, also for the
    // range "3-10".
    std::vector<std::string> titles;
    for (engine::GameObject* block : Window().table->GetChildList())
        titles.push_back(block->name() + " | " +
                         block->Find("Title")->GetComponent<w::Label>()->text());
    EXPECT_EQ(titles, (std::vector<std::string>{"1 | #1 " + L::PlaceRewards(),
                                                "2 | #2 " + L::PlaceRewards(),
                                                "3-10 | #3-10 " + L::PlaceRewards()}));
    // The last rank's two rows, the second without its border.
    EXPECT_NE(Blocks().find(fmt::format("    1 {0} [widget]\n"
                                        "      Icon [sprite \"{1}\"]\n"
                                        "      Name [label \"{0}\"]\n"
                                        "      Amount [label \"1x\"]\n"
                                        "      Border [sprite \"line_separator\"]\n"
                                        "    2 {0} [widget]\n"
                                        "      Icon [sprite \"{1}\"]\n"
                                        "      Name [label \"{0}\"]\n"
                                        "      Amount [label \"2x\"]\n"
                                        "      Border (inactive) [sprite \"line_separator\"]\n",
                                        ItemTitle(), ItemIcon())),
              std::string::npos)
        << Blocks();

    // Hidden: no block is left.
    UIWindow::Hide(hub->uiWindows->eventPrizes.get());
    Step();
    EXPECT_TRUE(Window().table->GetChildList().empty());
}

TEST_F(EventPrizes, TheTitleAndThePrizesFollowTheKindAndTheRanking) {
    // `user` chooses between players and alliances, but it matters for the kingdom event alone: an
    // alliance event gives gifts even with true, and a player event gives items even with false.
    struct Case {
        Kind kind;
        bool user;
        std::string title, description;
        GameEventPrize::EventPrizeType prizes;
    };
    const std::string leaders = L::EventLeaders(), alliances = L::Top10AlliancePrizesTitle();
    const std::string leadersText = L::Translate("EventLeadersDescription");
    const std::string alliancesText = L::Translate("Top10AlliancePrizesInfo");
    using P = GameEventPrize::EventPrizeType;
    const Case cases[] = {
        {Kind::KVKEvent, true, leaders, leadersText, P::Item},
        {Kind::KVKEvent, false, alliances, alliancesText, P::Gift},
        {Kind::AllianceEvent, true, alliances, alliancesText, P::Gift},
        {Kind::UserEvent, false, leaders, leadersText, P::Item},
        // No event kind: only the values change.
        {Kind::None, true, "kept", "kept", P::Item},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(c.kind), c.user));
        // The same window serves all cases, so both labels are reset; otherwise a text from the
        // case before could pass for this one's.
        Window().windowTitle->SetText("kept");
        Window().windowDescription->SetText("kept");
        Window().PickEvent(c.kind, nullptr, c.user);
        EXPECT_EQ(Window().windowTitle->text(), c.title);
        EXPECT_EQ(Window().windowDescription->text(), c.description);
        EXPECT_EQ(Window().PrizeType(), c.prizes);
        // The kind and the missing details are taken over in each case, also where the texts stay.
        EXPECT_EQ(Window().activeEventType, c.kind);
        EXPECT_FALSE(Window().activeEventDetails);
    }
}

TEST_F(EventPrizes, AWinnersPrizesFromTheHistoryStandAlone) {
    // The scene fills the history's slots.
    ASSERT_TRUE(EventWindowHooks::PickEvent);
    ASSERT_TRUE(EventWindowHooks::DisplaySinglePrize);
    // The kingdom event with false means the alliance side, so the prize is read by "giftType".
    EventWindowHooks::PickEvent(Kind::KVKEvent, false);
    // The place is free text from the history, so brackets in it must come out escaped in the
    // title.
    EventWindowHooks::DisplaySinglePrize(
        "[b]4", SharedJson(R"([{"giftType": 1, "amount": 2}])"));
    Step();
    EXPECT_TRUE(Window().isSinglePrize);
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->eventPrizes.get());
    // The whole table is compared, so a second block would show. A single prize's block keeps the
    // name "Prize" and carries the place just in its title. The row's object name has the gift's
    // name as stored, its label the escaped form.
    EXPECT_EQ(Blocks(), fmt::format("Prize [widget]\n"
                                    "  Title [label \"#{0} {1}\"]\n"
                                    "  Grid [grid]\n"
                                    "    2 {4} [widget]\n"
                                    "      Icon [sprite \"{2}\"]\n"
                                    "      Name [label \"{3}\"]\n"
                                    "      Amount [label \"2x\"]\n"
                                    "      Border (inactive) [sprite \"line_separator\"]\n",
                                    w::EscapeSymbols("[b]4"), L::PlaceRewards(),
                                    Game::AllianceGifts.at(1)->Icon,
                                    w::EscapeSymbols(Game::AllianceGifts.at(1)->Name),
                                    Game::AllianceGifts.at(1)->Name));
    // No prizes at all: the block alone.
    UIWindow::Hide(hub->uiWindows->eventPrizes.get());
    Step();
    // Hiding also ends the single-prize state, so the next opening starts afresh.
    EXPECT_FALSE(Window().isSinglePrize);
    EventWindowHooks::DisplaySinglePrize("1", nullptr);
    Step();
    // Stops here unless there is exactly one block, as the next line reads the first one.
    ASSERT_EQ(Window().table->GetChildList().size(), 1u);
    // Null prizes still give the titled block, with a grid that has no rows.
    EXPECT_EQ(Window().table->GetChildList()[0]->Find("Grid")->childCount(), 0u);
}

}  // namespace
}  // namespace zolt::test
