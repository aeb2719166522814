// The hero's supplies views in the game scene: the icon table, the slots beside the paper doll,
// the choice window of a slot and the window of one kind with their rows, the equip
// confirmation, the received-supplies modal and the upgrade overlay.
#include "city/UIResearchTrees.h"
#include "city/support/CityFixture.h"
#include "data/ResearchRequirements.h"
#include "data/Utils.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "heroes/HeroesScene.h"
#include "heroes/SuppliesIconTable.h"
#include "heroes/SuppliesItemsReceivedModal.h"
#include "heroes/UIEquipSuppliesConfirmationWindow.h"
#include "heroes/UIHeroCategorySuppliesWindow.h"
#include "heroes/UIHeroItems.h"
#include "heroes/UIHeroSupplies.h"
#include "heroes/UIHeroSuppliesListing.h"
#include "heroes/UIHeroSuppliesWindow.h"
#include "heroes/UIUpgradeSuppliesOverlay.h"
#include "heroes/UpgradeHeroEquipmentTimer.h"
#include "heroes/UpgradeHeroSuppliesTimer.h"
#include "heroes/support/HeroItemsFixture.h"
#include "items/UIResourcesItemsAmount.h"
#include "items/UISpeedUpItems.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIDetailRow.h"
#include "ui/UIDisplayAmountItem.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIHooks.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

namespace w = engine::widgets;
using L = ScriptLocalization;

// The views are the scene's own single instances, reached through Instance() or the hub, and the
// tests fill the model behind them. A Stack is given as kind, level, pieces owned, slot and end
// time: slot 0 is off the slots, and an end time of -1 is a piece not started yet.
class HeroSuppliesViews : public HeroItemsTest {
protected:
    HeroSuppliesViews() {
        HeroesScene::InstallSuppliesSlots();
        // Both slots are open unless a test says otherwise; one that needs a locked slot calls
        // this again before it shows the window.
        SlotsUnlocked(true, true);
    }
    // The research look-up, the pressed timer, the two upgrade timers and the upgrading piece
    // outlive the fixture object. One left behind would make the next test see an open slot or a
    // running upgrade.
    ~HeroSuppliesViews() override {
        ResearchRequirements::SetResearchLevel(nullptr);
        UISpeedUpItems::timerPressed = nullptr;
        game.UpgradeEquipmentTimer = nullptr;
        game.UpgradeSuppliesTimer = nullptr;
        supplies().UpgradingItem = nullptr;
    }

    // Research 47 opens the first slot and 59 the second; a research counts as level 1 when its
    // flag is set, and anything else as level 0. The lambda takes both flags by value because it
    // is called long after this function has returned.
    static void SlotsUnlocked(bool first, bool second) {
        ResearchRequirements::SetResearchLevel([first, second](std::int32_t research) {
            return static_cast<std::uint8_t>((research == 47 && first) || (research == 59 && second));
        });
    }
    static const UIHolders& Holders() { return *UIHooks::Hub(); }
    static UIGeneralModalWithConfirmation& Confirmation() {
        return *Holders().uiModals->generalModalWithConfirmation;
    }
    static std::vector<UIHeroSuppliesListing*> RowsOf(w::Grid& grid) {
        return grid.gameObject().GetComponentsInChildren<UIHeroSuppliesListing>();
    }
    // The detail rows of a list row as "title=value".
    static std::vector<std::string> Details(const UIHeroSuppliesListing& row) {
        std::vector<std::string> out;
        for (const UIDetailRow* d : row.detailsGrid->gameObject().GetComponentsInChildren<UIDetailRow>())
            out.push_back(d->leftValue->text() + "=" + d->rightValues[0]->text());
        return out;
    }
    // False both for a button the row doesn't have and for one that is hidden, so
    // EXPECT_FALSE(Shown(...)) doesn't tell the two apart. Only the button's own state counts, not
    // that of its parents.
    static bool Shown(const engine::Ref<w::Button>& button) {
        return button && button->gameObject().activeSelf();
    }
    // The kinds in these tests give their bonus under key 13, and the views print the name found
    // at that index.
    static std::string Bonus13() { return Bonuses::Names()[13]; }
    // A running upgrade consists of three things that have to agree: the flag, the timer with its
    // details, and the upgrading piece with the same kind and level. The level is the one being
    // reached. The doubled braces in the text are fmt's way to write a single one.
    void Running(int id, int level) {
        GameManager::isSupplyUpgradeInProgress = true;
        game.UpgradeSuppliesTimer = std::make_shared<UpgradeHeroSuppliesTimer>(ParseJson(fmt::format(
            R"({{"time_left": 60, "details": {{"id": {}, "level": {}}}}})", id, level)));
        auto piece = std::make_shared<SuppliesItemState>();
        piece->Init(id, level, 1, 0, -1);
        supplies().UpgradingItem = piece;
    }
    // A third kind whose level-1 bonus rises from 5 to 8 at level 2, upgraded for 1,000 silver.
    void AddRisingKind() {
        auto kind = std::make_shared<SuppliesItemDefinition>();
        // The price stands on the row of the level to be reached: going from 1 to 2 takes the 2
        // pieces, the 1,000 silver and the 90 seconds of row 2. Level 2 is the last, so a stack at
        // that level has nothing left to buy.
        kind->Init(ParseJson(R"({"id": 3, "name": "a kind", "maxLevel": 2, "levels": {
            "1": {"duration": 60, "bonuses": {"13": 5}},
            "2": {"requirements": 2, "silver": 1000, "time": 90, "duration": 60,
                  "bonuses": {"13": 8}}}})"));
        game.AvailableSuppliesItems.push_back(kind);
    }
};

