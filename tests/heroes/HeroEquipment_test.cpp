// The hero's equipment: the slot tables, the upgrade threshold, the equip rules and the one
// request an edit sends, the refusals that put the edit and the copies back, the equipment chest
// and the three equipment pushes (a full task queue included).
#include "heroes/UpgradeHeroEquipmentTimer.h"
#include "heroes/support/HeroItemsFixture.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

// Feeds equipment state, chest replies and hub pushes into the game in process and checks the
// resulting pieces, flags, log lines and requests. Edits go through StoreInitialState, the edit
// itself and CommitModifiedState, in that order, and a request ends as a refusal once Settle has
// run. Pushes change pieces and timers at once, while redraws, toasts and window changes wait
// until Drain. The upgrade flag is static on GameManager and the timer hangs on the game, so tests
// set or clear the two separately to reach the mixed states.
class HeroEquipmentTest : public HeroItemsTest {
protected:
    // The running upgrade of `id` to `level`, as the upgrade reply leaves it.
    void Running(int id, int level) {
        // The handlers look at the flag and at the held timer separately, so a running upgrade
        // needs both. Setting one alone gives the half states tested further down.
        GameManager::isEquipmentUpgradeInProgress = true;
        // The doubled braces are fmt escapes: Running(11, 2) parses {"time_left": 60, "details":
        // {"id": 11, "level": 2}}.
        game.UpgradeEquipmentTimer =
            std::make_shared<UpgradeHeroEquipmentTimer>(ParseJson(fmt::format(
                R"({{"time_left": 60, "details": {{"id": {}, "level": {}}}}})", id, level)));
    }
    // Returns the first help entry of that type, or null; entries without a type are passed over.
    // The pointer leads into the live array, so look the entry up again after a push instead of
    // keeping it.
    const engine::Json* OwnEntry(std::string_view type) {
        for (const engine::Json& entry : game.UserHelpRequests.Elements())
            if (const engine::Json* kind = entry.Find("type"); kind && kind->Text() == type)
                return &entry;
        return nullptr;
    }
};

TEST_F(HeroEquipmentTest, TheSlotTablesFindTheFirstRowAndTheSetNumbers) {
    const auto& rows = HeroEquipmentState::EquipmentConfigurationSettings();
    // Stops the test here if the table is short, because the lines below index rows up to 6.
    ASSERT_EQ(rows.size(), 7u);
    // Compares addresses, so the lookup has to return the table's own row 5 and neither a copy nor
    // the later row for slot 2.
    EXPECT_EQ(HeroEquipmentState::SlotByItemKey("accessory"), &rows[5]);
    EXPECT_EQ(rows[6].SlotId, 2);
    EXPECT_EQ(rows[6].Elements.at(0).Index, 2);
    // One row goes by three names: "Gauntlet" from the server, "gauntlets" as item key and "pants"
    // as sprite key. The plural is refused as a server key below, so the keys can't be swapped.
    const EquipmentItemSprite* gauntlets = HeroEquipmentState::SlotByServerKey("Gauntlet");
    ASSERT_NE(gauntlets, nullptr);
    EXPECT_EQ(gauntlets->Sprite_key, "pants");
    EXPECT_EQ(gauntlets->Item_key, "gauntlets");
    EXPECT_EQ(gauntlets->Elements.at(0).Depths[5], 15);
    EXPECT_EQ(rows[4].Elements.at(0).PositionsEquipmentGroup[2], (engine::Vector2{113, -76}));
    EXPECT_EQ(rows[0].Elements.at(0).Scales[3], 1.0f);
    EXPECT_EQ(HeroEquipmentState::SlotByServerKey("Gauntlets"), nullptr);
    EXPECT_EQ(HeroEquipmentState::GroupNumber("set6"), 6);
    // An unknown set gives 0, which no real group uses, since the groups count from 1 to 6.
    EXPECT_EQ(HeroEquipmentState::GroupNumber("set7"), 0);
    EXPECT_EQ(HeroEquipmentState::EquipmentGroups().size(), 6u);
    // Every accessory, whichever slot it is meant for.
    EXPECT_EQ(HeroEquipmentState::AvailableEquipmentIds("accessory"),
              (std::vector<std::int32_t>{16, 26, 36}));
}

