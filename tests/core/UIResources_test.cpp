// The top-bar resources widget: what the resources push does to the model and to the labels,
// while shown and hidden, the once-a-second refresh with the city's upgrade arrows, and the
// table's repositioning.
#include "core/UIResources.h"

#include "city/BuildingFactory.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/ModelHooks.h"
#include "core/Resource.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/widgets/Dump.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Table.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using zolt::Game;
using zolt::GameManager;
using zolt::ModelHooks;
using zolt::Resource;
using zolt::UIResources;
using zolt::engine::GameObject;
using zolt::engine::Json;
using zolt::engine::widgets::Label;
using zolt::engine::widgets::Table;

// Raises the static resources event with hand-written JSON, steps the test clock and reads the
// label texts back. A push builds records that the widget keeps in its own fields and also puts
// into the model, so both normally point to the same objects; a frame step then writes the amounts
// into the labels. The message key picks the widget's field, while the record's own type picks the
// model's slot. The event, the model and the city tiles are shared by the process, so they have to
// be put back after use.
std::string Object(int type, std::uint64_t amount, std::uint32_t production = 0,
                   std::uint64_t capacity = 100'000'000, const std::string& extra = "") {
    // Doubled braces are literal braces for fmt. Extra fields go in before the closing brace with
    // their own comma, so "upkeep": 3600 ends the object as "capacityBonus": 0, "upkeep": 3600,
    // and an empty extra adds nothing.
    return fmt::format(R"({{"type": {}, "amount": {}, "updated_at": "2024-01-01T00:00:00.000Z",
        "production": {}, "productionBonus": 0, "capacity": {}, "capacityBonus": 0{}}})",
                       type, amount, production, capacity, extra.empty() ? "" : ", " + extra);
}

// The failure is non-fatal because the function returns a value; the text is printed so that a
// mistake in a hand-written message can be found.
Json Parse(const std::string& text) {
    auto parsed = Json::Parse(text);
    EXPECT_TRUE(parsed.ok()) << text;
    return std::move(parsed.value);
}

// Wood at 3600 an hour (one a second), food eaten at one a second, the others still.
const std::string kFullMessage = "{\"1\": " + Object(1, 12345) +
                                 ", \"2\": " + Object(2, 1000, 3600) + ", \"3\": " + Object(3, 5) +
                                 ", \"4\": " + Object(4, 50, 0, 100'000'000, R"("upkeep": 3600)") +
                                 ", \"5\": " + Object(5, 2'000'000) + "}";

// Builds a small top bar by hand: a grid with five labels and the widget wired to them. The widget
// is already subscribed when its fields are assigned, so no push may be raised before SetUp ends.
class UIResourcesTest : public zolt::test::EngineTest {
protected:
    void SetUp() override {
        Game::Instance().m_Resources = {};
        bar = &MakeObject("TopBar");
        auto& grid = bar->AddChild("Resources");
        table = grid.AddComponent<Table>();
        table->onReposition.Add([this] { ++repositions; });
        // This order sets the indexes used by Text: 0 wood, 1 stone, 2 iron, 3 food, 4 silver. It
        // differs from the resource types in the messages, where stone is 1 and wood is 2.
        for (const char* name : {"Wood", "Stone", "Iron", "Food", "Silver"})
            labels.push_back(grid.AddChild(name).AddComponent<Label>());
        widget = bar->AddComponent<UIResources>();
        widget->m_WoodLabel = labels[0];
        widget->m_StoneLabel = labels[1];
        widget->m_OreLabel = labels[2];
        widget->m_FoodLabel = labels[3];
        widget->m_SilverLabel = labels[4];
        widget->resourcesTable = table;
    }
    void TearDown() override {
        // The bar goes first, so the widget is gone before the shared event is emptied. Restoring
        // the rest here and not in the tests means it also happens when a fatal check ends a test
        // early.
        zolt::engine::Object::DestroyImmediate(bar);
        GameManager::UpdateResources.RemoveAll();
        GameManager::inCityView = true;
        ModelHooks::Reset();
        Game::Instance().m_Resources = {};
    }

    // Raise calls the subscribers before it returns, so the model can be checked right after a
    // push, without a frame.
    void Push(const std::string& text) { GameManager::UpdateResources.Raise(Parse(text)); }
    std::string Text(int label) const { return labels[label]->text(); }

    GameObject* bar = nullptr;
    Table* table = nullptr;
    std::vector<Label*> labels;
    UIResources* widget = nullptr;
    int repositions = 0;
};

