// The troop selection window in the game scene, driven as a player drives it: the rows (highest
// tier first, the no-troops cover), the empty preview, the cap with the target's room and the
// hero's share, sliders and typed amounts, the excess spread over the other rows, the GoldKvK
// load, the automatic selection on a gather point, the kind taken from the selected tile, the
// peace-shield and march-without-hero questions, the reinforcements' hero rules, the stamina
// check, and a saved preset applied from its slot.
#include "city/BuildingFactory.h"
#include "city/Troop.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "core/support/PushFixture.h"
#include "data/Requirements.h"
#include "data/ResearchRequirements.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "heroes/Hero.h"
#include "heroes/HeroHandler.h"
#include "heroes/HeroStamina.h"
#include "heroes/UIPresetsHolder.h"
#include "items/Booster.h"
#include "map/CastleCacheResource.h"
#include "map/GatherPointCacheResource.h"
#include "map/MonsterCacheResource.h"
#include "map/WonderCacheResource.h"
#include "map/WorldTile.h"
#include "marches/UILordSelectorTroopsMenu.h"
#include "marches/UISelectMarchTroops.h"
#include "marches/UISelectMarchTroopsItem.h"
#include "marches/UITroopSelectorOverlay.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

namespace w = engine::widgets;
using engine::Vector2;
using Type = March::Type;

// The start's request, refused without a connection: the march was handed over.
constexpr std::string_view kStartSent = "Request to city.cityHandler.startMarch";

// A castle of level 1 carries `size` troops per march, three marches at a time.
std::shared_ptr<Requirements> Castle(std::uint32_t size) {
    // The JSON describes building 1 at level 1 alone, so the castle must stand at level 1 for
    // `size` to count. Research 41 is in the same object because the preset buttons take their
    // number of open slots from it: its level 1 gives 3.
    return Requirements::FromConfiguration(
        SharedJson(R"({"buildings": {"1": {"levels": {"1": {"marchCapacity": )" +
                   std::to_string(size) + R"(, "activeMarchesCapacity": 3}}}},
            "researches": {"41": {"1": {"totalBenefits": 3}}}})"));
}

// Drives the real window through the UI hub over the Game singleton. A test sets troops and
// catalogue first, selects a tile with Select(), then calls Open(), moves rows through their
// sliders or inputs and reads the labels back. Since the state is global, what the constructor
// sets up has to be undone by the destructor or it would reach the next test.
class UISelectMarchTroopsTest : public PushTest {
protected:
    // The tests count on these numbers: a castle with allianceId 7 is one of the player's own
    // alliance, one with 9 is foreign, and kingdom 3 is the one whose wonder title matters. The
    // player owns 1,560 troops against a march size of 1,000, so a full selection cannot fit.
    UISelectMarchTroopsTest() {
        GiveUser(1, 7, 3);
        Game& game = Game::Instance();
        SetMarchSize(1000);
        // Tier 1 of every type, tier 3 infantry and siege, tier 5 infantry.
        Catalogue({{1, 1, 10, 2.0f}, {2, 1, 8, 3.0f}, {3, 1, 6, 4.0f}, {4, 1, 4, 1.0f},
                   {1, 3, 20, 2.0f}, {4, 3, 30, 1.5f}, {1, 5, 50, 2.5f}});
        // The outer key is the tier and the inner key the type: "3": {"4": 50} is 50 siege troops
        // of tier 3, which the window lists as row 6_4.
        game.UserTroops = SharedJson(
            R"({"1": {"1": 500, "2": 400, "3": 300, "4": 200}, "3": {"1": 100, "4": 50}, "5": {"1": 10}})");
        // The hero is at home here, so starting a march without him brings up the hero question
        // unless a test changes his status.
        auto hero = std::make_shared<Hero>();
        hero->Level = 12;
        game.HeroHandler->SetHero(std::move(hero));
        game.MarchPresets.clear();
        tiles = &engine::GameObject::Create("Tiles");
    }
    // Clears the globals the tests write. The research callback goes as well, as one test installs
    // its own, and SelectedRally and FortStaminaCost go back to their neutral values.
    ~UISelectMarchTroopsTest() override {
        Game& game = Game::Instance();
        hub->activeKingdomTile = nullptr;
        GameManager::troops.clear();
        game.MarchPresets.clear();
        game.SelectedRally = nullptr;
        game.FortStaminaCost = 0;
        ResearchRequirements::SetResearchLevel(nullptr);
        SetMarchSize(0);
        game.Requirements = nullptr;
    }