TEST_F(HeroSuppliesViews, TheIconTableNamesEachKnownKindAndBandagesForAnyOther) {
    // Kind 1 has the bandages as its own picture, while 15, 0 and -4 fall back to them. The view's
    // function must give the same answer as the table for each case.
    const std::vector<std::pair<int, std::string>> cases{
        {2, "supplies_superior_gunpowder"}, {6, "supplies_cofee"},  {8, "supplies_weapon_cleaning_kit"},
        {14, "supplies_flour_bag"},         {1, "supplies_bandages"}, {15, "supplies_bandages"},
        {0, "supplies_bandages"},           {-4, "supplies_bandages"}};
    for (const auto& [id, sprite] : cases) {
        EXPECT_EQ(SuppliesIconTable::IconSprite(id), sprite) << id;
        EXPECT_EQ(UIHeroSupplies::GetIconSupplySprite(id), sprite) << id;
    }
    EXPECT_EQ(SuppliesIconTable::BackgroundSprite(game.AvailableSuppliesItems[0].get()),
              "supplies_frame");
    // Without a supply the background is that of an empty slot, so null is a valid argument here.
    EXPECT_EQ(UIHeroSupplies::GetIconBackgroundSprite(nullptr, true), "item_bkg_default_empty");
}

TEST_F(HeroSuppliesViews, TheChoiceWindowListsTheSlotsStackFirstThenTheHighestLevelOfEachKind) {
    // Six stacks give three rows. Slot 1 wears kind 2, which comes first. Kind 1 is off the slots
    // at levels 2 and 3, and only the first stack of level 3 is taken. Kind 2 is off the slots at
    // level 1 alone, so that stack is its highest, even though the worn piece has a higher level.
    Stack(2, 1, 4, 0, -1);
    Stack(1, 2, 3, 0, -1);
    const auto top = Stack(1, 3, 1, 0, -1);
    Stack(1, 3, 2, 0, -1);  // the second of the highest level: not listed
    const auto worn = Stack(2, 2, 1, 1, kNow + 600);
    Stack(1, 1, 1, 2, kNow + 600);  // on the other slot
    UIHeroCategorySuppliesWindow& window = *UIHeroCategorySuppliesWindow::Instance();
    UIHeroCategorySuppliesWindow::ShowForSlot(1);
    Step();
    const auto rows = RowsOf(*window.grid);
    ASSERT_EQ(rows.size(), 3u);
    // This compares pointers: the row has to hold the very stack from the model, not another of
    // equal kind and level. That is how the first of the two level 3 stacks is told from the
    // second.
    EXPECT_EQ(rows[0]->currentItemState, worn);
    EXPECT_EQ(rows[1]->currentItemState, top);  // "kind 1" before "kind 2"
    EXPECT_EQ(rows[2]->currentItemState->SuppliesId, 2);
    EXPECT_TRUE(HeroHooks::CategorySuppliesWindowActive());
    EXPECT_FALSE(window.emptyList->activeSelf());

    // The worn row counts down with its remove button; the others offer their times.
    EXPECT_EQ(rows[0]->background->color(), rows[0]->equippedTint);
    EXPECT_TRUE(Shown(rows[0]->removeInChoiceButton));
    EXPECT_FALSE(Shown(rows[0]->quickEquipButton));
    // A worn piece shows the time it has left, 600 seconds, in place of the two durations that a
    // piece not yet started shows.
    EXPECT_EQ(Details(*rows[0]),
              (std::vector<std::string>{Bonus13() + "=10%",
                                        L::SuppliesActiveTime() + "=" + Utils::FormatTime(600)}));
    EXPECT_EQ(Details(*rows[1]),
              (std::vector<std::string>{Bonus13() + "=15%",
                                        L::OriginalTime() + "=" + Utils::FormatTime(10800),
                                        L::RealTime() + "=" + Utils::FormatTime(10800)}));
    EXPECT_TRUE(Shown(rows[1]->quickEquipButton));
    // This window is for choosing what to wear, so its rows carry no upgrade part, unlike those of
    // the window of one kind.
    EXPECT_FALSE(rows[1]->upgradeParent->activeSelf());
    EXPECT_EQ(rows[1]->levelLabel->text(), L::Level() + " 3");
    EXPECT_EQ(rows[1]->icon->spriteName(), "supplies_bandages");

    // Nothing off the slots and nothing on it: the empty state.
    supplies().CurrentSuppliesItems.clear();
    // The reload keeps the slot it was opened for, and has to clear the old rows as well as switch
    // the empty state on.
    window.ReloadCategories();
    Step();
    EXPECT_TRUE(RowsOf(*window.grid).empty());
    EXPECT_TRUE(window.emptyList->activeSelf());
}