TEST_F(UIResourcesTest, APushFillsTheModelAndTheLabelsCountEverySecond) {
    Push(kFullMessage);
    Game& game = Game::Instance();
    // Compares the records themselves and not their amounts: model and widget must share one
    // object for each resource.
    EXPECT_EQ(game.getResource(1), widget->m_StoneResource);
    EXPECT_EQ(game.getResource(2), widget->m_WoodResource);
    EXPECT_EQ(game.getResource(3), widget->m_OreResource);
    EXPECT_EQ(game.getResource(4), widget->m_FoodResource);
    EXPECT_EQ(game.getResource(5), widget->m_SilverResource);
    ASSERT_NE(game.getResource(2), nullptr);
    EXPECT_EQ(game.getResource(2)->Amount(), 1000u);
    EXPECT_EQ(Text(0), "");  // the labels take their texts at the first refresh

    Step();
    EXPECT_EQ(zolt::engine::widgets::Dump(*bar),
              "TopBar\n"
              "  Resources [table]\n"
              "    Wood [label \"1,000\"]\n"
              "    Stone [label \"12.34k\"]\n"
              "    Iron [label \"5\"]\n"
              "    Food [label \"50\"]\n"
              "    Silver [label \"" +
                  zolt::Utils::FormatNumberKilo(2'000'000) + "\"]\n");

    // Wood gains 3600 an hour, one a second, and food loses as much through its upkeep, so one
    // second turns 1,000 into 1,001 and 50 into 49. The extra 0.1 s keeps the check clear of the
    // exact moment of the refresh.
    RunFor(1.1);
    EXPECT_EQ(Text(0), "1,001");
    EXPECT_EQ(Text(3), "49");
    RunFor(1.0);
    EXPECT_EQ(Text(0), "1,002");
    EXPECT_EQ(Text(3), "48");
    EXPECT_EQ(game.getResource(2)->Amount(), 1002u);  // the model's record is the same one
}

TEST_F(UIResourcesTest, APartialPushReplacesOnlyWhatItCarries) {
    Push(kFullMessage);
    const auto stone = widget->m_StoneResource;
    const auto oldWood = widget->m_WoodResource;
    Game::Instance().m_Resources = {};  // shows the untouched records being written again

    Push("{\"2\": " + Object(2, 7000) + "}");
    EXPECT_NE(widget->m_WoodResource, oldWood);
    EXPECT_EQ(Game::Instance().getResource(2), widget->m_WoodResource);
    // Stone was not in the push, so the widget keeps its old record, and that same record is
    // written back into the emptied model.
    EXPECT_EQ(widget->m_StoneResource, stone);
    EXPECT_EQ(Game::Instance().getResource(1), stone);
    EXPECT_NE(Game::Instance().getResource(5), nullptr);
    Step();
    EXPECT_EQ(Text(0), "7,000");
    EXPECT_EQ(Text(1), "12.34k");
}

TEST_F(UIResourcesTest, RecordsGoToTheSlotOfTheirOwnTypeAndOddTypesStayOut) {
    // Key 1 carries a record of type 2, key 4 one of type 9, and key 3 an empty object, so key and
    // type disagree in each of them.
    Push("{\"1\": " + Object(2, 300) + ", \"4\": " + Object(9, 40) + ", \"3\": {}}");
    Game& game = Game::Instance();
    // The record under key 1 lands in the widget's stone field but in the model's slot 2, which is
    // why the stone label later shows 300 while slot 1 stays empty.
    EXPECT_EQ(game.getResource(2), widget->m_StoneResource);
    EXPECT_EQ(game.getResource(1), nullptr);
    EXPECT_EQ(game.getResource(4), nullptr);
    EXPECT_EQ(game.getResource(3), nullptr);  // the empty record has type 0
    for (int type = 0; type <= 5; ++type)
        if (type != 2) EXPECT_EQ(game.getResource(type), nullptr) << type;
    Step();
    EXPECT_EQ(Text(1), "300");
    EXPECT_EQ(Text(2), "0");
}

TEST_F(UIResourcesTest, AnIncompleteObjectLeavesTheModelAndShowsZero) {
    Push(kFullMessage);
    const auto wood = Game::Instance().getResource(2);
    Json message = Parse("{\"2\": " + Object(2, 5000) + "}");
    // Without its time stamp the object counts as incomplete, although its type and amount are
    // still there.
    ASSERT_TRUE(message.Find("2")->Remove("updated_at"));
    GameManager::UpdateResources.Raise(message);
    // The model keeps the earlier record of 1,000 wood, while the widget no longer shows it and
    // falls back to 0 at the next refresh.
    EXPECT_EQ(Game::Instance().getResource(2), wood);
    Step();
    EXPECT_EQ(Text(0), "0");
}