TEST_F(HeroEquipmentTest, AnUpgradeNeedsOneCopyMoreThanItConsumesAndNoneAtTheMaximum) {
    struct Case {
        int id, level, copies;
        bool available;
    };
    // Level 1 consumes 2 copies, so 2 are too few and 3 are enough; level 2 moves the limit to 4.
    // Piece 11 ends at level 3, where even 99 copies don't help, and id 99 has no definition to
    // upgrade by.
    for (const Case& c : {Case{11, 1, 2, false}, Case{11, 1, 3, true}, Case{11, 2, 3, false},
                          Case{11, 2, 4, true}, Case{11, 3, 99, false}, Case{99, 1, 99, false}}) {
        EquipmentItemState piece;
        piece.Init(c.id, c.level, c.copies, false, 1);
        EXPECT_EQ(piece.IsUpgradeAvailable(), c.available)
            << c.id << " level " << c.level << " with " << c.copies;
    }
}

TEST_F(HeroEquipmentTest, EquippingClearsOnlyThePiecesOfItsTypeInItsSlot) {
    // Two helmets and three accessories, with a helmet and an accessory both worn in slot 1. An
    // equip that matched on the slot number alone would take off the wrong piece.
    auto oldHelmet = Own(11, 1, 1, true);
    auto otherHelmet = Own(21, 1, 1, false);
    auto first = Own(16, 1, 1, true, 1);
    auto second = Own(26, 1, 1, true, 2);
    auto spare = Own(36, 1, 1, false, 1);

    // Takes off helmet 11 but has to leave accessory 16, which is worn in slot 1 too; that is
    // checked after the second equip.
    equipment().EquipItem(otherHelmet, 1);
    EXPECT_FALSE(oldHelmet->IsEquipped);
    EXPECT_TRUE(otherHelmet->IsEquipped);

    // The spare was held for slot 1. Equipping it in slot 2 rewrites its SlotId and displaces only
    // accessory 26, the one worn there.
    equipment().EquipItem(spare, 2);
    EXPECT_TRUE(first->IsEquipped);
    EXPECT_FALSE(second->IsEquipped);
    EXPECT_TRUE(spare->IsEquipped);
    EXPECT_EQ(spare->SlotId, 2);
    EXPECT_EQ(equipment().ItemJustEquiped, spare);
    // Accessories 16 and 36 at level 1: 1 of bonus 3 each.
    EXPECT_FLOAT_EQ(equipment().GetEquippedBonus(3), 2.0f);
}

