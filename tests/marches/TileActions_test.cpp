// The tile actions on the selected map tile: the refusals of attack and scout by record and
// player state (toasts and modals), the order of the scout's checks, the peace-shield question,
// and the troop selection each action opens, with its kind, target and cap.
#include "city/Research.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/support/PushFixture.h"
#include "data/ResearchTypes.h"
#include "engine/GameObject.h"
#include "items/Booster.h"
#include "map/CastleCacheResource.h"
#include "map/GatheringCacheResource.h"
#include "map/MonsterCacheResource.h"
#include "map/WonderCacheResource.h"
#include "map/WorldTile.h"
#include "marches/MarchHooks.h"
#include "marches/MarchesScene.h"
#include "marches/MilitaryManager.h"
#include "marches/UIScoutModal.h"
#include "marches/UISelectMarchTroops.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::Vector2;
using Type = March::Type;
using L = ScriptLocalization;

// One call of the general modal. The subtitle is kept here because the missing research is told by
// it as well as by title and description.
struct Modal {
    std::string title, subtitle, description;
};
// One request for the troop selection, as the action passed it on. The hook's bool is left out, so
// no test here depends on it.
struct Opened {
    Type type;
    Vector2 target;
    std::uint32_t cap;
    std::int32_t fortLevel;
};

// The castles with "allianceId": 77 in their JSON match this number, which makes them the player's
// own alliance; 78 stands for another one.
constexpr int kAlliance = 77;

// The general modal and the troop selection are replaced by recorders, so what an action decided
// can be read right after the call. The scout modal and the confirmation dialog are the real ones
// and need frames to appear.
class TileActionsTest : public PushTest {
protected:
    TileActionsTest() {
        // The hooks go back to their defaults before the recorder is set, so nothing installed by
        // an earlier test remains underneath.
        MarchHooks::Reset();
        GameManager::ViewMapMode = ViewMapMode::Normal2D;
        GameManager::ExecuteAfterHideAll = GameManager::QueueAction::None;
        HubHooks::ShowGeneralModal = [this](const std::string& t, const std::string& s,
                                            const std::string& d, bool) {
            modals.push_back({t, s, d});
        };
        // This takes the place of the troop selection window. A test that wants the real window
        // has to install it over this recorder, as the last one does.
        MarchHooks::ShowSelectMarchTroops = [this](Type type, Vector2 target, std::uint32_t cap,
                                                   bool, std::int32_t fortLevel) {
            opened.push_back({type, target, cap, fortLevel});
        };
        // With the march lists empty, the capacity equals the number of free slots: two here, and
        // a test sets 0 to have none.
        Game::Instance().ActiveMarchesCapacity = 2;
        hub->m_PlayerMarchesInfo.clear();
        hub->m_PlayerGatheringsInfo.clear();
        GiveUser(1, kAlliance);
        holder_ = &engine::GameObject::Create("Tiles");
        tile_ = WorldTile::BuildTemplate(*holder_)->GetComponent<WorldTile>();
        // The tile lies where the castle, wonder, gathering and monster records place themselves,
        // so the record and the selected tile agree.
        tile_->SetGridPosition({300, 400});
        hub->activeKingdomTile = tile_;
    }
    ~TileActionsTest() override {
        // The troop selection hook holds a pointer to this fixture and must be gone before the
        // fixture is.
        MarchHooks::Reset();
        UIModal::HideAll();
        Game::Instance().ActiveBoosts.clear();
        Game::Instance().ActiveMarchesCapacity = 0;
        // A queued action left behind would run at the next hiding of modals, in another test.
        GameManager::ExecuteAfterHideAll = GameManager::QueueAction::None;
        hub->activeKingdomTile = nullptr;
    }