TEST_F(HeroSuppliesViews, ARowsUpgradeMarkerNeedsThePiecesAndStrictlyMoreSilverThanThePrice) {
    AddRisingKind();
    Stack(3, 1, 2, 0, -1);
    UIHeroCategorySuppliesWindow& window = *UIHeroCategorySuppliesWindow::Instance();
    // The pieces are enough in both rounds, 2 owned of 2 needed, so the silver alone decides. A
    // price of 1,000 isn't met by exactly 1,000.
    for (const auto& [silver, marked] : {std::pair{1000, false}, {1001, true}}) {
        GiveResource(5, static_cast<std::uint64_t>(silver));
        window.ShowCategories(1, true, true, nullptr);
        Step();
        const auto rows = RowsOf(*window.grid);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0]->upgradeMarker->activeSelf(), marked) << silver;
        EXPECT_EQ(rows[0]->ownedLabel->text(), "2 / 2");
        // The bonus rows of a list never show the next level's increase.
        EXPECT_EQ(Details(*rows[0]).front(), Bonus13() + "=5%");
    }
}

TEST_F(HeroSuppliesViews, TheKindWindowShowsAStartedPieceOnTheRowOfItsLevelAndTheUpgradeFirst) {
    // The started piece and the fresh stack share kind and level, so they share one row. The row
    // holds the fresh stack and takes only the end time from the started piece.
    const auto started = Stack(1, 2, 1, 0, kNow + 90);
    const auto fresh = Stack(1, 2, 5, 0, -1);
    const auto low = Stack(1, 1, 2, 0, -1);
    Stack(1, 3, 1, 1, kNow + 900);  // worn: not listed
    Stack(2, 2, 1, 0, -1);          // another kind
    UIHeroSuppliesWindow& window = *UIHeroSuppliesWindow::Instance();
    window.ShowAvailableSupplies(low, 1, true, true);
    Step();
    auto rows = RowsOf(*window.grid);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->currentItemState, fresh);
    EXPECT_EQ(rows[0]->finishAt, started->FinishAt);
    // The 5 are the pieces of the fresh stack; the started one isn't added, which would give 6.
    // The 4 are what the next level asks for.
    EXPECT_EQ(rows[0]->ownedLabel->text(), "5 / 4");
    EXPECT_EQ(Details(*rows[0]).back(), L::SuppliesActiveTime() + "=" + Utils::FormatTime(90));
    EXPECT_EQ(rows[1]->currentItemState, low);
    EXPECT_TRUE(Shown(rows[1]->equipButton));
    EXPECT_TRUE(window.titleLabel->text() == L::Translate("SupplyItem1"));

    // The countdown runs on; at its end the stacks whose time is up leave the model.
    const auto elsewhere = Stack(2, 1, 1, 0, kNow + 10);
    RunFor(91);
    // The rows found earlier are read again here, so the end of a countdown must change the row in
    // place. The end time goes to -1 and the time stays at zero instead of turning negative.
    EXPECT_EQ(rows[0]->finishAt, -1);
    EXPECT_EQ(Details(*rows[0]).back(), L::SuppliesActiveTime() + "=" + Utils::FormatTime(0));
    // The test still holds the pointer itself, so the stack exists; the question is whether the
    // model does too.
    EXPECT_FALSE(supplies().Holds(elsewhere));

    // A running upgrade of the kind: its piece first, with the speed-up.
    Running(1, 3);
    window.ReloadWindow();
    Step();
    // The reload may replace the rows, so they are looked up again before use. The third row is
    // the piece being upgraded to level 3, placed above levels 2 and 1.
    rows = RowsOf(*window.grid);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->currentItemState, supplies().UpgradingItem);
    EXPECT_TRUE(Shown(rows[0]->speedUpButton));
    EXPECT_FALSE(Shown(rows[0]->upgradeButton));
    EXPECT_FALSE(Shown(rows[0]->equipButton));
    EXPECT_EQ(rows[0]->background->color(), rows[0]->upgradableTint);
    EXPECT_FALSE(Shown(rows[1]->speedUpButton));
    rows[0]->OnSpeedUpClick();
    Step(2);
    // Both kinds of upgrade use the same speed-up window. The pressed timer tells it which one to
    // shorten, and here that must be the timer of the supplies.
    EXPECT_EQ(UISpeedUpItems::timerPressed, game.UpgradeSuppliesTimer);
}