// CommitModifiedState compares the piece worn in the stored slot before the edit with the one worn
// after it. The same piece sends nothing, a new one sends an equip, and an empty slot sends an
// unequip.
TEST_F(HeroEquipmentTest, AnEditSendsAtMostOneRequestForWhatChanged) {
    using Edit = std::function<void(HeroEquipmentState&, std::shared_ptr<EquipmentItemState> & worn,
                                    std::shared_ptr<EquipmentItemState> & other)>;
    struct Case {
        std::string name;
        std::string type;
        int slot;
        Edit edit;
        bool preset;
        // Requests expected from this case alone, not running totals.
        std::size_t equips, unequips;
        std::string line;  // what the refusal names
    };
    const std::vector<Case> cases = {
        {"the worn helmet again", "helmet", 1,
         [](auto& s, auto& worn, auto&) { s.EquipItem(worn, 1); }, false, 0, 0, ""},
        {"the worn helmet removed", "helmet", 1,
         [](auto& s, auto& worn, auto&) { s.RemoveItem(worn, 1); }, false, 0, 1,
         "equipment unequip of 11 in slot 1 refused"},
        {"removed, then another", "helmet", 1,
         [](auto& s, auto& worn, auto& other) {
             // The removal is only a step on the way: the slot goes from 11 to 21, so one equip is
             // sent and no unequip.
             s.RemoveItem(worn, 1);
             s.EquipItem(other, 1);
         },
         false, 1, 0, "equipment equip of 21 in slot 1 refused"},
        {"another one over it", "helmet", 1,
         [](auto& s, auto&, auto& other) { s.EquipItem(other, 1); }, false, 1, 0,
         "equipment equip of 21 in slot 1 refused"},
        {"a preset's edit", "helmet", 1, [](auto& s, auto&, auto& other) { s.EquipItem(other, 1); },
         true, 0, 0, ""},
        // The second accessory slot records the accessory worn there, not the first one.
        {"the second accessory removed", "accessory", 2,
         [](auto& s, auto&, auto&) { s.RemoveItem(s.FindItem(26), 2); }, false, 0, 1,
         "equipment unequip of 26 in slot 2 refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the pieces of the case before, which would otherwise stay in the list beside the
        // new ones with the same ids.
        equipment().CurrentEquipmentItems.clear();
        auto worn = Own(11, 1, 1, true);
        auto other = Own(21, 1, 1, false);
        // Accessories worn in both slots let the last case tell them apart: it has to name 26 in
        // slot 2, not 16 in slot 1.
        Own(16, 1, 1, true, 1);
        Own(26, 1, 1, true, 2);
        log.Clear();
        // Has to come before the edit, since it records what the slot holds as the starting point
        // for the commit.
        equipment().StoreInitialState(c.type, c.slot);
        c.edit(equipment(), worn, other);
        // With true the edit belongs to a preset, so the hero's change is not sent even though
        // another helmet is now worn.
        equipment().CommitModifiedState(c.preset);
        Settle();
        EXPECT_EQ(Sent("city.heroHandler.equip"), c.equips);
        EXPECT_EQ(Sent("city.heroHandler.unequip"), c.unequips);
        // Cases that send nothing have no refusal to look for, hence the empty line.
        if (!c.line.empty()) EXPECT_EQ(log.Count(c.line), 1u);
        // The commit clears the piece just equipped on every path, also when nothing was sent.
        EXPECT_EQ(equipment().ItemJustEquiped, nullptr);
        EXPECT_FALSE(GameManager::isUIBlocked);
    }
}

TEST_F(HeroEquipmentTest, ARefusedEquipOrUnequipPutsTheWornSetBack) {
    auto helmet = Own(11, 3, 1, true);
    auto other = Own(21, 1, 1, false);
    auto first = Own(16, 1, 1, true, 1);
    auto second = Own(26, 2, 1, true, 2);
    // Helmet 11 at level 3 gives 3, accessory 16 gives 1 and accessory 26 at level 2 gives 2, so 6
    // in all.
    const float before = equipment().GetEquippedBonus(2);  // 3 + 1 + 2

    equipment().StoreInitialState("helmet", 1);
    equipment().EquipItem(other, 1);
    // The edit counts before the server has answered: the level 1 helmet gives 1 in place of 3, so
    // 1 + 1 + 2.
    EXPECT_FLOAT_EQ(equipment().GetEquippedBonus(2), 4.0f);
    equipment().CommitModifiedState(false);
    Settle();  // refused with code 0: no connection
    EXPECT_TRUE(helmet->IsEquipped);
    EXPECT_FALSE(other->IsEquipped);
    EXPECT_FLOAT_EQ(equipment().GetEquippedBonus(2), before);

    // An accessory moved to the other slot, then taken off: its slot comes back too.
    equipment().StoreInitialState("accessory", 2);
    // Two pieces change in one edit: 26 comes off and 16 moves from slot 1 to 2. Restoring only
    // the worn flags would leave 16 in slot 2, so the slot numbers are checked as well.
    equipment().RemoveItem(second, 2);
    equipment().EquipItem(first, 2);
    equipment().CommitModifiedState(false);
    Settle();
    EXPECT_EQ(first->SlotId, 1);
    EXPECT_TRUE(first->IsEquipped);
    EXPECT_EQ(second->SlotId, 2);
    EXPECT_TRUE(second->IsEquipped);
    EXPECT_FLOAT_EQ(equipment().GetEquippedBonus(3), 2.0f);
}

TEST_F(HeroEquipmentTest, ARefusedUpgradeGivesTheCopiesBackAndFlagsNothing) {
    auto piece = Own(11, 1, 5, true);
    // Takes the 2 copies of a level 1 upgrade at once, 5 to 3, before the hub has sent anything.
    piece->SendUpgradeStart();
    EXPECT_EQ(piece->ItemsOwned, 3);
    hub->UpgradeEquipment(11);
    Settle();
    EXPECT_EQ(Sent("city.heroHandler.upgradeEquipment"), 1u);
    EXPECT_EQ(piece->ItemsOwned, 5);
    // The refused start must not leave the upgrade flag set, or the game would act as if an
    // upgrade were running.
    EXPECT_FALSE(GameManager::isEquipmentUpgradeInProgress);
    EXPECT_FALSE(GameManager::isUIBlocked);
    // Given back once only.
    piece->CancelUpgradeStart();
    // The refusal has already returned the 2 copies; a cancel that added them again would give 7.
    EXPECT_EQ(piece->ItemsOwned, 5);
}

TEST_F(HeroEquipmentTest, AChestAddsUpKnownPiecesAndListsEveryKnownElement) {
    Own(11, 2, 4, true);
    HeroHooks::EquipmentReceived shown;
    int modals = 0;
    // Counting the calls beside the copied list tells an empty modal from no modal at all, as an
    // empty list alone would fit both.
    HeroHooks::ShowEquipmentItemsReceived = [&](const HeroHooks::EquipmentReceived& items) {
        shown = items;
        ++modals;
    };
    // Of the five elements, id 99 has no definition and 7 is not an object. The other three stay,
    // in the order of the reply.
    GameManager::EquipmentChestOpened(
        ParseJson(R"([{"id": 21, "amount": 2}, {"id": 99, "amount": 5},
        {"id": 21, "amount": 3}, {"id": 11, "amount": 1}, 7])"));
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].first->EquipmentId, 21);
    // The second element for piece 21 keeps its own row with 3 in the modal; only the owned piece
    // adds the two up, 2 + 3 = 5.
    EXPECT_EQ(shown[1].second, 3);
    EXPECT_EQ(shown[2].first->EquipmentId, 11);
    const auto added = equipment().FindItem(21);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->ItemsOwned, 5);
    // A piece that a chest brings for the first time starts at level 1, in slot 1 and not worn.
    EXPECT_EQ(added->CurrentLevel, 1);
    EXPECT_EQ(added->SlotId, 1);
    EXPECT_FALSE(added->IsEquipped);
    EXPECT_EQ(equipment().FindItem(11)->ItemsOwned, 5);
    EXPECT_EQ(equipment().FindItem(99), nullptr);
    EXPECT_EQ(log.Count("Equipment chest opened :"), 1u);

    // A reply without its array: nothing added, no modal.
    GameManager::EquipmentChestOpened(engine::Json());
    // This object has the fields of an element but stands outside an array, so it is not taken as
    // one.
    GameManager::EquipmentChestOpened(ParseJson(R"({"id": 21, "amount": 2})"));
    EXPECT_EQ(modals, 1);
    EXPECT_EQ(equipment().FindItem(21)->ItemsOwned, 5);

    // An empty (or all unknown) array still shows the modal, empty.
    GameManager::EquipmentChestOpened(ParseJson(R"([{"id": 98, "amount": 1}])"));
    EXPECT_EQ(modals, 2);
    EXPECT_TRUE(shown.empty());
}