    // Setting the record is what turns the same tile into a castle, a wonder or, with a null
    // pointer, an empty tile.
    void Record(std::shared_ptr<MapCacheResource> record) {
        tile_->cacheResource = std::move(record);
    }
    // The extra text is spliced in right after the id, so it has to bring its own leading comma: ,
    // "castleState": "shield" gives "id": 9, "castleState": "shield". An empty extra leaves a
    // plain castle without shield or alliance.
    static std::shared_ptr<MapCacheResource> Castle(std::string_view extra) {
        return std::make_shared<CastleCacheResource>(
            ParseJson(fmt::format(R"({{"x": 300, "y": 400, "id": 9{}}})", extra)));
    }
    static std::shared_ptr<MapCacheResource> Wonder(std::string_view status) {
        return std::make_shared<WonderCacheResource>(
            ParseJson(fmt::format(R"({{"x": 300, "y": 400, "status": "{}"}})", status)));
    }
    // The research list is indexed by the enum's value. The level is narrowed to eight bits, so a
    // test must stay within 0 to 255.
    static void ScoutResearch(int level) {
        Game::Instance()
            .Researches()[static_cast<std::size_t>(ResearchTypes::Type::Military_Scout)]
            ->CurrentLevel = static_cast<std::uint8_t>(level);
    }
    UIScoutModal& ScoutModal() { return *hub->uiModals->scoutModal; }
    UIGeneralModalWithConfirmation& Dialog() {
        return *hub->uiModals->generalModalWithConfirmation;
    }

    std::vector<Modal> modals;
    std::vector<Opened> opened;
    WorldTile* tile_ = nullptr;

private:
    engine::GameObject* holder_ = nullptr;
};

// What one action did: the toast, the modal, or the troop selection's kind.
struct Outcome {
    // An empty string means that no such message is expected, and an empty optional means the
    // selection must stay closed. Type::None is different: the selection opens, with its kind not
    // yet decided.
    std::string toastTitle, toastText, modalText;
    std::optional<Type> opened;
};

// The record and the expectation are functions, so both are made when the case runs; the localized
// texts are then looked up next to the action they are compared with.
struct AttackCase {
    const char* name;
    std::shared_ptr<MapCacheResource> (*record)();
    int allianceId;
    Outcome (*expected)();
};

