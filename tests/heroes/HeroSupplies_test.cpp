// The hero's supplies: the stack rules of the chests, the slots and the upgrades, each checking
// before it changes; the equip, unequip and upgrade routines refused; the supplies chest and the
// three supplies pushes (a full task queue included).
#include "heroes/UpgradeHeroSuppliesTimer.h"
#include "heroes/support/HeroItemsFixture.h"
#include "items/Booster.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

// Each test builds a short list of stacks, runs one routine and compares the whole list with rows
// of five numbers, so a change to a stack that should have been left alone fails too. In these
// rows an end of -1 marks a fresh stack, slot 0 with an end a started one, and a slot above 0 an
// active one. The stack rules are called directly on supplies(); the requests and pushes go
// through the hub or GameManager. The requests are followed by Settle(), and the queued work by
// Drain(), before their results are read.
class HeroSuppliesTest : public HeroItemsTest {
protected:
    // The stacks as (kind, level, pieces, slot, end) tuples, in list order.
    std::vector<std::vector<int>> Stacks() {
        // The numbers are copied out, so a result kept in a variable stays a snapshot of the list
        // even when a later call changes the stacks themselves.
        std::vector<std::vector<int>> rows;
        for (const auto& s : supplies().CurrentSuppliesItems)
            rows.push_back({s->SuppliesId, s->CurrentLevel, s->ItemsOwned, s->SlotId, s->FinishAt});
        return rows;
    }
    // Sets the flag and the timer together, because a running upgrade consists of both and the
    // finish push is expected to clear both. The doubled braces are literal ones for fmt:
    // Running(2, 3) parses {"time_left": 60, "details": {"id": 2, "level": 3}}.
    void Running(int id, int level) {
        GameManager::isSupplyUpgradeInProgress = true;
        game.UpgradeSuppliesTimer =
            std::make_shared<UpgradeHeroSuppliesTimer>(ParseJson(fmt::format(
                R"({{"time_left": 60, "details": {{"id": {}, "level": {}}}}})", id, level)));
    }
};

using Rows = std::vector<std::vector<int>>;

TEST_F(HeroSuppliesTest, AChestOnlyAddsToTheFreshLevelOneStack) {
    // Each of the three stacks misses the target (kind 1, level 1, slot 0, end -1) in some field,
    // so the first chest has nothing to add to and must append a fourth row.
    Stack(1, 1, 1, 1, kNow + 100);  // active
    Stack(1, 1, 1, 0, kNow + 50);   // started
    Stack(1, 2, 4, 0, -1);          // fresh, level 2
    supplies().UpdateSupplyState(game.AvailableSuppliesItems[0].get(), 3, 0);
    EXPECT_EQ(Stacks().back(), (std::vector<int>{1, 1, 3, 0, -1}));
    // Now the fresh row exists and is found again: 3 + 2 = 5 pieces, and the list stays at four
    // rows.
    supplies().UpdateSupplyState(game.AvailableSuppliesItems[0].get(), 2, 0);
    EXPECT_EQ(Stacks().back(), (std::vector<int>{1, 1, 5, 0, -1}));
    EXPECT_EQ(Stacks().size(), 4u);
    // A null definition is refused without touching the list.
    supplies().UpdateSupplyState(nullptr, 2, 0);
    EXPECT_EQ(Stacks().size(), 4u);
}