TEST_F(HeroEquipmentTest, TheCopiesPushSetsCopiesAddsNewPiecesAndIgnoresZero) {
    auto piece = Own(11, 2, 4, true);
    // A count of 0 is ignored rather than stored, so the 4 copies stay.
    hub->OnRefreshEquipment(ParseJson(R"({"id": 11, "items": 0, "slotId": 1})"));
    EXPECT_EQ(piece->ItemsOwned, 4);
    // The count replaces the old one, 4 to 9, while the push's level 5 is ignored for a piece
    // already owned.
    hub->OnRefreshEquipment(ParseJson(R"({"id": 11, "items": 9, "level": 5, "slotId": 1})"));
    EXPECT_EQ(piece->ItemsOwned, 9);
    EXPECT_EQ(piece->CurrentLevel, 2);
    // Adds a piece that wasn't owned. Its slot comes from the push, its level falls to 1 without a
    // key, and "equipped": true is not taken over.
    hub->OnRefreshEquipment(ParseJson(R"({"id": 26, "items": 2, "slotId": 2, "equipped": true})"));
    const auto added = equipment().FindItem(26);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->ItemsOwned, 2);
    EXPECT_EQ(added->CurrentLevel, 1);
    EXPECT_EQ(added->SlotId, 2);
    EXPECT_EQ(added->ItemTypeKey, "accessory");
    EXPECT_FALSE(added->IsEquipped);
    // Not an object: dropped.
    hub->OnRefreshEquipment(ParseJson("[1]"));
    // Pieces 11 and 26 only; the array push added nothing.
    EXPECT_EQ(equipment().CurrentEquipmentItems.size(), 2u);
}