    // One troop kind of the catalogue. `load` is what a single soldier carries, so ten soldiers
    // with a load of 50 add 500 to the march's load.
    struct Kind {
        std::uint32_t type, tier, load;
        float speed;
    };
    // Replaces the whole catalogue instead of adding to it, so a test that calls it again works
    // with its own kinds alone. The doubled braces are fmt's way to print a literal brace in the
    // JSON.
    static void Catalogue(const std::vector<Kind>& kinds) {
        GameManager::troops.clear();
        for (const Kind& k : kinds)
            GameManager::troops.push_back(std::make_shared<Troop>(ParseJson(fmt::format(
                R"({{"type": {}, "tier": {}, "load": {}, "realSpeed": {}}})", k.type, k.tier,
                k.load, k.speed))));
    }
    // Size 0 takes the requirements away, which the destructor uses. A castle of level 1 is added
    // in either case, matching the one level that Castle() describes.
    static void SetMarchSize(std::uint32_t size) {
        Game& game = Game::Instance();
        game.Requirements = size ? Castle(size) : nullptr;
        auto castle = BuildingFactory::make(1, 0);
        castle->SetLevel(1);
        game.AddBuilding(castle);
    }
    // The selected map tile: its record at (x, y).
    void Select(std::shared_ptr<MapCacheResource> record) {
        // The position has to be read before the record is moved into the tile, as `record` is
        // null after the move. The tile becomes the active one last, when it is complete.
        WorldTile* tile = WorldTile::BuildTemplate(*tiles)->GetComponent<WorldTile>();
        tile->SetGridPosition(record->GridPosition());
        tile->cacheResource = std::move(record);
        hub->activeKingdomTile = tile;
    }
    // Alliance 9 is not the player's 7, so this castle can be attacked; a march of no given kind
    // would become an attack here.
    void SelectForeignCastle() {
        Select(std::make_shared<CastleCacheResource>(
            ParseJson(R"({"x": 30, "y": 40, "allianceId": 9, "name": "Rival"})")));
    }

    UISelectMarchTroops& Window() { return *UIHooks::Hub()->uiScripts->uiSelectMarchTroops; }
    w::Panel* Panel() { return UIHooks::Hub()->uiWindows->marchTroopSelector.get(); }
    bool Shown() { return UIWindow::current() == Panel(); }
    // The defaults stand for a plain march: `room` 0 sets no limit by the target, so the cap is
    // then the march size. The two steps let the window appear and build its rows before a test
    // reads them.
    void Open(Type type, Vector2 target = {}, std::uint32_t room = 0, bool fort = false,
              int fortLevel = 0) {
        hub->ShowSelectMarchTroopsWindow(type, target, room, fort, fortLevel);
        Step(2);
    }
    // A row is named by 9 minus the tier, then the type: tier 5 infantry is 4_1, tier 3 siege 6_4
    // and tier 1 infantry 8_1. With the tier turned round, ascending names put the highest tier
    // first.
    UISelectMarchTroopsItem& Row(const std::string& name) {
        engine::GameObject* row = Window().display.grid->gameObject().Find(name);
        EXPECT_NE(row, nullptr) << name;
        return *row->GetComponent<UISelectMarchTroopsItem>();
    }
    // Keeps the order of the grid's child list, so comparing the result checks the sorting as well
    // as which rows exist.
    std::vector<std::string> RowNames() {
        std::vector<std::string> names;
        for (engine::GameObject* row : Window().display.grid->GetChildList())
            names.push_back(row->name());
        return names;
    }
    // A missing label reads as "?", which makes the comparison fail with a readable value instead
    // of dereferencing null.
    std::string Text(const engine::Ref<w::Label>& label) { return label ? label->text() : "?"; }
    std::string Size() { return Text(Window().display.marchSizeLabel); }
    // The tests meet two values: 767676 while the march cannot start, with nothing selected or too
    // little stamina, and 8FD018 once it can.
    std::string StartColour() {
        return w::ColorToHex(Window().display.startMarchButtonBackground->color());
    }
    UIGeneralModalWithConfirmation& Dialog() {
        return *UIHooks::Hub()->uiModals->generalModalWithConfirmation;
    }
    bool DialogShown() { return Dialog().gameObject().activeInHierarchy(); }
    // The general modal is one shared object and may still hold its last header, so a hidden
    // dialog is reported as an empty string.
    std::string DialogHeader() { return DialogShown() ? Text(Dialog().headerLabel) : ""; }
    // The steps after the click give a dialog time to open, or the window time to close, before
    // the test looks at either.
    void Press(const engine::Ref<w::Button>& button) {
        button->Click();
        Step(5);
    }

    engine::GameObject* tiles = nullptr;
};

// Covers the window as it first opens, with troops owned and none chosen. The seven rows are the
// seven owned kinds, tiers 5, 3 and 1 in that order and by type within a tier.
TEST_F(UISelectMarchTroopsTest, AnEmptySelectionListsTheRowsHighestTierFirstAndStartsNothing) {
    SelectForeignCastle();
    Open(Type::Attack);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"4_1", "6_1", "6_4", "8_1", "8_2", "8_3", "8_4"}));
    const UISelectMarchTroopsItem& siege = Row("8_4");
    EXPECT_EQ(Text(siege.availableNrOfSoldiersLabel), "200");
    EXPECT_EQ(siege.selectedNrOfSoldiersLabel->value(), "0");
    EXPECT_EQ(siege.tierIcon->spriteName(), "icon-tier-1");
    EXPECT_EQ(siege.troopIcon->spriteName(), "troop_tier_1_4");
    EXPECT_EQ(Text(Window().display.startMarchButtonLabel), ScriptLocalization::StartMarchAttack());

    EXPECT_EQ(Size(), "0 / 1,000");
    EXPECT_EQ(Text(Window().display.loadLabel), "0");
    EXPECT_EQ(Text(Window().display.timeLabel), "00:00");
    EXPECT_EQ(StartColour(), "767676");
    // With nothing selected the press is ignored without a word: no dialog, no toast, and the
    // window stays. Short stamina is handled differently, as it raises a toast.
    Press(Window().display.startMarchButton);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(DialogShown());
    EXPECT_TRUE(toasts.empty());

    // Hidden, the rows go.
    UIWindow::GoBack();
    Step(3);
    EXPECT_TRUE(RowNames().empty());
}