TEST_F(HeroSuppliesTest, PuttingOnTakesAPieceFromTheFreshStackOrKeepsAStartedStacksEnd) {
    auto fresh = Stack(1, 2, 2, 0, -1);
    // One of the two pieces leaves for a new active stack, which is appended with the end passed
    // in; the fresh stack keeps the other piece.
    supplies().EquipSupplyOnEmptySlot(fresh, 1, kNow + 7200);
    EXPECT_EQ(Stacks(), (Rows{{1, 2, 1, 0, -1}, {1, 2, 1, 1, kNow + 7200}}));
    // This takes the last piece. A stack with no pieces is not kept, so its row disappears and the
    // active ones move up.
    supplies().EquipSupplyOnEmptySlot(fresh, 2, kNow + 7300);
    EXPECT_EQ(Stacks(), (Rows{{1, 2, 1, 1, kNow + 7200}, {1, 2, 1, 2, kNow + 7300}}));

    // A started stack goes back with its own end time.
    supplies().CurrentSuppliesItems.clear();
    auto started = Stack(2, 1, 1, 0, kNow + 40);
    // The end passed in, kNow + 3600, is ignored: the stack keeps kNow + 40, so taking a supply
    // off and putting it on again does not renew its time.
    supplies().EquipSupplyOnEmptySlot(started, 1, kNow + 3600);
    EXPECT_EQ(Stacks(), (Rows{{2, 1, 1, 1, kNow + 40}}));

    // No fresh stack gives the piece: nothing changes.
    auto stray = std::make_shared<SuppliesItemState>();
    // The stray is never added to the list, and kind 2 is held there only at level 1, so no fresh
    // level 3 stack can supply the piece.
    stray->Init(2, 3, 1, 0, -1);
    // Clearing first makes the count below cover this one call.
    log.Clear();
    supplies().EquipSupplyOnEmptySlot(stray, 2, kNow + 10);
    EXPECT_EQ(Stacks(), (Rows{{2, 1, 1, 1, kNow + 40}}));
    EXPECT_EQ(log.Count("nothing changes"), 1u);
}

TEST_F(HeroSuppliesTest, TakingOffMergesTheTimeLeftOfEveryStartedStackIntoTheFirst) {
    // The times left are summed as 100 + 50 + 30 = 180 seconds and end up in the first started
    // stack of the same kind and level. The others of that kind leave the list, the active one
    // included. The stack that ran out 30 seconds ago counts as 0; adding its negative time would
    // give 150.
    auto active = Stack(1, 2, 1, 1, kNow + 100);
    Stack(1, 2, 1, 0, kNow + 50);
    Stack(2, 2, 1, 0, kNow + 70);  // another kind
    Stack(1, 2, 1, 0, kNow + 30);
    Stack(1, 2, 1, 0, kNow - 30);  // run out: adds nothing
    supplies().UnequipSupply(active);
    EXPECT_EQ(Stacks(), (Rows{{1, 2, 1, 0, kNow + 50 + 30 + 100}, {2, 2, 1, 0, kNow + 70}}));

    // None started: it stays, started, and leaves once its time has passed.
    supplies().CurrentSuppliesItems.clear();
    // With no started stack to merge into, the same stack only loses its slot and keeps its end.
    auto alone = Stack(1, 3, 1, 2, kNow + 5);
    supplies().UnequipSupply(alone);
    EXPECT_EQ(Stacks(), (Rows{{1, 3, 1, 0, kNow + 5}}));
    // The clock is set exactly to the end, not past it: a stack whose end equals the current time
    // already counts as expired.
    clock.SetUtcNow(std::chrono::system_clock::time_point(std::chrono::seconds(kNow + 5)));
    game.ClearExpiredSupplies();
    EXPECT_TRUE(Stacks().empty());

    // A stack not held: nothing changes.
    auto stray = std::make_shared<SuppliesItemState>();
    stray->Init(1, 3, 1, 1, kNow + 60);
    supplies().UnequipSupply(stray);
    EXPECT_TRUE(Stacks().empty());
}