// Negative amounts once left pieces and supply stacks with negative copies.
TEST_F(HeroEquipmentTest, NoPieceOrSupplyCountGoesBelowZero) {
    // The largest signed 32-bit value, at which the counts stop instead of wrapping round to
    // negative.
    constexpr int kMax = 2147483647;
    struct Case {
        const char* amount;  // the JSON text of the chest's "amount" and the push's count
        int added;           // what a chest element adds; -1: skipped (logged)
        int set;             // what the push sets; -1: unchanged (logged when negative)
    };
    // The outer rows lie one step beyond the 32-bit range: -2147483649 must stay negative and be
    // skipped, and 2147483648 must become the maximum. Text and null read as 0, so a chest lists
    // them with 0 and a push changes nothing.
    const Case cases[] = {
        {"-2147483649", -1, -1},
        {"-2147483648", -1, -1},
        {"-50", -1, -1},
        {"-1", -1, -1},
        {"0", 0, -1},
        {"1", 1, 1},
        {"2147483647", kMax, kMax},
        {"2147483648", kMax, kMax},
        {R"("abc")", 0, -1},
        {"null", 0, -1},
    };
    std::vector<std::pair<int, int>> chest;
    HeroHooks::ShowEquipmentItemsReceived = [&](const HeroHooks::EquipmentReceived& items) {
        chest.clear();
        for (const auto& [row, amount] : items) chest.emplace_back(row->EquipmentId, amount);
    };
    std::vector<std::pair<int, int>> supplied;
    HeroHooks::ShowSuppliesItemsReceived = [&](const HeroHooks::SuppliesReceived& items) {
        supplied.clear();
        for (const auto& [row, amount] : items) supplied.emplace_back(row->SuppliesId, amount);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        // The sign is read from the JSON text itself, so numbers out of range are classed
        // correctly too.
        const bool negative = c.amount[0] == '-';
        // Fresh states for each case, because an earlier one may have brought a count to its
        // maximum.
        game.HeroCurrentEquipment = std::make_shared<HeroEquipmentState>();
        game.HeroCurrentSupplies = std::make_shared<HeroSuppliesState>();
        const auto piece = Own(11, 2, 4, true);
        const auto stack = Stack(1, 1, 3, 0, -1);
        log.Clear();

        // The chests: the other element lands either way.
        GameManager::EquipmentChestOpened(ParseJson(
            fmt::format(R"([{{"id": 11, "amount": {}}}, {{"id": 21, "amount": 2}}])", c.amount)));
        GameManager::SuppliesChestOpened(ParseJson(
            fmt::format(R"([{{"id": 1, "amount": {}}}, {{"id": 2, "amount": 2}}])", c.amount)));
        // Builds the list a modal should get. With "1" the equipment chest gives {11, 1}, {21, 2};
        // with "-1" the first row is gone and {21, 2} stands alone.
        const auto expected = [&](int id) {
            std::vector<std::pair<int, int>> rows;
            if (c.added >= 0) rows.emplace_back(id, c.added);
            rows.emplace_back(id == 11 ? 21 : 2, 2);
            return rows;
        };
        EXPECT_EQ(chest, expected(11));
        EXPECT_EQ(supplied, expected(1));
        const int grown = c.added < 0 ? 0 : c.added;
        // The maximum is its own branch because 4 + kMax would overflow an int in the test itself;
        // the game's count stops at kMax there.
        EXPECT_EQ(piece->ItemsOwned, grown == kMax ? kMax : 4 + grown);
        EXPECT_EQ(stack->ItemsOwned, grown == kMax ? kMax : 3 + grown);
        EXPECT_EQ(equipment().FindItem(21)->ItemsOwned, 2);
        EXPECT_EQ(supplies().CurrentSuppliesItems.size(), 2u);
        EXPECT_EQ(log.Count("chest: 11 comes with"), negative ? 1u : 0u);
        EXPECT_EQ(log.Count("chest: 1 comes with"), negative ? 1u : 0u);

        // The pushes of one piece's copies and of a fresh stack's count.
        piece->UpdateOwnedItems(4);
        stack->UpdateOwnedItems(3);
        hub->OnRefreshEquipment(
            ParseJson(fmt::format(R"({{"id": 11, "items": {}, "slotId": 1}})", c.amount)));
        hub->OnRefreshSupply(
            ParseJson(fmt::format(R"({{"id": 1, "level": 1, "amount": {}}})", c.amount)));
        EXPECT_EQ(piece->ItemsOwned, c.set < 0 ? 4 : c.set);
        EXPECT_EQ(stack->ItemsOwned, c.set < 0 ? 3 : c.set);
        // The log was cleared before the chests, so a negative amount leaves four lines: one for
        // each of the two chests and the two pushes.
        EXPECT_EQ(log.Count("skipped"), negative ? 4u : 0u);
        // Covers piece 21 and supply 2 as well, which arrived beside the amount under test.
        for (const auto& owned : equipment().CurrentEquipmentItems) EXPECT_GE(owned->ItemsOwned, 0);
        for (const auto& owned : supplies().CurrentSuppliesItems) EXPECT_GE(owned->ItemsOwned, 0);
    }
}