// An empty troop object must give the cover and disable both buttons, since there is nothing to
// send or to select automatically. The second half checks that this state does not stick to the
// window, which is reused when it opens again.
TEST_F(UISelectMarchTroopsTest, APlayerWithoutTroopsSeesTheCoverAndNoRows) {
    Game::Instance().UserTroops = SharedJson("{}");
    SelectForeignCastle();
    Open(Type::Attack);
    // The reference stays in use after the window is closed and reopened, so the overlay has to be
    // the same object through the whole test.
    UITroopSelectorOverlay& overlay = *Window().overlay;
    EXPECT_EQ(overlay.currentState, UITroopSelectorOverlay::State::NoTroops);
    EXPECT_TRUE(overlay.gameObject().activeInHierarchy());
    EXPECT_TRUE(overlay.noTroops->activeSelf());
    EXPECT_FALSE(overlay.noReinforcements->activeSelf());
    EXPECT_FALSE(Window().display.startMarchButton->isEnabled());
    EXPECT_FALSE(Window().display.autoSelectButton->isEnabled());
    EXPECT_TRUE(RowNames().empty());

    // With troops again the cover goes and the buttons come back.
    UIWindow::GoBack();
    Step(3);
    Game::Instance().UserTroops = SharedJson(R"({"1": {"1": 5}})");
    Open(Type::Attack);
    EXPECT_FALSE(overlay.gameObject().activeSelf());
    EXPECT_TRUE(Window().display.startMarchButton->isEnabled());
}

// The cap is the smaller of the march size and the target's room, and the equipment's bonus counts
// only while the hero goes along: 1,000 plus 10 % is 1,100.
TEST_F(UISelectMarchTroopsTest, TheCapIsTheMarchSizeWithTheHerosShareOrTheTargetsRoom) {
    GiveEquipment(27, 10);  // the hero's equipment: +10 % march size
    SelectForeignCastle();
    Open(Type::Attack);
    EXPECT_EQ(Size(), "0 / 1,000");
    // The click toggles the hero, so the second one a few lines down sends him home and must take
    // the bonus back out of the cap.
    Window().lordSelector->OnLordSelectorClick();  // the hero goes: the cap rises at once
    EXPECT_EQ(Size(), "0 / 1,100");
    EXPECT_TRUE(Window().lordSelector->hiredLord->activeSelf());
    Window().lordSelector->OnLordSelectorClick();
    EXPECT_EQ(Size(), "0 / 1,000");

    UIWindow::GoBack();
    Step(3);
    // A room of 999 is just below the march size of 1,000 and wins. With 5,000 further down, the
    // march size wins.
    Open(Type::Attack, {}, 999);
    EXPECT_EQ(Size(), "0 / 999");
    UIWindow::GoBack();
    Step(3);
    Open(Type::Attack, {}, 5000);
    EXPECT_EQ(Size(), "0 / 1,000");
}