TEST_F(HeroSuppliesViews, TheSlotsShowTheLockOrTheSupplyAndARunOutPieceTurnsToThePlaceholder) {
    // The second slot is locked before the window is shown, because its view reads the research
    // when it is refreshed.
    SlotsUnlocked(true, false);
    Stack(2, 2, 1, 1, kNow + 3);
    w::Panel* heroWindow =
        Holders().uiScripts->uiHeroItems->gameObject().parent()->GetComponent<w::Panel>();
    ASSERT_NE(heroWindow, nullptr);
    UIWindow::Show(heroWindow, true);
    Step();
    // Inactive objects are included in the search, so that a view isn't missed for being hidden.
    // The order of the results is relied on: the first view is slot 1, the second slot 2.
    const auto views =
        heroWindow->gameObject().GetComponentsInChildren<UIHeroSupply>(engine::Inactive::Include);
    ASSERT_EQ(views.size(), 2u);
    UIHeroSupply& first = *views[0];
    UIHeroSupply& second = *views[1];
    EXPECT_EQ(first.icon->spriteName(), "supplies_superior_gunpowder");
    EXPECT_TRUE(first.levelLabel->gameObject().activeSelf());
    EXPECT_EQ(first.timerLabel->text(), Utils::FormatTime(3));
    // This flag marks a slot that is still to be unlocked by research, not one that is free to
    // use. Below, it must stay false for the first slot after its piece has run out.
    EXPECT_TRUE(second.isAvailableForUnlock);
    EXPECT_TRUE(second.lockedIcon->gameObject().activeSelf());
    EXPECT_FALSE(second.icon->gameObject().activeSelf());
    EXPECT_EQ(second.background->color(), second.lockedTint);

    // The piece had 3 seconds left. The extra half second gets the view past the end, so it falls
    // back to the placeholder without a reload.
    RunFor(3.5);
    EXPECT_EQ(first.icon->spriteName(), "supplies_placeholder");
    EXPECT_FALSE(first.levelLabel->gameObject().activeSelf());
    EXPECT_FALSE(first.isAvailableForUnlock);

    // The locked slot offers the research trees on the supplies.
    second.OnOpenEquipClick();
    Step(2);
    ASSERT_TRUE(Confirmation().gameObject().activeSelf());
    EXPECT_EQ(Confirmation().statementLabel->text(), L::ResearchSupplySlotNotification());
    Confirmation().okButton->Click();
    Step(2);
    EXPECT_EQ(Holders().uiScripts->uiResearchTrees->researchCategory, ResearchTypes::Category::Supply);

    // The open slot opens its choice window.
    first.OnOpenEquipClick();
    Step();
    EXPECT_TRUE(UIHeroCategorySuppliesWindow::IsActive());
    EXPECT_EQ(UIHeroCategorySuppliesWindow::Instance()->slotId, 1);
}