TEST_F(HeroSuppliesTest, ReplacingTopsUpTheSameLevelOrSwapsAnother) {
    auto running = Stack(1, 1, 1, 1, kNow + 100);
    auto fresh = Stack(1, 1, 1, 0, -1);
    auto other = Stack(2, 2, 3, 0, -1);
    // For the same kind and level, the end passed in replaces the old one and is not added to it:
    // the result is kNow + 3700, not 3800. The single fresh piece is used up, so its row goes.
    supplies().ReplaceSupplyOnSlot(fresh, running, 1, kNow + 3700);
    EXPECT_EQ(Stacks(), (Rows{{1, 1, 1, 1, kNow + 3700}, {2, 2, 3, 0, -1}}));

    // The old supply returns to slot 0 with the end it gained above, and the new kind gives one of
    // its 3 pieces to an active stack appended last.
    supplies().ReplaceSupplyOnSlot(other, running, 1, kNow + 7200);
    EXPECT_EQ(Stacks(),
              (Rows{{1, 1, 1, 0, kNow + 3700}, {2, 2, 2, 0, -1}, {2, 2, 1, 1, kNow + 7200}}));

    // The new piece has no fresh stack: the old one stays on its slot.
    auto swapped = supplies().CurrentSuppliesItems[2];
    // Kind 1 at level 3 is in no stack. The fresh piece has to be found before the old supply is
    // taken off, or a refusal would leave the slot empty.
    auto lost = std::make_shared<SuppliesItemState>();
    lost->Init(1, 3, 1, 0, -1);
    const Rows before = Stacks();
    supplies().ReplaceSupplyOnSlot(lost, swapped, 1, kNow + 9000);
    EXPECT_EQ(Stacks(), before);
}

TEST_F(HeroSuppliesTest, AnUpgradeTakesItsPiecesFromTheStackBelowOnlyWhenAllIsThere) {
    int reloads = 0;
    HeroHooks::ReloadSuppliesWindow = [&] { ++reloads; };
    HeroHooks::IsSuppliesWindowActive = [] { return true; };
    Stack(1, 1, 1, 1, kNow + 100);  // on a slot: not the source
    Stack(1, 1, 5, 0, -1);
    // This is the piece being made, so it carries the target level; the pieces it costs come from
    // the level below.
    auto piece = std::make_shared<SuppliesItemState>();
    piece->Init(1, 2, 1, 0, -1);
    supplies().UpgradingItem = piece;
    supplies().UpgradeStarted();  // level 2 takes 3 of level 1
    // The fresh stack pays 5 - 3 = 2. The level 2 piece is not in the list yet, since starting an
    // upgrade only takes pieces.
    EXPECT_EQ(Stacks(), (Rows{{1, 1, 1, 1, kNow + 100}, {1, 1, 2, 0, -1}}));
    EXPECT_EQ(reloads, 1);

    // No stack below, no catalogue row, or no piece: nothing taken, one line each.
    for (auto [id, level] : {std::pair{1, 3}, std::pair{5, 2}}) {
        // UpgradingItem shares this object, so setting it up anew is enough. Kind 1 at level 3
        // would need a level 2 stack, which is not held, and kind 5 is not in the catalogue.
        piece->Init(id, level, 1, 0, -1);
        supplies().UpgradeStarted();
    }
    supplies().UpgradingItem = nullptr;
    supplies().UpgradeStarted();
    EXPECT_EQ(Stacks(), (Rows{{1, 1, 1, 1, kNow + 100}, {1, 1, 2, 0, -1}}));
    EXPECT_EQ(reloads, 1);
    // Two refusals from the loop and one from the null piece.
    EXPECT_EQ(log.Count("nothing taken"), 3u);
}

TEST_F(HeroSuppliesTest, UpgradeThresholdsTimesAndTexts) {
    SuppliesItemState stack;
    stack.Init(1, 1, 3, 0, -1);
    EXPECT_FALSE(stack.IsUpgradeAvailable());  // exactly the 3 required
    stack.Init(1, 1, 4, 0, -1);
    EXPECT_TRUE(stack.IsUpgradeAvailable());
    stack.Init(1, 3, 40, 0, -1);
    EXPECT_FALSE(stack.IsUpgradeAvailable());  // the highest level
    EXPECT_EQ(stack.ToString(),
              "[SuppliesItemState: SuppliesId=1, CurrentLevel=3, ItemsOwned=40, IsEquipped=False, "
              "SlotId=0, IsUpgradeAvailable=False]");
    const auto& kind = *game.AvailableSuppliesItems[0];
    // The bonus is a percentage on the original time: 7200 * 1.5 = 10800. A level without a row,
    // such as 7, gives 0 even with the bonus set.
    game.Bonuses = Bonuses(SharedJson(R"({"43": 50})"));
    EXPECT_FLOAT_EQ(kind.GetOriginalTimeForLevel(1), 7200.0f);
    EXPECT_FLOAT_EQ(kind.GetRealTimeForLevel(1), 10800.0f);
    EXPECT_FLOAT_EQ(kind.GetRealTimeForLevel(7), 0.0f);
    EXPECT_EQ(
        kind.ToString(),
        "[SuppliesItemDefinition: SuppliesId=1, Name=kind 1, MaxLevel=3, Duration=0, Levels=3]");
}