// The march size is raised to 20,000, above the 12,012 troops owned, so no row is lowered to fit
// the cap and each count shows the rounding and clamping of its own row.
TEST_F(UISelectMarchTroopsTest, SlidersAndTypedAmountsSetARowsCount) {
    SetMarchSize(20000);
    Game::Instance().UserTroops =
        SharedJson(R"({"1": {"1": 5, "2": 7, "3": 12000}, "3": {"1": 0}})");
    SelectForeignCastle();
    Open(Type::Attack);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"8_1", "8_2", "8_3"}));  // 0 owned: no row

    UISelectMarchTroopsItem& five = Row("8_1");
    // Half of 5 is 2.5 and half of 7 is 3.5. Going to the even number gives 2 and 4, where
    // rounding halves up would give 3 and 4, so the first row is the one that tells the two apart.
    five.slider->SetValue(0.5f);
    EXPECT_EQ(five.currentSliderValue, 2);  // 2.5 to even
    EXPECT_EQ(five.selectedNrOfSoldiersLabel->value(), "2");
    // The available label shows what is left at home after the selection, 5 - 2 = 3, not what is
    // owned.
    EXPECT_EQ(Text(five.availableNrOfSoldiersLabel), "3");
    UISelectMarchTroopsItem& seven = Row("8_2");
    seven.slider->SetValue(0.5f);
    EXPECT_EQ(seven.currentSliderValue, 4);  // 3.5 to even
    EXPECT_EQ(Size(), "6 / 20,000");
    EXPECT_EQ(StartColour(), "8FD018");

    UISelectMarchTroopsItem& big = Row("8_3");
    // The text is clamped to the 12,000 owned as soon as it is typed. Submitting then carries it
    // over to the slider and the count, and the total becomes 2 + 4 + 12,000 = 12,006.
    big.selectedNrOfSoldiersLabel->Type("50000");
    EXPECT_EQ(big.selectedNrOfSoldiersLabel->value(), "12000");
    big.selectedNrOfSoldiersLabel->Submit();
    EXPECT_EQ(big.slider->value(), 1.0f);
    EXPECT_EQ(big.currentSliderValue, 12000);
    EXPECT_EQ(Size(), "12,006 / 20,000");

    // An emptied field, or 0, submitted: the whole row.
    big.slider->SetValue(0);
    big.selectedNrOfSoldiersLabel->SetValue("");
    big.selectedNrOfSoldiersLabel->Submit();
    EXPECT_EQ(big.currentSliderValue, 12000);
    big.selectedNrOfSoldiersLabel->SetValue("0");
    big.selectedNrOfSoldiersLabel->Submit();
    EXPECT_EQ(big.currentSliderValue, 12000);
    // Text without a number is turned into 0 as it is set, before a submit.
    big.selectedNrOfSoldiersLabel->SetValue("abc");
    EXPECT_EQ(big.selectedNrOfSoldiersLabel->value(), "0");
}

// The row moved last keeps its amount and the others give way. Lowering the moved row instead
// would make the slider under the player's finger jump back.
TEST_F(UISelectMarchTroopsTest, MovingOneRowPastTheCapLowersTheOthersAndKeepsIt) {
    Catalogue({{1, 1, 1, 1}, {2, 1, 1, 1}, {3, 1, 1, 1}});
    Game::Instance().UserTroops = SharedJson(R"({"1": {"1": 60, "2": 30, "3": 21}})");
    SelectForeignCastle();
    Open(Type::Attack, {}, 100);
    // The order of these three moves decides the result. The first two add up to 30 + 21 = 51 and
    // fit. The third brings the total to 111, so 11 must go: 5 from 8_2 and 6 from 8_3, close to
    // an even split.
    Row("8_2").slider->SetValue(1);
    Row("8_3").slider->SetValue(1);
    Row("8_1").slider->SetValue(1);
    EXPECT_EQ(Row("8_1").currentSliderValue, 60);
    EXPECT_EQ(Row("8_2").currentSliderValue, 25);
    EXPECT_EQ(Row("8_3").currentSliderValue, 15);
    EXPECT_EQ(Row("8_3").selectedNrOfSoldiersLabel->value(), "15");
    // The slider has to follow the lowered count, 15 of the 21 owned; otherwise the handle and the
    // number would disagree.
    EXPECT_FLOAT_EQ(Row("8_3").slider->value(), 15.0f / 21.0f);
    EXPECT_EQ(Size(), "100 / 100");
}

// One soldier with a load of 123,456 makes the two formats easy to tell apart: 123 in thousands
// for gathering, 123,456 in full for joining a rally, with the same tile selected both times.
TEST_F(UISelectMarchTroopsTest, AGoldKvKPointShowsTheLoadInThousandsButNotForARallyJoin) {
    SetMarchSize(10);
    Catalogue({{1, 1, 123456, 1}});
    Game::Instance().UserTroops = SharedJson(R"({"1": {"1": 1}})");
    Select(std::make_shared<GatherPointCacheResource>(
        ParseJson(R"({"x": 30, "y": 40, "type": 6, "quantity": 100000, "level": 1})")));
    // With Type::None the window takes the kind from the tile, here a gather point, so this also
    // checks that the load format follows the resolved kind and not the argument.
    Open(Type::None);
    EXPECT_EQ(Window().marchType, Type::Gather);
    EXPECT_EQ(Text(Window().display.startMarchButtonLabel), ScriptLocalization::StartMarchGather());
    Row("8_1").slider->SetValue(1);
    EXPECT_EQ(Text(Window().display.loadLabel), "123");

    UIWindow::GoBack();
    Step(3);
    Open(Type::RallyJoin, {}, 10);
    Row("8_1").slider->SetValue(1);
    EXPECT_EQ(Text(Window().display.loadLabel), "123,456");
}