TEST_F(HeroEquipmentTest, TheTimerPushMovesTheTimerAndTheHelpEntryOnlyWhileFlagged) {
    int views = 0;
    GameManager::UpdateHelpRequestsView.Add(Delegate<>::From([&] { ++views; }));
    // Not flagged: nothing, not even the help entry.
    hub->OnRefreshEquipmentTimer(ParseJson(R"({"time_left": 30, "helps_requested": 2})"));
    Drain();
    EXPECT_EQ(game.UserHelpRequests.Size(), 0u);

    // Both counts 0 and no entry: nothing appended, no event.
    Running(11, 2);
    // The timer drops from 60 to 30 even though the help counts of 0 have nothing to add.
    hub->OnRefreshEquipmentTimer(
        ParseJson(R"({"time_left": 30, "helps_requested": 0, "helps_received": 0})"));
    EXPECT_EQ(game.UpgradeEquipmentTimer->TimeLeft(), 30);
    Drain();
    EXPECT_EQ(game.UserHelpRequests.Size(), 0u);
    EXPECT_EQ(views, 0);

    // Without help keys an entry is appended with 1 asked and 0 received.
    hub->OnRefreshEquipmentTimer(ParseJson(R"({"time_left": 20, "real_time": 90})"));
    const engine::Json* entry = OwnEntry("upgradeEquipment");
    ASSERT_NE(entry, nullptr);
    // The counts are written as strings, and the level 2 comes from the held timer, as the push
    // has none.
    EXPECT_EQ(entry->Write(), R"({"helps_requested":"1", "helps_received":"0", "playerName":"Me", )"
                              R"("type":"upgradeEquipment", "userId":"7", "level":"2"})");
    EXPECT_EQ(game.UpgradeEquipmentTimer->TimeLeft(), 20);
    EXPECT_EQ(game.UpgradeEquipmentTimer->RealTime(), 90);
    EXPECT_EQ(views, 0);  // the event is window work
    Drain();
    EXPECT_EQ(views, 1);

    // The entry is merged in place.
    hub->OnRefreshEquipmentTimer(ParseJson(R"({"helps_requested": 4, "helps_received": 3})"));
    EXPECT_EQ(game.UserHelpRequests.Size(), 1u);
    EXPECT_EQ(OwnEntry("upgradeEquipment")->Find("helps_received")->Text(), "3");
    Drain();
    EXPECT_EQ(views, 2);

    // A timer run out returns to the first window.
    UIWindow::Show(hub->uiWindows->buildingDetails.get(), true);
    ASSERT_EQ(UIWindow::current(), hub->uiWindows->buildingDetails.get());
    hub->OnRefreshEquipmentTimer(ParseJson(R"({"time_left": 0})"));
    // The time is 0 before Drain; only the change of window waits for it.
    EXPECT_EQ(game.UpgradeEquipmentTimer->TimeLeft(), 0);
    Drain();
    EXPECT_NE(UIWindow::current(), hub->uiWindows->buildingDetails.get());

    // Flagged without a held timer: the entry merges, the timer is skipped.
    game.UpgradeEquipmentTimer = nullptr;
    hub->OnRefreshEquipmentTimer(ParseJson(R"({"helps_requested": 6})"));
    EXPECT_EQ(OwnEntry("upgradeEquipment")->Find("helps_requested")->Text(), "6");
}