TEST_F(UIResourcesTest, APushWhileHiddenChangesNothing) {
    EXPECT_EQ(GameManager::UpdateResources.SubscriberCount(), 1u);
    Push(kFullMessage);
    const auto wood = Game::Instance().getResource(2);
    // Hiding the bar takes the widget off the event, so the next push reaches nobody and is not
    // kept for later. Showing it again must subscribe exactly once; a second subscription would
    // handle a push twice.
    bar->SetActive(false);
    EXPECT_FALSE(GameManager::UpdateResources.HasSubscribers());
    Push("{\"2\": " + Object(2, 9000) + "}");
    EXPECT_EQ(Game::Instance().getResource(2), wood);
    bar->SetActive(true);
    EXPECT_EQ(GameManager::UpdateResources.SubscriberCount(), 1u);
}

TEST_F(UIResourcesTest, TheRefreshRedrawsTheUpgradeArrowsWhileTheCityIsShown) {
    // One built tile whose level plate is put out of date before each refresh: a redraw brings
    // it back (without a building table no level is within reach, so no arrow).
    GameObject& tile = MakeObject("Tile 0");
    auto* plate = tile.AddChild("Level").AddComponent<zolt::engine::widgets::Sprite>();
    GameManager::cityTiles = {&tile};
    GameManager::buildingTiles[0] = zolt::BuildingFactory::make(1, 0);
    Game::Instance().InitUpgradeTimers();
    // Reports whether the plate was redrawn since the previous call and spoils it again for the
    // next one. The call below, whose result is dropped, only spoils it for the first time.
    const auto refreshed = [&] {
        const bool redrawn = plate->spriteName() == "level_display_panel";
        plate->SetSpriteName("stale");
        return redrawn;
    };
    refreshed();
    RunFor(2.0);
    EXPECT_FALSE(refreshed());  // no refresh before the first push
    Push(kFullMessage);
    Step();
    EXPECT_TRUE(refreshed());
    RunFor(1.1);
    EXPECT_TRUE(refreshed());
    // Leaving the city view stops the redraw of the tiles, but the same refresh goes on updating
    // the labels.
    GameManager::inCityView = false;
    RunFor(3.0);
    EXPECT_FALSE(refreshed());
    // One frame, 1.1 s and 3.0 s have passed since the push, a little over four seconds, so wood
    // stands at 1,000 + 4.
    EXPECT_EQ(Text(0), "1,004");  // the labels go on
    // The shared list holds a plain pointer to this test's tile and must not outlive it.
    GameManager::cityTiles.clear();
    GameManager::buildingTiles = {};
}

TEST_F(UIResourcesTest, TheTableIsRepositionedOnEveryPushAndOnceAfterTheFirstTexts) {
    Step();  // the table's own first layout
    repositions = 0;
    Push(kFullMessage);
    // The push repositions the table at once, before a frame has run.
    EXPECT_EQ(repositions, 1);
    Step();
    // The first refresh gives the labels their texts and so their widths, which calls for one more
    // layout. After that runOneTime is false and later refreshes leave the table alone.
    EXPECT_EQ(repositions, 2);
    EXPECT_FALSE(widget->runOneTime);
    RunFor(3.0);
    EXPECT_EQ(repositions, 2);
    Push(kFullMessage);
    EXPECT_EQ(repositions, 3);
}

TEST_F(UIResourcesTest, AFinishedConstructionReachesTheModelButNotTheLabel) {
    Push(kFullMessage);
    Step();
    const auto widgetWood = widget->m_WoodResource;
    // The finished construction puts a new record into the model's slot for wood and leaves the
    // widget's field untouched, so the two part ways.
    ASSERT_TRUE(
        Resource::StoreConstructionResource(Parse("{\"resource\": " + Object(2, 50000) + "}")));
    EXPECT_EQ(Game::Instance().getResource(2)->Amount(), 50000u);
    EXPECT_EQ(widget->m_WoodResource, widgetWood);
    RunFor(1.1);
    // The label still counts from the widget's own 1,000, one second on, and not from the 50,000
    // in the model.
    EXPECT_EQ(Text(0), "1,001");
    Push(kFullMessage);  // the next push puts the widget's record back into the model
    EXPECT_EQ(Game::Instance().getResource(2), widget->m_WoodResource);
}

TEST_F(UIResourcesTest, MissingOrDestroyedLabelsAndTableAreSkipped) {
    widget->m_StoneLabel = nullptr;
    widget->resourcesTable = nullptr;
    // Covers a second case besides the null fields above: the wood label is destroyed while the
    // widget's field for it is left as it was.
    zolt::engine::Object::DestroyImmediate(&labels[0]->gameObject());
    // The first entry now points to a destroyed label, so the list is emptied and Text cannot be
    // used in the rest of this test.
    labels.clear();
    Push(kFullMessage);
    RunFor(2.0);
    EXPECT_NE(Game::Instance().getResource(1), nullptr);
    // With no table to lay out, the one-time reposition is not marked as done.
    EXPECT_TRUE(widget->runOneTime);
}

}  // namespace