// The automatic selection has two limits, the cap and the quantity on the tile, and stops at
// whichever is reached first. Here it meets the tile's limit, then the cap.
TEST_F(UISelectMarchTroopsTest, AutoSelectOnAGatherPointStopsAtTheTilesQuantity) {
    Game::Instance().UserTroops =
        SharedJson(R"({"1": {"1": 500, "2": 400}, "3": {"1": 100}, "5": {"1": 10}})");
    // 10 x 50 + 100 x 20 = 2,500 carried before the tier 1 infantry; 3,000 on the tile.
    Select(std::make_shared<GatherPointCacheResource>(
        ParseJson(R"({"x": 30, "y": 40, "type": 2, "quantity": 3000, "level": 1})")));
    Open(Type::Gather);
    Press(Window().display.autoSelectButton);
    EXPECT_TRUE(Window().lordSelector->TakeLordInBattle);  // the hero at home goes along
    EXPECT_EQ(Row("4_1").currentSliderValue, 10);
    EXPECT_EQ(Row("6_1").currentSliderValue, 100);
    // 500 is left on the tile after the higher tiers and each of these soldiers carries 10, so 50
    // of the 500 owned are enough.
    EXPECT_EQ(Row("8_1").currentSliderValue, 50);  // trimmed to the 500 left on the tile
    EXPECT_EQ(Row("8_2").currentSliderValue, 0);
    // 500 + 2,000 + 500 is exactly the 3,000 on the tile, well under the 1,000 troops the cap
    // would allow.
    EXPECT_EQ(Window().totalLoadSelected, 10 * 50 + 100 * 20 + 500 * 10);

    // Without a tile limit the walk fills the cap, highest tier first.
    Select(std::make_shared<CastleCacheResource>(ParseJson(R"({"x": 30, "y": 40, "allianceId": 9})")));
    // The tile was changed under the open window, so the press has to look at the current
    // selection again and start over from the top row: 10 + 100 + 500 leaves 390 of the cap for
    // the 400 in 8_2.
    Press(Window().display.autoSelectButton);
    EXPECT_EQ(Row("4_1").currentSliderValue, 10);
    EXPECT_EQ(Row("6_1").currentSliderValue, 100);
    EXPECT_EQ(Row("8_1").currentSliderValue, 500);
    EXPECT_EQ(Row("8_2").currentSliderValue, 390);
    // The hero goes along here too, but this test gives him no equipment, so the cap stays at
    // 1,000.
    EXPECT_EQ(Size(), "1,000 / 1,000");
}

// The same kind of tile can lead to two marches: a castle of the player's alliance 7 is
// reinforced, one of alliance 9 is attacked.
TEST_F(UISelectMarchTroopsTest, TheKindComesFromTheSelectedTileWhenNoneIsGiven) {
    struct Case {
        std::shared_ptr<MapCacheResource> tile;
        Type expected;
        std::string label;
    };
    const std::vector<Case> cases = {
        {std::make_shared<CastleCacheResource>(ParseJson(R"({"x": 3, "y": 4, "allianceId": 7})")),
         Type::Reinforce, "Send Reinforcements"},
        {std::make_shared<CastleCacheResource>(ParseJson(R"({"x": 3, "y": 4, "allianceId": 9})")),
         Type::Attack, ScriptLocalization::StartMarchAttack()},
        {std::make_shared<MonsterCacheResource>(ParseJson(R"({"x": 3, "y": 4, "level": 2})")),
         Type::AttackMonster, ""},
    };
    for (const Case& c : cases) {
        Select(c.tile);
        hub->ShowSelectMarchTroopsWindow();
        Step(2);
        EXPECT_EQ(Window().marchType, c.expected);
        // An empty label in the table means the button text is not checked for that case; the kind
        // still is.
        if (!c.label.empty()) EXPECT_EQ(Text(Window().display.startMarchButtonLabel), c.label);
        UIWindow::GoBack();
        Step(3);
    }
}

// The question depends on the kind and on the fort flag together: RallyJoin is in the table twice
// and asks only when the rally is not against a fort. The selected castle is the same for all
// cases, so it cannot be what makes the difference.
TEST_F(UISelectMarchTroopsTest, AnActivePeaceShieldIsAskedAboutOnlyForTheMarchesThatEndIt) {
    Game::Instance().ActiveBoosts = {std::make_shared<Booster>(3600, 0, "peaceShield")};
    // Both questions use the same dialog. With the hero already marching, the one about leaving
    // him behind does not come up, so a dialog seen below can only be the shield's.
    Game::Instance().HeroHandler->Hero->Status = Hero::HeroStatus::InMarch;  // no hero question
    struct Case {
        Type type;
        bool fort;
        bool asks;
    };
    const std::vector<Case> cases = {
        {Type::Attack, false, true},          {Type::Reinforce, false, true},
        {Type::RallyStart, false, true},      {Type::RallyJoin, false, true},
        {Type::Gather, false, false},         {Type::AttackMonster, false, false},
        {Type::RallyFortStart, true, false},  {Type::RallyJoin, true, false},
    };
    SelectForeignCastle();
    for (const Case& c : cases) {
        Open(c.type, {30, 40}, 0, c.fort, 0);
        ASSERT_TRUE(Shown()) << static_cast<int>(c.type);
        // Some troops must be selected or the start would be ignored for that reason alone. A
        // tenth of 500 is 50, the count expected again after the cancel.
        Row("8_1").slider->SetValue(0.1f);
        Press(Window().display.startMarchButton);
        EXPECT_EQ(DialogShown(), c.asks) << static_cast<int>(c.type);
        if (c.asks) {
            EXPECT_EQ(DialogHeader(), ScriptLocalization::ActiveShieldPopUp());
            EXPECT_TRUE(Shown());
            // Cancelling the shield question changes nothing in the selection. For the hero
            // question the same button has an effect: it takes the hero along.
            Dialog().cancelButton->Click();  // the window stays as it was
            Step(3);
            EXPECT_TRUE(Shown());
            EXPECT_EQ(Row("8_1").currentSliderValue, 50);
            UIWindow::GoBack();
        } else {
            EXPECT_FALSE(Shown()) << "handed over at once";
        }
        Step(3);
        // The cases share one window and one dialog, so modals still up are put away before the
        // next case opens the window.
        UIModal::HideAll();
        Step(2);
    }
}