TEST_F(HeroSuppliesTest, RefusedRequestsChangeNoStackButCloseAndReloadTheWindows) {
    auto fresh = Stack(1, 1, 2, 0, -1);
    auto running = Stack(2, 1, 1, 1, kNow + 100);
    // The boost belongs to the occupied slot. It is there to show at the end that a refused
    // unequip leaves it in place as well.
    game.AddActiveBoost(std::make_shared<Booster>(100u, 0u, "suppliesSlot1"));
    int categories = 0, windows = 0;
    HeroHooks::ReloadCategorySuppliesWindow = [&] { ++categories; };
    HeroHooks::ReloadSuppliesWindow = [&] { ++windows; };
    HeroHooks::IsSuppliesWindowActive = [] { return true; };
    bool categoryShown = false;
    // The flag is read by reference, so the test can show the category window halfway through.
    HeroHooks::IsCategorySuppliesWindowActive = [&] { return categoryShown; };
    const Rows before = Stacks();

    UIWindow::Show(hub->uiWindows->buildingDetails.get(), true);
    UIWindow::Show(hub->uiWindows->items.get(), true);
    hub->EquipSupply(running, fresh, 1);
    Settle();
    EXPECT_EQ(Sent("city.heroHandler.equipSupply"), 1u);
    EXPECT_EQ(Stacks(), before);
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->buildingDetails.get());  // closed anyway
    // The equip reloads the category window although categoryShown is still false; the unequip
    // below asks first whether that window is shown.
    EXPECT_EQ(categories, 1);

    hub->UnequipSupply(running, 1, false);
    Settle();
    EXPECT_EQ(Sent("city.heroHandler.unequipSupply"), 1u);
    EXPECT_EQ(categories, 1);  // no reload asked
    hub->UnequipSupply(running, 1, true);
    Settle();
    EXPECT_EQ(categories, 1);  // its window is not shown
    EXPECT_EQ(windows, 1);
    categoryShown = true;
    hub->UnequipSupply(running, 1, true);
    Settle();
    EXPECT_EQ(categories, 2);
    EXPECT_EQ(Stacks(), before);
    EXPECT_EQ(game.ActiveBoosts.size(), 1u);

    hub->UpgradeSupply(1, 2);
    Settle();
    EXPECT_EQ(Sent("city.heroHandler.upgradeSupply"), 1u);
    EXPECT_FALSE(GameManager::isSupplyUpgradeInProgress);
    EXPECT_EQ(Stacks(), before);
    EXPECT_FALSE(GameManager::isUIBlocked);
}

TEST_F(HeroSuppliesTest, AChestListsKnownKindsAndNeedsItsArray) {
    HeroHooks::SuppliesReceived shown;
    int modals = 0;
    HeroHooks::ShowSuppliesItemsReceived = [&](const HeroHooks::SuppliesReceived& items) {
        shown = items;
        ++modals;
    };
    // Kind 9 is not in the catalogue and is skipped. The two entries of kind 2 stay separate in
    // the list shown, hence size 2, but add up to one stack of 2 + 1 = 3.
    GameManager::SuppliesChestOpened(
        ParseJson(R"([{"id": 2, "amount": 2}, {"id": 9, "amount": 1}, {"id": 2, "amount": 1}])"));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(Stacks(), (Rows{{2, 1, 3, 0, -1}}));
    // A value that is no array opens nothing, while the empty array below still opens the modal.
    GameManager::SuppliesChestOpened(engine::Json());
    EXPECT_EQ(modals, 1);
    GameManager::SuppliesChestOpened(ParseJson("[]"));
    EXPECT_EQ(modals, 2);
}