TEST_F(HeroSuppliesViews, AStartedPieceOfTheKindAndLevelGoesBackWithoutAConfirmation) {
    const auto fresh = Stack(1, 1, 2, 0, -1);
    // One piece of this kind and level is already running but off the slots. It is put back on in
    // place of a new one, so the window swaps newSupply for it and sends at once.
    const auto started = Stack(1, 1, 1, 0, kNow + 500);
    UIEquipSuppliesConfirmationWindow& window = *UIEquipSuppliesConfirmationWindow::Instance();
    window.ShowConfirmationForItem(fresh, 1, true);
    Settle();
    EXPECT_FALSE(window.gameObject().activeInHierarchy());
    EXPECT_EQ(window.newSupply, started);
    EXPECT_EQ(Sent("city.heroHandler.equipSupply"), 1u);
    // The request names the started piece, so the stack of fresh ones keeps its 2.
    EXPECT_EQ(fresh->ItemsOwned, 2);
}

TEST_F(HeroSuppliesViews, TheConfirmationTellsAStartATopUpOrAReplacement) {
    const auto fresh = Stack(1, 1, 2, 0, -1);
    UIEquipSuppliesConfirmationWindow& window = *UIEquipSuppliesConfirmationWindow::Instance();
    const auto texts = [&] {
        return std::vector<std::string>{window.description1->text(), window.description2->text()};
    };
    window.ShowConfirmationForItem(fresh, 1, true);
    // With nothing on the slot there is nothing to lose, so the text gives only the full duration
    // of a level 1 piece, 3,600 seconds.
    Step();
    EXPECT_TRUE(window.gameObject().activeInHierarchy());
    EXPECT_EQ(window.oldSupplyOnSlot, nullptr);
    EXPECT_EQ(texts(), (std::vector<std::string>{
                           L::Replace(L::EquipSupplyPopupNormalText1(), "{REAL_TIME}",
                                      Utils::FormatTime(3600)),
                           L::EquipSupplyPopupNormalText2()}));
    EXPECT_EQ(window.titleLabel->text(), L::Translate("SupplyItem1"));
    EXPECT_EQ(window.itemIcon->spriteName(), "supplies_bandages");

    // Same kind and same level on the slot: the times add up, 100 left + 3600 new = 3700, and the
    // text gives that sum.
    const auto same = Stack(1, 1, 1, 1, kNow + 100);
    window.ShowConfirmationForItem(fresh, 1, false);
    EXPECT_EQ(window.oldSupplyOnSlot, same);
    EXPECT_EQ(texts(), (std::vector<std::string>{
                           L::EquipSupplyPopupIdenticalText1(),
                           L::Replace(L::EquipSupplyPopupIdenticalText2(), "{SUM_REAL_TIME}",
                                      Utils::FormatTime(3700))}));

    // The same kind one level higher is another item.
    same->CurrentLevel = 2;
    window.ShowConfirmationForItem(fresh, 1, false);
    std::string other = L::Replace(L::EquipSupplyPopupOtherItemText1(), "{ITEM_NAME}",
                                   L::Translate("SupplyItem1"));
    other = L::Replace(other, "{ITEM_LEVEL}", "2");
    other = L::Replace(other, "{REMAINING_TIME}", Utils::FormatTime(100));
    EXPECT_EQ(texts(), (std::vector<std::string>{
                           other, L::Replace(L::EquipSupplyPopupOtherItemText2(), "{REAL_TIME}",
                                             Utils::FormatTime(3600))}));
    window.OnContinuePressed();
    Settle();
    // The count covers the whole test, so it also shows that the three displays before the press
    // sent nothing.
    EXPECT_EQ(Sent("city.heroHandler.equipSupply"), 1u);
}