// Here cancel is an answer and not a retreat: the window stays open, the hero is added, and the
// player has to press start again.
TEST_F(UISelectMarchTroopsTest, TheMarchWithoutTheHeroIsAskedAboutAndCancelTakesTheHero) {
    GiveEquipment(27, 10);
    SelectForeignCastle();
    Open(Type::Attack);
    Row("8_1").slider->SetValue(1);
    Press(Window().display.startMarchButton);
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(DialogHeader(), ScriptLocalization::Warning());
    EXPECT_EQ(Text(Dialog().statementLabel),
              ScriptLocalization::LordInfo() + "\n\n" + ScriptLocalization::MarchWithNoLord());
    Dialog().cancelButton->Click();
    Step(3);
    EXPECT_FALSE(DialogShown());
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Window().lordSelector->TakeLordInBattle);
    // The 500 selected troops are kept, and the cap has gone from 1,000 to 1,100 because the hero
    // now brings his equipment's 10 %.
    EXPECT_EQ(Size(), "500 / 1,100");

    // With the hero going, the start asks nothing and hands the march over.
    engine::LogCapture log;
    // The capture is set up before this press because the refused request is logged while the
    // press is handled; that log entry is how the test sees that the march was handed over.
    Press(Window().display.startMarchButton);
    EXPECT_FALSE(DialogShown());
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(log.Contains(kStartSent));
}

// The other answer to the same question: OK sends the march as it stands, so the hero must still
// be at home afterwards.
TEST_F(UISelectMarchTroopsTest, ConfirmingTheMarchWithoutTheHeroStartsIt) {
    SelectForeignCastle();
    Open(Type::Attack);
    Row("8_1").slider->SetValue(1);
    Press(Window().display.startMarchButton);
    ASSERT_TRUE(DialogShown());
    engine::LogCapture log;
    Dialog().okButton->Click();
    Step(3);
    EXPECT_FALSE(DialogShown());
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Window().lordSelector->TakeLordInBattle);
    EXPECT_TRUE(log.Contains(kStartSent));
}

// Three targets of the same kind of march: an allied castle, the wonder without the needed title,
// and the wonder with it. The hero selector is hidden in the first, barred in the second and free
// in the third.
TEST_F(UISelectMarchTroopsTest, ReinforcementsTakeTheHeroOnlyToAWonderAndThereOnlyWithTitleOne) {
    // A castle of the alliance: no hero bar, so no hero goes and nothing is asked.
    Select(std::make_shared<CastleCacheResource>(ParseJson(R"({"x": 3, "y": 4, "allianceId": 7})")));
    Open(Type::Reinforce, {3, 4});
    EXPECT_FALSE(Window().display.lordSelectorHolder->activeSelf());
    EXPECT_FALSE(Window().display.marchPresetHolder->activeSelf());
    // The coordinates passed to Open() are what the march is sent to.
    EXPECT_EQ(Window().GetFinishCoordinates(), (Vector2{3, 4}));
    Row("8_1").slider->SetValue(1);
    engine::LogCapture log;
    Press(Window().display.startMarchButton);
    EXPECT_FALSE(DialogShown());
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(log.Contains(kStartSent));

    // The wonder, without title 1 of the player's kingdom: the hero stays barred.
    Select(std::make_shared<WonderCacheResource>(ParseJson(R"({"x": 8, "y": 9, "allianceId": 7})")));
    // Each pair is a kingdom and a title. Title 1 is held for kingdom 4 and title 2 for the
    // player's own kingdom 3; neither opens the selector, as both parts have to match.
    Game::Instance().User->SetMyWonderTitles({{4, 1}, {3, 2}});
    Open(Type::Reinforce, {8, 9});
    UILordSelectorTroopsMenu& lord = *Window().lordSelector;
    EXPECT_TRUE(Window().display.lordSelectorHolder->activeSelf());
    EXPECT_TRUE(lord.wonderNoKingState);
    EXPECT_TRUE(lord.wonderNotKing->activeSelf());
    // The click must have no effect while the bar is up, so the hero cannot slip into the march.
    lord.OnLordSelectorClick();
    EXPECT_FALSE(lord.TakeLordInBattle);
    UIWindow::GoBack();
    Step(3);
    // The bar is lifted when the window closes; left set, it would carry over to the next march
    // opened in the same window.
    EXPECT_FALSE(lord.wonderNoKingState);

    Game::Instance().User->SetMyWonderTitles({{3, 1}});
    Open(Type::Reinforce, {8, 9});
    EXPECT_FALSE(lord.wonderNoKingState);
    lord.OnLordSelectorClick();
    EXPECT_TRUE(lord.TakeLordInBattle);
}