TEST_F(HeroSuppliesTest, TheStackPushReplacesTheFreshCountAndEndsTheUpgradesPiece) {
    auto piece = std::make_shared<SuppliesItemState>();
    piece->Init(1, 2, 1, 0, -1);
    supplies().UpgradingItem = piece;
    Stack(1, 2, 1, 0, kNow + 30);  // started: not the fresh stack
    // An amount of 0 with no fresh stack held creates none, and the piece being upgraded is kept.
    hub->OnRefreshSupply(ParseJson(R"({"id": 1, "level": 2, "amount": 0})"));
    EXPECT_EQ(supplies().UpgradingItem, piece);
    EXPECT_EQ(Stacks().size(), 1u);
    hub->OnRefreshSupply(ParseJson(R"({"id": 1, "level": 2, "amount": 4})"));
    EXPECT_EQ(Stacks(), (Rows{{1, 2, 1, 0, kNow + 30}, {1, 2, 4, 0, -1}}));
    EXPECT_EQ(supplies().UpgradingItem, nullptr);
    // The amount is the new total, not an addition: the stack goes from 4 to 6, not to 10.
    hub->OnRefreshSupply(ParseJson(R"({"id": 1, "level": 2, "amount": 6})"));
    EXPECT_EQ(Stacks().back(), (std::vector<int>{1, 2, 6, 0, -1}));
    EXPECT_EQ(Stacks().size(), 2u);
}

TEST_F(HeroSuppliesTest, TheTimerPushesMoveTheUpgradeAndAFullQueueLosesNone) {
    int views = 0;
    GameManager::UpdateHelpRequestsView.Add(Delegate<>::From([&] { ++views; }));
    // Without a held timer the push has nothing to update and makes no help entry.
    hub->OnRefreshSupplyTimer(ParseJson(R"({"time_left": 30})"));
    EXPECT_EQ(game.UserHelpRequests.Size(), 0u);

    Running(2, 3);
    FillQueue();
    // "helps_requested" absent counts as 1: the entry is made.
    hub->OnRefreshSupplyTimer(ParseJson(R"({"time_left": 0, "real_time": 50})"));
    ASSERT_EQ(game.UserHelpRequests.Size(), 1u);
    EXPECT_EQ(game.UserHelpRequests.Elements()[0].Write(),
              R"({"helps_requested":"1", "helps_received":"0", "playerName":"Me", )"
              R"("type":"upgradeSupply", "userId":"7", "level":"3"})");
    EXPECT_EQ(game.UpgradeSuppliesTimer->TimeLeft(), 0);
    EXPECT_EQ(game.UpgradeSuppliesTimer->RealTime(), 50);

    // The finish push drops the game's pointer; this second one keeps the timer alive so that its
    // time can still be read afterwards.
    const auto timer = game.UpgradeSuppliesTimer;
    GameManager::BlockUI();
    hub->OnFinishSupplyTimer(ParseJson("{}"));
    EXPECT_FALSE(GameManager::isSupplyUpgradeInProgress);
    EXPECT_FALSE(GameManager::isUIBlocked);
    EXPECT_EQ(game.UpgradeSuppliesTimer, nullptr);
    EXPECT_EQ(timer->TimeLeft(), 0);
    Drain();
    EXPECT_EQ(views, 1);  // waited in its slot

    // The toast, with a free queue.
    Running(2, 3);
    hub->OnFinishSupplyTimer(ParseJson("{}"));
    Drain();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].title, ScriptLocalization::SuppliesUpgradedNotificationTitle());
    EXPECT_EQ(toasts[0].icon, "construction_icon");
    // No held timer: only the flag.
    GameManager::isSupplyUpgradeInProgress = true;
    hub->OnFinishSupplyTimer(ParseJson("{}"));
    Drain();
    EXPECT_FALSE(GameManager::isSupplyUpgradeInProgress);
    EXPECT_EQ(toasts.size(), 1u);
}

}  // namespace
}  // namespace zolt::test