TEST_F(HeroSuppliesViews, AChestListsItsKnownSuppliesAndOneThatGaveNothingKnownAnEmptyList) {
    SuppliesItemsReceivedModal& modal = *Holders().uiModals->suppliesItemsReceivedModal;
    // Kind 99 isn't among the known supplies and gets no row, so two entries give one. The amount
    // is printed with a thousands separator.
    GameManager::SuppliesChestOpened(ParseJson(R"([{"id": 2, "amount": 1200}, {"id": 99, "amount": 1}])"));
    Step(2);
    ASSERT_TRUE(modal.gameObject().activeSelf());
    auto rows = modal.grid->gameObject().GetComponentsInChildren<UIDisplayAmountItem>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->label->text(), L::Translate("SupplyItem2"));
    EXPECT_EQ(rows[0]->amount->text(), "1,200");
    EXPECT_EQ(rows[0]->icon->spriteName(), "supplies_superior_gunpowder");
    EXPECT_EQ(rows[0]->iconBackground->spriteName(), "supplies_frame");
    // The modal is closed before the second chest, so that finding it active below means that it
    // was opened again.
    UIModal::HideLast();
    Step(2);

    GameManager::SuppliesChestOpened(ParseJson(R"([{"id": 99, "amount": 1}])"));
    Step(2);
    EXPECT_TRUE(modal.gameObject().activeSelf());
    // Besides opening with nothing known to show, the modal must have dropped the row of the chest
    // before.
    EXPECT_TRUE(modal.grid->gameObject().GetComponentsInChildren<UIDisplayAmountItem>().empty());
}

TEST_F(HeroSuppliesViews, TheOverlayShowsTheIncreaseAndSilverEqualToThePriceIsShort) {
    AddRisingKind();
    const auto stack = Stack(3, 1, 2, 0, -1);
    GiveResource(5, 1000);
    UIUpgradeSuppliesOverlay& overlay = *UIUpgradeSuppliesOverlay::Instance();
    overlay.ShowUpgradeOverlay(stack);
    Step();
    const auto details = overlay.detailsGrid->gameObject().GetComponentsInChildren<UIDetailRow>();
    ASSERT_EQ(details.size(), 1u);
    // The level's own bonus comes first, then what the upgrade adds: 8 - 5 = 3.
    EXPECT_EQ(details[0]->rightValues[0]->text(), "5% - 3%");
    EXPECT_EQ(overlay.titleLabel->text(), L::Translate("SupplyItem3"));
    // The prefix in brackets sets the colour of the text, and it is how the label tells a price
    // that isn't met from one that is.
    EXPECT_EQ(overlay.silverCostLabel->text(), "[DF3232FF]" + Utils::FormatNumberKilo(1000));
    // The pieces are met at exactly 2 of 2, whereas the silver has to be more than the price. The
    // two comparisons differ on purpose in this test, so keep them apart when changing either.
    EXPECT_EQ(overlay.piecesLabel->text(), "[FFFAE2FF]2");
    EXPECT_EQ(overlay.timeLabel->text(), L::RealTime() + "\n" + Utils::FormatTime(90));
    EXPECT_FALSE(overlay.upgradeButton->isEnabled());
    EXPECT_TRUE(overlay.silverNotOk->activeSelf());
    ASSERT_TRUE(overlay.silverRequirementButton);
    overlay.silverRequirementButton->Click();
    Step();
    ASSERT_TRUE(UIResourcesItemsAmount::instance);
    EXPECT_EQ(UIResourcesItemsAmount::instance->selectedResource, 5);
    // The quantity handed over is 0 because 1,000 of 1,000 is owned, although the overlay counts
    // the price as not met.
    EXPECT_EQ(UIResourcesItemsAmount::instance->selectedQuantity, 0u);

    GiveResource(5, 1001);
    // The state is worked out again for the stack already on display, without opening the overlay
    // a second time.
    overlay.CheckSuppliesState();
    EXPECT_TRUE(overlay.upgradeButton->isEnabled());
    EXPECT_EQ(overlay.silverCostLabel->text(), "[FFFAE2FF]" + Utils::FormatNumberKilo(1000));

    // At the top level: no time, no price, nothing to upgrade, the level's own bonus.
    stack->CurrentLevel = 2;
    overlay.ShowUpgradeOverlay(stack);
    Step();
    EXPECT_FALSE(overlay.timeLabel->gameObject().activeSelf());
    EXPECT_FALSE(overlay.silverRequirement->activeSelf());
    EXPECT_FALSE(overlay.upgradeButton->isEnabled());
    EXPECT_EQ(overlay.detailsGrid->gameObject().GetComponentsInChildren<UIDetailRow>()[0]
                  ->rightValues[0]->text(),
              "8%");
}