// Stamina is looked at again while the window is open, so both directions are checked without
// reopening it: too little at first, then enough.
TEST_F(UISelectMarchTroopsTest, ShortStaminaColoursTheCostAndStopsTheStart) {
    Select(std::make_shared<MonsterCacheResource>(ParseJson(R"({"x": 3, "y": 4, "level": 2})")));
    Game::Instance().FortStaminaCost = 10;
    Open(Type::RallyFortStart, {}, 0, true, 0);
    EXPECT_TRUE(Window().display.staminaHolder->activeSelf());
    EXPECT_TRUE(Window().display.rallyTimeHolder->activeSelf());
    // Troops are selected so that the grey button below is due to the stamina and not to an empty
    // selection.
    Row("8_1").slider->SetValue(1);
    Step();
    // The text is cost, then stock: 10 needed and 0 there, as no stamina record has been set yet.
    EXPECT_EQ(Text(Window().display.staminaLabel), ScriptLocalization::StaminaCost() + " : 10 / 0");
    EXPECT_TRUE(Window().notEnoughtStamina);
    EXPECT_TRUE(Window().display.addStaminaButton->activeSelf());
    EXPECT_EQ(StartColour(), "767676");
    Press(Window().display.startMarchButton);
    // The refusal keeps the window and the selection and tells the player why in one toast.
    EXPECT_TRUE(Shown());
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].title, ScriptLocalization::NotEnoughStaminaNotificationTitle());
    EXPECT_EQ(toasts[0].icon, "error_icon");

    // 40 covers the cost of 10. One step is enough for the flag, the add button and the colour to
    // change.
    Game::Instance().HeroHandler->Stamina =
        std::make_shared<HeroStamina>(ParseJson(R"({"amount": 40})"));
    Step();
    EXPECT_FALSE(Window().notEnoughtStamina);
    EXPECT_FALSE(Window().display.addStaminaButton->activeSelf());
    EXPECT_EQ(StartColour(), "8FD018");
}

// Applies the preset with the same calls one after another: the old rows are cleared, the rows are
// listed with the slot's amounts, then the hero is set from the same slot.
TEST_F(UISelectMarchTroopsTest, ASavedPresetFillsTheRowsAndTheHeroFromItsSlot) {
    // The preset's troops are keyed like UserTroops, tier first, so "5": {"1": 4} ends up in row
    // 4_1. Together with 120 in 8_1 that makes the 124 expected below.
    Game::Instance().MarchPresets[2] = SharedJson(
        R"({"type": "march", "name": "Raid", "slot": 2,
            "preset": {"troops": {"1": {"1": 120}, "5": {"1": 4}}, "hero": 1}})");
    SelectForeignCastle();
    Open(Type::Attack);
    UISelectMarchTroops& window = Window();
    window.ClearView();
    window.ListTroops(2);
    window.lordSelector->ShouldShowLordActive(2);
    Step();
    EXPECT_EQ(Row("8_1").currentSliderValue, 120);
    EXPECT_EQ(Row("4_1").currentSliderValue, 4);
    // A kind that is owned but not named in the preset still has its row, at 0, so the player can
    // add to it.
    EXPECT_EQ(Row("8_2").currentSliderValue, 0);
    EXPECT_TRUE(window.lordSelector->TakeLordInBattle);
    EXPECT_EQ(Size(), "124 / 1,000");
    // Applied to a march, the rows stay editable.
    Row("8_2").slider->SetValue(0.5f);
    // Half of the 400 owned.
    EXPECT_EQ(Row("8_2").currentSliderValue, 200);
    // The selection is written in the same tier and type layout, and rows at 0 are left out.
    EXPECT_EQ(window.GetSelectedTroops().Write(),
              ParseJson(R"({"1": {"1": 120, "2": 200}, "5": {"1": 4}})").Write());
}