TEST_F(TileActionsTest, AttackRefusesShieldsAndProtectedWondersAndElseOpensTheSelection) {
    const std::vector<AttackCase> cases = {
        {"shielded castle", [] { return Castle(R"(, "castleState": "shield")"); }, kAlliance,
         [] {
             return Outcome{L::CantAttackUserHasShieldTitle(),
                            L::CantAttackUserHasShieldDescription(), "", std::nullopt};
         }},
        {"castle", [] { return Castle(""); }, kAlliance,
         [] {
             return Outcome{"", "", "", Type::None};
         }},
        {"own alliance's castle", [] { return Castle(R"(, "allianceId": 77)"); }, kAlliance,
         [] {
             // An alliance member's castle is not refused at this point. The action opens the
             // selection as for any other castle, and the window turns the march into a
             // reinforcement.
             return Outcome{"", "", "", Type::None};
         }},
        {"protected wonder", [] { return Wonder("protected"); }, kAlliance,
         [] {
             // A protected wonder answers with the scout's title plus an asterisk. The scout
             // itself shows the same title without it, so the two texts must not be merged.
             return Outcome{L::CantScoutUserHasShieldTitle() + "*",
                            L::CantScoutUserHasShieldDescription(), "", std::nullopt};
         }},
        {"contested wonder without alliance", [] { return Wonder("contested"); }, 0,
         [] {
             // Missing membership is told in a modal, not a toast, and it counts for wonders: the
             // gathering and the empty tile below open the selection for a player without an
             // alliance.
             return Outcome{"", "", L::WonderNoticeNoAllianceAttack(), std::nullopt};
         }},
        {"contested wonder", [] { return Wonder("contested"); }, kAlliance,
         [] {
             return Outcome{"", "", "", Type::None};
         }},
        {"gathering",
         [] {
             // The pointer is converted to the base type by hand because a lambda turns into this
             // function pointer only if its return type matches exactly.
             return std::shared_ptr<MapCacheResource>(
                 std::make_shared<GatheringCacheResource>(ParseJson(R"({"x": 300, "y": 400})")));
         },
         0,
         [] {
             return Outcome{"", "", "", Type::None};
         }},
        {"empty tile", [] { return std::shared_ptr<MapCacheResource>(); }, 0,
         [] {
             return Outcome{"", "", "", Type::None};
         }},
    };
    for (const AttackCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The checks below look at the first entry of each list, so entries from the case before
        // must be gone.
        toasts.clear();
        modals.clear();
        opened.clear();
        GiveUser(1, c.allianceId);
        Record(c.record());
        MilitaryManager::ShowAttackWindow();
        const Outcome want = c.expected();
        EXPECT_EQ(toasts.empty() ? "" : toasts[0].title, want.toastTitle);
        EXPECT_EQ(toasts.empty() ? "" : toasts[0].text, want.toastText);
        if (!toasts.empty()) EXPECT_EQ(toasts[0].icon, "error_icon");
        EXPECT_EQ(modals.empty() ? "" : modals[0].description, want.modalText);
        if (!modals.empty()) EXPECT_EQ(modals[0].title, L::Error());
        // This has to stop the test on a mismatch, since the lines below read the first entry.
        ASSERT_EQ(opened.size(), want.opened ? 1u : 0u);
        if (want.opened) {
            EXPECT_EQ(opened[0].type, *want.opened);
            // An attack hands over no target and no cap of its own, just {0, 0} and 0; the place
            // is known from the selected tile. A reinforcement, in contrast, names both.
            EXPECT_EQ(opened[0].target, (Vector2{0, 0}));
            EXPECT_EQ(opened[0].cap, 0u);
        }
    }
    // A castle's attack comes back to the tile; nothing selected does nothing.
    Record(Castle(""));
    // The queue is emptied first so that the value found afterwards must come from this call and
    // not from a case in the loop.
    GameManager::ExecuteAfterHideAll = GameManager::QueueAction::None;
    MilitaryManager::ShowAttackWindow();
    EXPECT_EQ(GameManager::ExecuteAfterHideAll, GameManager::QueueAction::OpenTilePopup);
    // Both actions must bear a missing selection: they return without opening anything.
    hub->activeKingdomTile = nullptr;
    opened.clear();
    MilitaryManager::ShowAttackWindow();
    MilitaryManager::StartScout();
    EXPECT_TRUE(opened.empty());
}

struct ScoutCase {
    const char* name;
    std::shared_ptr<MapCacheResource> (*record)();
    // The free slots are set through the march capacity, which works because the fixture leaves no
    // march out.
    int allianceId, freeSlots, research;
    const char* result;  // "toast", "no alliance", "slots", "research" or "modal"
};