TEST_F(HeroSuppliesViews, AStackOfAnUnknownKindShowsNoBonusesNoPriceAndNoUpgrade) {
    // Kind 9 has no definition in the fixture. Silver and pieces are plentiful, so a price that
    // can't be paid isn't what keeps the upgrade off.
    const auto stack = Stack(9, 2, 5, 0, -1);
    GiveResource(5, 100000);
    UIHeroCategorySuppliesWindow& window = *UIHeroCategorySuppliesWindow::Instance();
    window.ShowCategories(1, true, true, nullptr);
    Step();
    const auto rows = RowsOf(*window.grid);
    ASSERT_EQ(rows.size(), 1u);
    // Without a level row there is no bonus line, and both durations fall to zero instead of the
    // row being left out.
    EXPECT_EQ(Details(*rows[0]), (std::vector<std::string>{L::OriginalTime() + "=" + Utils::FormatTime(0),
                                                           L::RealTime() + "=" + Utils::FormatTime(0)}));
    EXPECT_FALSE(rows[0]->upgradeMarker->activeSelf());
    // The picture is chosen by the id alone, so it is found even where the definition is missing.
    EXPECT_EQ(rows[0]->icon->spriteName(), "supplies_extra_ammo");

    UIUpgradeSuppliesOverlay& overlay = *UIUpgradeSuppliesOverlay::Instance();
    overlay.ShowUpgradeOverlay(stack);
    Step();
    EXPECT_EQ(log.Count("has no level rows: no price and no upgrade"), 1u);
    EXPECT_FALSE(overlay.upgradeButton->isEnabled());
    EXPECT_FALSE(overlay.timeLabel->gameObject().activeSelf());
    EXPECT_FALSE(overlay.silverRequirement->activeSelf());
    EXPECT_TRUE(overlay.detailsGrid->gameObject().GetComponentsInChildren<UIDetailRow>().empty());
    // Called directly, past the disabled button. The handler itself has to refuse as well, or a
    // request would go out for a level that has no price.
    overlay.OnUpgradeClick();
    Settle();
    EXPECT_EQ(Sent("city.heroHandler.upgradeSupply"), 0u);
}

TEST_F(HeroSuppliesViews, AnUpgradeWhileAnEquipmentUpgradeRunsOffersItsSpeedUpAndSendsNothing) {
    const auto stack = Stack(1, 1, 5, 0, -1);
    GiveResource(5, 100000);
    // The flag and the timer go together: the flag diverts the click, and the timer is what the
    // speed-up window is then given.
    GameManager::isEquipmentUpgradeInProgress = true;
    game.UpgradeEquipmentTimer = std::make_shared<UpgradeHeroEquipmentTimer>(
        ParseJson(R"({"time_left": 300, "details": {"id": 11, "level": 2}})"));
    UIUpgradeSuppliesOverlay& overlay = *UIUpgradeSuppliesOverlay::Instance();
    overlay.ShowUpgradeOverlay(stack);
    Step();
    overlay.OnUpgradeClick();
    Step(2);
    ASSERT_TRUE(Confirmation().gameObject().activeSelf());
    EXPECT_EQ(Confirmation().headerLabel->text(), L::EquipmentUpgradeInProgressPopupTitle());
    // Accepting the offer opens the speed-up for the equipment. The supply upgrade isn't kept for
    // later; it has to be pressed again.
    Confirmation().okButton->Click();
    Settle();
    EXPECT_EQ(Sent("city.heroHandler.upgradeSupply"), 0u);
    EXPECT_EQ(UISpeedUpItems::timerPressed, game.UpgradeEquipmentTimer);

    // With none running the upgrade goes to the server.
    GameManager::isEquipmentUpgradeInProgress = false;
    game.UpgradeEquipmentTimer = nullptr;
    overlay.ShowUpgradeOverlay(stack);
    Step();
    overlay.OnUpgradeClick();
    Settle();
    EXPECT_EQ(Sent("city.heroHandler.upgradeSupply"), 1u);
}

}  // namespace
}  // namespace zolt::test