// A saved slot opens read-only: saving is disabled and resetting enabled. An empty slot is the
// other way round, editable, with saving enabled once a troop is selected.
TEST_F(UISelectMarchTroopsTest, ASavedPresetOpenedForEditingIsOnlyLookedAt) {
    Game::Instance().MarchPresets[4] = SharedJson(
        R"({"name": "Guard <b>", "preset": {"troops": {"1": {"2": 40}}, "hero": 1}})");
    // No tile is selected and no kind given in this mode, which is why the kind is None, the
    // finish coordinates are zero, and the start and automatic selection are hidden.
    Window().OnEnablePresets(4);
    Step(2);
    ASSERT_TRUE(Shown());
    UISelectMarchTroops& window = Window();
    EXPECT_EQ(window.marchType, Type::None);
    EXPECT_FALSE(window.display.startMarchButton->gameObject().activeSelf());
    EXPECT_FALSE(window.display.autoSelectButton->gameObject().activeSelf());
    EXPECT_FALSE(window.display.saveButton->isEnabled());
    EXPECT_TRUE(window.display.resetButton->isEnabled());
    EXPECT_TRUE(window.display.marchPresetNameHolder->activeSelf());
    EXPECT_FALSE(window.display.marchPresetHolder->activeSelf());
    // The name has to come back exactly as saved, its angle brackets included, since this is an
    // input and not a formatted label.
    EXPECT_EQ(window.display.presetNameInput->value(), "Guard <b>");
    EXPECT_EQ(window.GetFinishCoordinates(), (Vector2{0, 0}));

    UISelectMarchTroopsItem& ranged = Row("8_2");
    EXPECT_EQ(ranged.currentSliderValue, 40);
    // The slider and the input lose their colliders, so neither takes touches, while the saved
    // amount of 40 stays readable.
    EXPECT_FALSE(ranged.slider->gameObject().GetComponent<w::BoxCollider>()->enabled());
    EXPECT_FALSE(ranged.selectedNrOfSoldiersLabel->gameObject().GetComponent<w::BoxCollider>()->enabled());
    EXPECT_TRUE(window.lordSelector->TakeLordInBattle);
    // The hero is locked too: the click leaves him in the preset.
    window.lordSelector->OnLordSelectorClick();
    EXPECT_TRUE(window.lordSelector->TakeLordInBattle);

    // Hidden, the editing ends; an empty slot opens editable, under its default name.
    UIWindow::GoBack();
    Step(3);
    // Both fields must be reset on closing. If they stayed, a normal march opened next would be
    // treated as an edit of slot 4.
    EXPECT_FALSE(window.isPreset);
    EXPECT_EQ(window.SlotIndex, 0);
    window.OnEnablePresets(5);
    Step(2);
    EXPECT_TRUE(window.display.saveButton->gameObject().activeSelf());
    EXPECT_FALSE(window.display.saveButton->isEnabled());  // nothing selected yet
    EXPECT_EQ(window.display.presetNameInput->value(), ScriptLocalization::MarchPreset() + " 5");
    // Any selection will do here; the point is that the save button reacts to the move itself.
    Row("8_2").slider->SetValue(0.5f);
    EXPECT_TRUE(window.display.saveButton->isEnabled());
    EXPECT_FALSE(window.display.resetButton->isEnabled());
}

// Ten preset buttons exist, and the research level decides how many are open: level 1 of research
// 41 gives 3 in Castle(), so the first three are unlocked and seven are locked.
TEST_F(UISelectMarchTroopsTest, ThePresetButtonsApplyASavedSlotAndLockThoseNotResearched) {
    ResearchRequirements::SetResearchLevel([](std::int32_t research) -> std::uint8_t {
        return research == 41 ? 1 : 0;  // three march presets
    });
    Game::Instance().MarchPresets[2] = SharedJson(
        R"({"name": "Raid", "preset": {"troops": {"3": {"4": 30}}}})");
    SelectForeignCastle();
    Open(Type::Attack);
    ASSERT_TRUE(Window().display.marchPresetHolder->activeSelf());
    auto* holder = Window().display.marchPresetHolder->GetComponentInChildren<UIPresetsHolder>();
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->presets.size(), 10u);
    std::vector<bool> locked;
    for (const auto& button : holder->presets) locked.push_back(button->isLocked);
    EXPECT_EQ(locked, (std::vector<bool>{false, false, false, true, true, true, true, true, true,
                                         true}));
    // Names count from 1 while the list counts from 0, so presets[1] below is slot 2, the one that
    // was saved.
    EXPECT_EQ(holder->presets[0]->gameObject().name(), "preset_1");

    // Puts 100 of the 500 into the row first. The empty slot must leave them alone, and the saved
    // slot must replace them.
    Row("8_1").slider->SetValue(0.2f);
    UIPresetButton& empty = *holder->presets[0];
    empty.OnClick();  // no saved preset: the window stays as it is
    Step();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Row("8_1").currentSliderValue, 100);

    UIPresetButton& saved = *holder->presets[1];
    saved.OnClick();
    Step(2);
    EXPECT_TRUE(saved.selectedButton->activeSelf());
    EXPECT_TRUE(empty.activeButton->activeSelf());
    EXPECT_TRUE(holder->presets[3]->lockedButton->activeSelf());
    // The 30 come from tier 3, type 4, of which 50 are owned.
    EXPECT_EQ(Row("6_4").currentSliderValue, 30);
    EXPECT_EQ(Row("8_1").currentSliderValue, 0);
    // This preset has no "hero" key, which counts as leaving him out.
    EXPECT_FALSE(Window().lordSelector->TakeLordInBattle);  // the preset leaves the hero home
    EXPECT_EQ(Size(), "30 / 1,000");

    // Index 5 is slot 6, beyond the three that are open.
    holder->presets[5]->OnClick();  // locked: asks for this window again
    Step();
    EXPECT_TRUE(Shown());
}

}  // namespace
}  // namespace zolt::test