TEST_F(TileActionsTest, ScoutChecksTheTileThenTheSlotsThenTheResearch) {
    // The order of the checks is pinned by the row without a free slot: it has no research either,
    // yet expects the answer about the slots. Swapping the two checks would change that row alone.
    const std::vector<ScoutCase> cases = {
        {"shielded castle", [] { return Castle(R"(, "castleState": "shield")"); }, kAlliance, 2, 1,
         "toast"},
        {"protected wonder", [] { return Wonder("protected"); }, kAlliance, 2, 1, "toast"},
        {"contested wonder without alliance", [] { return Wonder("contested"); }, 0, 2, 1,
         "no alliance"},
        {"no free slot before the research", [] { return Castle(""); }, kAlliance, 0, 0, "slots"},
        {"no research", [] { return Castle(""); }, kAlliance, 2, 0, "research"},
        {"castle", [] { return Castle(""); }, kAlliance, 2, 1, "modal"},
        {"contested wonder", [] { return Wonder("contested"); }, kAlliance, 2, 1, "modal"},
        {"empty tile", [] { return std::shared_ptr<MapCacheResource>(); }, 0, 1, 3, "modal"},
    };
    for (const ScoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The modal of the case before must be closed, and given frames to close, or a scout modal
        // still open would be taken for this case's result.
        UIModal::HideAll();
        Step(2);
        toasts.clear();
        modals.clear();
        GiveUser(1, c.allianceId);
        Game::Instance().ActiveMarchesCapacity = c.freeSlots;
        ScoutResearch(c.research);
        Record(c.record());
        MilitaryManager::StartScout();
        // The scout modal is a real one and needs frames to become active, unlike the troop
        // selection, which the hook records at once.
        Step(2);
        const std::string result = c.result;
        if (result == "toast") {
            ASSERT_EQ(toasts.size(), 1u);
            EXPECT_EQ(toasts[0].title, L::CantScoutUserHasShieldTitle());
            EXPECT_EQ(toasts[0].text, L::CantScoutUserHasShieldDescription());
        } else {
            // A shield or protection is told by a toast and the later refusals by modals, so a
            // case that gets past the tile's state must leave no toast.
            EXPECT_TRUE(toasts.empty());
        }
        if (result == "no alliance") {
            ASSERT_EQ(modals.size(), 1u);
            EXPECT_EQ(modals[0].title, L::Error());
            // The subtitle is part of the result: it is empty for the missing alliance and filled
            // for the missing research.
            EXPECT_EQ(modals[0].subtitle, "");
            EXPECT_EQ(modals[0].description, L::WonderNoticeNoAllianceScout());
        } else if (result == "slots") {
            ASSERT_EQ(modals.size(), 1u);
            EXPECT_EQ(modals[0].title, L::MaxMarchCapacityReached());
            EXPECT_EQ(modals[0].description, L::Translate("MaxMarchCapacityReachedDescription"));
        } else if (result == "research") {
            ASSERT_EQ(modals.size(), 1u);
            EXPECT_EQ(modals[0].title, L::ConditionsNotMet());
            EXPECT_EQ(modals[0].subtitle, L::ResearchScouting());
            EXPECT_EQ(modals[0].description, L::ResearchScoutingDescription());
        } else {
            EXPECT_TRUE(modals.empty());
        }
        // This is checked for every row, so a refusal that shows its message and still opens the
        // scout modal is caught.
        EXPECT_EQ(ScoutModal().gameObject().activeSelf(), result == "modal");
        // The refusals for slots and research queue the return to the tile popup just as the scout
        // modal does, so closing any of them brings the player back to the tile.
        if (result == "modal" || result == "slots" || result == "research")
            EXPECT_EQ(GameManager::ExecuteAfterHideAll, GameManager::QueueAction::OpenTilePopup);
    }
}

TEST_F(TileActionsTest, AnActivePeaceShieldAsksBeforeTheScoutAndCancelLeavesTheTileClosed) {
    // The castle, two free slots and research level 1 pass all the other checks, which leaves the
    // player's own shield as the thing under test.
    Record(Castle(""));
    ScoutResearch(1);
    // A shield that has run out counts as none.
    Game::Instance().ActiveBoosts = {std::make_shared<Booster>(0, 0, "peaceShield")};
    MilitaryManager::StartScout();
    Step(2);
    EXPECT_TRUE(ScoutModal().gameObject().activeSelf());
    // The first scout modal has to be gone before the second half, which expects the question in
    // its place.
    UIModal::HideAll();
    Step(2);

    // The new list replaces the expired shield with one that still has time left; that time alone
    // decides whether the question comes.
    Game::Instance().ActiveBoosts = {std::make_shared<Booster>(3600, 0, "peaceShield")};
    MilitaryManager::StartScout();
    Step(2);
    ASSERT_TRUE(Dialog().gameObject().activeSelf());
    EXPECT_FALSE(ScoutModal().gameObject().activeSelf());
    EXPECT_EQ(Dialog().headerLabel->text(), L::ActiveShieldPopUp());
    EXPECT_EQ(Dialog().statementLabel->text(), L::Translate("ActiveShieldPopUpDescription"));
    // Asking queues no return to the tile. That is why a cancel ends with nothing open, whereas
    // closing the scout modal would lead back to the tile popup.
    EXPECT_EQ(GameManager::ExecuteAfterHideAll, GameManager::QueueAction::None);
    Dialog().cancelButton->Click();
    // The frames after the click let the dialog close and would also let a wrongly queued tile
    // popup show itself.
    Step(3);
    EXPECT_FALSE(UIModal::HasDisplayedModals());
    EXPECT_FALSE(ScoutModal().gameObject().activeSelf());
    EXPECT_EQ(GameManager::ExecuteAfterHideAll, GameManager::QueueAction::None);

    // Confirmed: the scout modal, and the shield still held until the scout is sent.
    MilitaryManager::StartScout();
    Step(2);
    Dialog().okButton->Click();
    Step(2);
    EXPECT_TRUE(ScoutModal().gameObject().activeSelf());
    EXPECT_FALSE(Dialog().gameObject().activeSelf());
    // Confirming the question does not drop the shield yet, so a player who then closes the scout
    // modal still has it.
    EXPECT_EQ(Game::Instance().ActiveBoosts.size(), 1u);
}