TEST_F(HeroEquipmentTest, TheFinishPushRaisesThePieceOnceAndToastsTheTimersLevel) {
    auto piece = Own(21, 1, 1, true);
    Running(21, 5);  // the toast names the timer's level, the piece rises by one
    // Keeps the timer alive after the game lets go of it, so its time can still be checked to be
    // 0.
    const auto timer = game.UpgradeEquipmentTimer;
    // Blocks the UI by hand, otherwise the check that the push lifts the block would pass without
    // it.
    GameManager::BlockUI();
    // The push is empty: which piece rises and which level the toast names both come from the held
    // timer.
    hub->OnFinishEquipmentTimer(ParseJson("{}"));
    EXPECT_FALSE(GameManager::isEquipmentUpgradeInProgress);
    EXPECT_FALSE(GameManager::isUIBlocked);
    EXPECT_EQ(piece->CurrentLevel, 2);
    EXPECT_EQ(game.UpgradeEquipmentTimer, nullptr);
    EXPECT_EQ(timer->TimeLeft(), 0);
    Drain();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].title, ScriptLocalization::EquipmentUpgradedNotificationTitle());
    EXPECT_EQ(toasts[0].icon, "construction_icon");
    EXPECT_NE(toasts[0].text.find("5"), std::string::npos) << toasts[0].text;
    EXPECT_EQ(toasts[0].text.find("{ITEM_NAME}"), std::string::npos) << toasts[0].text;

    // A piece not owned: the toast, no level raised.
    Running(11, 3);
    hub->OnFinishEquipmentTimer(ParseJson("{}"));
    Drain();
    EXPECT_EQ(toasts.size(), 2u);
    EXPECT_EQ(piece->CurrentLevel, 2);

    // No held timer: the flag clears, the blocker lifts, no toast.
    GameManager::isEquipmentUpgradeInProgress = true;
    GameManager::BlockUI();
    hub->OnFinishEquipmentTimer(ParseJson("{}"));
    Drain();
    EXPECT_FALSE(GameManager::isEquipmentUpgradeInProgress);
    EXPECT_FALSE(GameManager::isUIBlocked);
    EXPECT_EQ(toasts.size(), 2u);
}

TEST_F(HeroEquipmentTest, AFullQueueLosesNoChangeOfTheEquipmentPushes) {
    auto piece = Own(11, 1, 1, true);
    Running(11, 2);
    // Fills the queue before the pushes, so whatever they defer finds no room.
    FillQueue();
    hub->OnRefreshEquipment(ParseJson(R"({"id": 11, "items": 6, "slotId": 1})"));
    hub->OnRefreshEquipmentTimer(ParseJson(R"({"time_left": 15, "helps_requested": 3})"));
    // Checked before Drain: copies, time and help counts are set on the spot and don't depend on a
    // free place in the queue.
    EXPECT_EQ(piece->ItemsOwned, 6);
    EXPECT_EQ(game.UpgradeEquipmentTimer->TimeLeft(), 15);
    EXPECT_EQ(OwnEntry("upgradeEquipment")->Find("helps_requested")->Text(), "3");
    int views = 0;
    // Added after the timer push but before Drain, and still called, because the redraw is
    // delivered only by Drain.
    GameManager::UpdateHelpRequestsView.Add(Delegate<>::From([&] { ++views; }));
    hub->OnFinishEquipmentTimer(ParseJson("{}"));
    // The finish push raises the level and drops the timer with the queue still full.
    EXPECT_EQ(piece->CurrentLevel, 2);
    EXPECT_EQ(game.UpgradeEquipmentTimer, nullptr);
    Drain();
    // The help requests' redraw waited in its slot.
    EXPECT_EQ(views, 1);
}

}  // namespace
}  // namespace zolt::test