TEST_F(TileActionsTest, RalliesAndReinforcementsOpenTheSelectionWithTheirKind) {
    // The selected tile carries no record here: a rally does not look for a castle or a wonder
    // before it opens the selection.
    MilitaryManager::ShowRallyWindow();
    EXPECT_EQ(GameManager::ExecuteAfterHideAll, GameManager::QueueAction::OpenTilePopup);
    MilitaryManager::ShowRallyFortWindow(7);
    // A reinforcement passes on a target other than the selected tile at {300, 400}, along with
    // the number of troops the receiver can take, and both must arrive unchanged.
    MilitaryManager::ShowReinforceWindow({812, 290}, 4500);
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0].type, Type::RallyStart);
    EXPECT_EQ(opened[1].type, Type::RallyFortStart);
    // The fort's level has its own argument in the hook, so the 7 must not turn up as the cap or
    // in the kind.
    EXPECT_EQ(opened[1].fortLevel, 7);
    EXPECT_EQ(opened[2].type, Type::Reinforce);
    EXPECT_EQ(opened[2].target, (Vector2{812, 290}));
    EXPECT_EQ(opened[2].cap, 4500u);
    // Without a free slot the hub's gate answers instead.
    Game::Instance().ActiveMarchesCapacity = 0;
    // The count stays at 3 because the slots are checked before the hook is reached; the one modal
    // is the sole trace of this call.
    MilitaryManager::ShowRallyWindow();
    EXPECT_EQ(opened.size(), 3u);
    ASSERT_EQ(modals.size(), 1u);
    EXPECT_EQ(modals[0].title, L::MaxMarchCapacityReached());
}

TEST_F(TileActionsTest, TheTroopSelectionTellsTheAttacksKindByTheTile) {
    // This replaces the fixture's recorder, so the opened list no longer fills and the window
    // itself has to be examined.
    MarchesScene::InstallSlots();  // the real troop selection
    UISelectMarchTroops& window = *hub->uiScripts->uiSelectMarchTroops;
    // The action passes Type::None for all of these, so the expected kinds are worked out by the
    // window from the record: alliance 77 is the player's own and gives a reinforcement, 78 or
    // none gives an attack, a monster its own kind.
    const struct {
        const char* name;
        std::shared_ptr<MapCacheResource> record;
        Type type;
    } cases[] = {
        {"own alliance's castle", Castle(R"(, "allianceId": 77)"), Type::Reinforce},
        {"another alliance's castle", Castle(R"(, "allianceId": 78)"), Type::Attack},
        {"castle without alliance", Castle(""), Type::Attack},
        {"monster", std::make_shared<MonsterCacheResource>(ParseJson(R"({"x": 300, "y": 400})")),
         Type::AttackMonster},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The window of the case before is closed first; otherwise the check for the current
        // window would pass without this case having opened it.
        UIWindow::ShowClean(nullptr, true);
        Step(2);
        Record(c.record);
        MilitaryManager::ShowAttackWindow();
        // The kind is read after a few frames, when the window has opened and looked at the tile.
        Step(3);
        EXPECT_EQ(UIWindow::current(), hub->uiWindows->marchTroopSelector.get());
        EXPECT_EQ(window.marchType, c.type);
    }
    // The current window is shared state, so none is left open for the next test.
    UIWindow::ShowClean(nullptr, true);
    Step(2);
}

}  // namespace
}  // namespace zolt::test
