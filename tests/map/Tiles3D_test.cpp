// The 3D tiles of the game scene's 3D map: the models each kind of record attaches and their
// order, the collider, the ground marks and border, the detail canvas and its containers, the
// modal a tap opens, and the blinking of a highlighted tile.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "core/support/PushFixture.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "map/AR/ARHelper.h"
#include "map/AR/MapController.h"
#include "map/AR/MapTouchModule.h"
#include "map/AR/MaterialOffsetAnimation.h"
#include "map/AR/WorldTile.h"
#include "map/CastleCacheResource.h"
#include "map/GatherPointCacheResource.h"
#include "map/GatheringCacheResource.h"
#include "map/KingdomsHandler.h"
#include "map/MapCacheResource.h"
#include "map/MonsterCacheResource.h"
#include "map/MonsterFortCacheResource.h"
#include "map/TouchHandlerModule.h"
#include "map/WonderCacheResource.h"
#include "quests/KvKGameEvent.h"
#include "support/ExpectNear.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIHooks.h"
#include "ui/UIModal.h"
#include "ui/UIModalButton.h"
#include "ui/UIModals.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using AR::MapAssetType;
using AR::MapController;
using AR::WorldTile;
using engine::GameObject;
using engine::Vector3;
using M = MapAssetType;

// Fixture that works on one tile of the 3D map, the one at grid (700, 1500). Tests hand that tile
// a record and read back what it shows. The map, the hub and the helper tables belong to the scene
// and outlive the fixture's own members, so the destructor has to undo the changes made to them.
class Tiles3D : public PushTest {
protected:
    Tiles3D() {
        Game::Instance().User = std::make_shared<User>(ParseJson(
            R"({"id": 1, "name": "Me", "x": 700, "y": 1500, "k": 1, "allianceId": 0})"));
        view = hub->uiComponents->arKingdomView.get();
        view->SetActive(true);
        // The controller and helper are looked up after a frame with the view active, and the tile
        // is fetched from that controller.
        Step();
        controller = AR::MapController::Instance();
        helper = AR::ARHelper::Instance();
        // Fatal gtest assertions cannot be used in a constructor. A missing instance therefore
        // leaves `tile` null, and the tests that use the tile begin with ASSERT_NE on it.
        if (!controller || !helper) return;
        // DE is listed twice on purpose: a lookup has to take the first entry, flag_de. PL is
        // absent, which gives the case of a country without a flag.
        helper->flagsData.flags = {{"DE", "flag_de"}, {"FR", "flag_fr"}, {"DE", "flag_de2"}};
        // There is no entry for GatherOwner::Alliance, so an ally's gathering is expected to have
        // an empty indicator sprite.
        helper->gatherIndicators.gatherOwners = {{GatherOwner::User, "gather_me"},
                                                 {GatherOwner::Enemy, "gather_enemy"}};
        tile = controller->GetWorldTile({700, 1500});
    }
    // Runs before the base fixture's destructor, while `hub` is still usable. The null checks
    // cover a constructor that returned early.
    ~Tiles3D() override {
        if (helper) {
            helper->flagsData.flags.clear();
            helper->gatherIndicators.gatherOwners.clear();
        }
        if (view) view->SetActive(false);
        Game::Instance().GameEvents.clear();
        GameManager::ViewMapMode = ViewMapMode::Normal2D;
        hub->arActiveKingdomTile = nullptr;
    }

    // Builds a record from JSON, gives it to the tile and returns the same shared object, so a
    // test can compare identity or change its fields. A changed record shows on the tile after
    // another UpdateTile.
    template <typename Kind>
    std::shared_ptr<Kind> Show(const char* details) {
        auto record = std::make_shared<Kind>(ParseJson(details));
        tile->UpdateTile(record);
        return record;
    }
    // Keeps the order of `usedAssets`, so comparing the result checks the order in which models
    // were attached as well as which ones they are.
    std::vector<MapAssetType> Models() const {
        std::vector<MapAssetType> kinds;
        for (const auto& asset : tile->usedAssets) kinds.push_back(asset->m_MapAssetType);
        return kinds;
    }
    // The window is identified by address: the result is compared with what `Modal` returns for a
    // panel of the hub.
    GameObject* Opens() const { return tile->modalButton->view.get(); }
    // Takes a pointer to member, so one helper serves the different panels. The parentheses are
    // needed because `->*` binds less tightly than the `->` that follows.
    GameObject* Modal(engine::Ref<engine::widgets::Panel> UIModals::*member) const {
        return &(hub->uiModals->*member)->gameObject();
    }
    // A null part counts as hidden, and so does an active part under an inactive parent.
    static bool Shown(const engine::Component* part) {
        return part && part->gameObject().activeInHierarchy();
    }
    // The centre is in the tile's local space; the size is a multiple of the base size, so a
    // factor of 1 with a zero centre is the plain terrain collider.
    void ExpectCollider(Vector3 centre, float factor) const {
        ExpectNear(tile->boxCollider->center(), centre);
        ExpectNear(tile->boxCollider->size(), WorldTile::kBaseColliderSize * factor);
    }

    // These are borrowed pointers into the scene and are never deleted here. `tile` is pointed at
    // another tile by the tap test.
    GameObject* view = nullptr;
    AR::MapController* controller = nullptr;
    AR::ARHelper* helper = nullptr;
    WorldTile* tile = nullptr;
};

TEST_F(Tiles3D, CastlesTakeTheModelOfTheirLevelAndTheirState) {
    ASSERT_NE(tile, nullptr);
    // The levels sit on both sides of a change: 4 and 5 differ in model, as do 20 and 21. Level 22
    // is past the last model and must fall back to plain terrain: no models, the terrain window
    // and the base collider.
    const struct {
        int level;
        std::vector<MapAssetType> models;
    } levels[] = {{4, {M::CastleBackdrop, M::Castle1}},
                  {5, {M::CastleBackdrop, M::Castle2}},
                  {20, {M::CastleBackdrop, M::Castle5}},
                  {21, {M::CastleBackdrop, M::Castle6}},
                  {22, {}}};
    for (const auto& c : levels) {
        const auto record = Show<CastleCacheResource>(
            fmt::format(R"({{"x": 700, "y": 1500, "name": "Rook", "level": {}}})", c.level).c_str());
        EXPECT_EQ(Models(), c.models) << c.level;
        // The record is kept even at level 22, where nothing is drawn for it.
        EXPECT_EQ(tile->GetCacheResource(), record);
        const bool drawn = c.level <= 21;
        EXPECT_EQ(Opens(), drawn ? Modal(&UIModals::kingdomTileDetails)
                                 : Modal(&UIModals::terrainTileDetails))
            << c.level;
        EXPECT_EQ(Shown(tile->castleDetailsContainer.get()), drawn) << c.level;
        if (drawn)
            ExpectCollider({0, 0.3f, 0}, 1.2f);
        else
            ExpectCollider({}, 1);
    }

    // Burning, smoking and shielded: five models in order; they go back to the pool with the
    // next record.
    Show<CastleCacheResource>(R"({"x": 700, "y": 1500, "level": 9, "castleState": "fire"})");
    auto record = Show<CastleCacheResource>(R"({"x": 700, "y": 1500, "level": 9})");
    // The flags are set on the record itself so that three states hold at once, and the record is
    // then passed to the tile again. Level 9 still takes Castle2, the model level 5 has.
    record->HasFire = record->HasSmoke = record->HasShield = true;
    tile->UpdateTile(record);
    EXPECT_EQ(Models(), (std::vector<MapAssetType>{M::CastleBackdrop, M::Castle2, M::EffectFire,
                                                   M::EffectSmoke, M::CastleShield}));
    // Copied before the update, because the tile empties `usedAssets` and the released models
    // could not be reached afterwards.
    std::vector<engine::Ref<AR::MapAsset>> held = tile->usedAssets;
    tile->UpdateTile(std::make_shared<MapCacheResource>(ParseJson(R"({"x": 700, "y": 1500})")));
    EXPECT_TRUE(tile->usedAssets.empty());
    // Looks at each model's own active flag, so a hidden parent cannot make this pass.
    for (const auto& asset : held) EXPECT_FALSE(asset->gameObject().activeSelf());
    EXPECT_EQ(Opens(), Modal(&UIModals::terrainTileDetails));
    EXPECT_TRUE(tile->modalButton->darkOverlay);
    EXPECT_FALSE(Shown(tile->canvasOrientation.get()));
}

TEST_F(Tiles3D, TheCastleLabelNamesAllianceOwnerAndTheKingdomOfAnEvent) {
    ASSERT_NE(tile, nullptr);
    const char* castle =
        R"({"x": 700, "y": 1500, "name": "Knight", "level": 3, "countryCode": "DE",
            "allianceAcronym": "XY", "fromKingdomId": 5})";
    const auto label = [&] { return tile->castleDetailsContainer->playerName.get(); };
    // No event is running yet, so kingdom 5 leaves no trace: the name has no suffix and stays
    // white.
    Show<CastleCacheResource>(castle);
    EXPECT_EQ(label()->processedText(), "<XY>Knight");
    EXPECT_EQ(label()->color(), engine::Color::White());
    EXPECT_EQ(tile->castleDetailsContainer->playerLevel->text(), "3");
    EXPECT_EQ(tile->castleDetailsContainer->flagImage->spriteName(), "flag_de");
    EXPECT_TRUE(Shown(tile->castleDetailsContainer.get()));
    ExpectNear(tile->canvasOrientation->gameObject().transform().localPosition(),
               tile->canvasOrientation->castleCanvasLocalPosition);

    // A record whose acronym field is XY, in a kingdom of an event: the displayed kingdom added,
    // the name red for the other side.
    auto event = std::make_shared<KvKGameEvent>(ParseJson(R"({"type": "killTroops"})"));
    // Kingdom 1 is the user's `k` and kingdom 5 the castle's fromKingdomId, so the castle now
    // belongs to the other side.
    event->MyKingdom = 1;
    event->OtherKingdom = 5;
    Game::Instance().GameEvents.push_back(event);
    auto record = std::make_shared<CastleCacheResource>(ParseJson(castle));
    // Parsing the same JSON gave <XY> in the label above. With the bare XY in the field the label
    // reads XYKnight, so the label adds no brackets of its own. The field has to be set before
    // UpdateTile, which is why `Show` is not used here.
    record->AllianceAcronym = "XY";
    tile->UpdateTile(record);
    // The displayed number is looked up, not written out, so the expectation does not depend on
    // the kingdom table.
    EXPECT_EQ(label()->processedText(),
              fmt::format("XYKnight#[{}]", KingdomsHandler::GetDisplayKingdomId(5)));
    EXPECT_EQ(label()->color(), AR::CastleDetailsContainer::kOutlander);

    // The player's own castle is green; names are escaped, so they never open markup.
    Show<CastleCacheResource>(
        R"({"x": 700, "y": 1500, "name": "Me", "level": 3, "allianceAcronym": "[ff0000]"})");
    // The name Me matches the user's, while Knight at the same position stayed white. The event is
    // still listed, but this record has no fromKingdomId and its label gets no kingdom suffix.
    EXPECT_EQ(label()->color(), AR::CastleDetailsContainer::kOwnBase);
    EXPECT_EQ(label()->processedText(), "<[ff0000]>Me");
    // A country without a flag leaves the image empty.
    Show<CastleCacheResource>(R"({"x": 700, "y": 1500, "level": 3, "countryCode": "PL"})");
    EXPECT_EQ(tile->castleDetailsContainer->flagImage->spriteName(), "");
}

TEST_F(Tiles3D, ResourcesGatheringsMonstersAndWonders) {
    ASSERT_NE(tile, nullptr);
    Show<GatherPointCacheResource>(R"({"x": 700, "y": 1500, "type": 2, "level": 4})");
    EXPECT_EQ(Models(), (std::vector<MapAssetType>{M::Wood}));
    EXPECT_EQ(tile->resourcePointDetailsContainer->level->text(), "4");
    EXPECT_TRUE(Shown(tile->resourceTileSpriteRenderer.get()));
    EXPECT_EQ(tile->resourceTileSpriteRenderer->color(), tile->unoccupiedResourceTileColor);
    EXPECT_EQ(Opens(), Modal(&UIModals::resourceGatherTileDetails));
    ExpectCollider({0, 0.15f, 0}, 1);

    // Gatherings: by the player, by an ally, and by a player without alliance seen by one.
    const struct {
        const char* user;
        const char* gathering;
        GatherOwner owner;
        // The sprite name the fixture registered for this owner, or empty where it registered
        // none.
        std::string indicator;
    } gatherings[] = {
        {R"({"id": 7, "name": "Me", "allianceId": 3})",
         R"({"x": 700, "y": 1500, "resourceType": 1, "resourceLevel": 2, "userId": 7})",
         GatherOwner::User, "gather_me"},
        {R"({"id": 7, "name": "Me", "allianceId": 3})",
         R"({"x": 700, "y": 1500, "resourceType": 1, "userId": 8, "userAllianceId": 3})",
         GatherOwner::Alliance, ""},
        {R"({"id": 7, "name": "Me", "allianceId": 0})",
         R"({"x": 700, "y": 1500, "resourceType": 1, "userId": 8, "userAllianceId": 0})",
         GatherOwner::Enemy, "gather_enemy"},
    };
    for (const auto& c : gatherings) {
        // The owner follows from the user and the gathering together, so both change each round.
        // Equal user ids (7 and 7) mean the player, and equal alliance ids (3 and 3) an ally. Ids
        // 0 and 0 also match, but 0 stands for no alliance, so that player counts as an enemy.
        Game::Instance().User = std::make_shared<User>(ParseJson(c.user));
        Show<GatheringCacheResource>(c.gathering);
        // Colours and materials are read from the tile's own fields, so restyling the scene does
        // not break the expectations.
        const auto [color, material] =
            c.owner == GatherOwner::User
                ? std::pair{tile->resourceTileOccupiedByMeColor, tile->resourceTileOccupiedByMeMaterial}
            : c.owner == GatherOwner::Alliance
                ? std::pair{tile->resourceTileOccupiedByAllyColor,
                            tile->resourceTileOccupiedByAllyMaterial}
                : std::pair{tile->resourceTileOccupiedByEnemyColor,
                            tile->resourceTileOccupiedByEnemyMaterial};
        EXPECT_EQ(tile->resourceTileSpriteRenderer->color(), color) << c.gathering;
        EXPECT_EQ(tile->tileBorderMeshRenderer->sharedMaterial(), material) << c.gathering;
        EXPECT_EQ(tile->gatheringResourceDetailsContainer->gatherIndicator->spriteName(),
                  c.indicator);
        EXPECT_EQ(Models(), (std::vector<MapAssetType>{M::Stone}));
    }
    // Cleared, the border is the plain one again.
    Show<GatherPointCacheResource>(R"({"x": 700, "y": 1500, "type": 6, "level": 1})");
    EXPECT_TRUE(Models().empty());  // gold: no model
    EXPECT_EQ(tile->tileBorderMeshRenderer->sharedMaterial(), tile->defaultResourceTileMaterial);
    EXPECT_FALSE(Shown(tile->resourceTileSpriteRenderer.get()));
    EXPECT_EQ(Opens(), Modal(&UIModals::terrainTileDetails));

    // The monster's kind comes from the monster table by level; set here.
    const auto monster = [&](MonsterType type) {
        auto record = std::make_shared<MonsterCacheResource>(
            ParseJson(R"({"x": 700, "y": 1500, "type": 1, "level": 12})"));
        record->Type = type;
        tile->UpdateTile(record);
    };
    monster(MonsterType::Dragon);
    EXPECT_EQ(Models(), (std::vector<MapAssetType>{M::MonsterDragon}));
    EXPECT_EQ(tile->monsterDetailsContainer->level->text(), "12");
    EXPECT_TRUE(Shown(tile->monsterTileSpriteRenderer.get()));
    EXPECT_EQ(Opens(), Modal(&UIModals::monsterTileDetails));
    // A monster record of type Fort draws no model, ground mark or label, unlike the dragon just
    // before it, whose parts must be gone again.
    monster(MonsterType::Fort);
    EXPECT_TRUE(Models().empty());
    EXPECT_FALSE(Shown(tile->monsterTileSpriteRenderer.get()));
    EXPECT_FALSE(Shown(tile->monsterDetailsContainer.get()));
    Show<MonsterFortCacheResource>(R"({"x": 700, "y": 1500, "type": 1, "level": 1})");
    EXPECT_TRUE(Models().empty());
    ASSERT_NE(tile->GetCacheResource(), nullptr);  // kept on a terrain tile

    // A protected wonder without king; a held one names king and alliance, escaped.
    Show<WonderCacheResource>(R"({"x": 700, "y": 1500, "status": "protected", "countryCode": "FR"})");
    EXPECT_EQ(Models(), (std::vector<MapAssetType>{M::Wonder, M::WonderShield}));
    EXPECT_EQ(tile->wonderDetailsContainer->details->text(), ScriptLocalization::WonderNotOccupied());
    EXPECT_EQ(tile->wonderDetailsContainer->flagImage->spriteName(), "flag_fr");
    EXPECT_EQ(Opens(), Modal(&UIModals::wonderBuildingTileDetails));
    // The wonder has the largest collider here: 1.5 times the base size, against 1.2 for a castle
    // and 1 for a resource point.
    ExpectCollider({0, 0.5f, 0}, 1.5f);
    Show<WonderCacheResource>(R"({"x": 700, "y": 1500, "status": "contested", "name": "K[b]",
        "allianceAcronym": "XY", "allianceName": "Lions"})");
    // The shield model goes with the protected status, so a contested wonder has the building
    // alone.
    EXPECT_EQ(Models(), (std::vector<MapAssetType>{M::Wonder}));
    EXPECT_EQ(tile->wonderDetailsContainer->details->processedText(), "K[b]\n<XY>Lions");
}

TEST_F(Tiles3D, HighlightingBlinksTheModelsAndTheCanvasFacesTheCamera) {
    ASSERT_NE(tile, nullptr);
    Show<CastleCacheResource>(R"({"x": 700, "y": 1500, "level": 3})");
    const auto tint = [&] {
        // Samples the first material of the first model, which for a castle is the backdrop. The
        // colour is fetched anew on each call.
        return tile->usedAssets.front()->ObjectMaterials().front()->GetColor(AR::MapAsset::kColor);
    };
    const engine::Color before = tint();
    // Zero blinks must leave the colour untouched even after a frame has run.
    tile->HighlightTile(0);
    Step();
    EXPECT_EQ(tint(), before);
    // At 0.01 s a frame, step counts read as hundredths of a second: Step(30) is 0.3 s, one pass.
    // Three blinks of two passes each, to green and back, give the six passes.
    engine::App::Current().SetFrameDelta(0.01);
    tile->HighlightTile(3);
    // Six passes of 0.3 s: green at 0.3 s, white again at 0.6 s, done at 1.8 s.
    Step(30);
    EXPECT_NEAR(tint().r, 0, 0.05f);
    EXPECT_NEAR(tint().g, 1, 0.05f);
    Step(30);
    EXPECT_NEAR(tint().r, 1, 0.05f);
    Step(100);
    // 30 + 30 + 100 frames make 1.6 s. The last pass back to white runs from 1.5 s to 1.8 s, so
    // red is still well below 1.
    EXPECT_LT(tint().r, 0.9f);  // still blinking at 1.6 s
    Step(25);
    // 185 frames, or 1.85 s, is just past the end, hence the tighter tolerance.
    EXPECT_NEAR(tint().r, 1, 0.001f);
    // Blue is a colour the blinking never produces. A blink still running would overwrite it
    // within the next 20 frames.
    tile->usedAssets.front()->SetColor({0, 0, 1, 1});
    Step(20);
    EXPECT_EQ(tint(), (engine::Color{0, 0, 1, 1}));  // finished: no more steps
    engine::App::Current().SetFrameDelta(1.0 / 30.0);

    // The canvas's forward axis points away from the camera.
    Step();
    const auto& canvas = tile->canvasOrientation->gameObject().transform();
    const Vector3 away = canvas.position() - controller->ArCameraTransform()->position();
    const Vector3 forward = canvas.rotation() * Vector3{0, 0, 1};
    const float length = std::sqrt(away.x * away.x + away.y * away.y + away.z * away.z);
    // `away` is scaled to length 1 because a rotated unit axis also has length 1.
    ExpectNear(forward, away * (1 / length), 1e-3f);
}

// A finger on the 3D map through the game scene's touch router: taps select and open tiles,
// drags and pinches do not, and a finger on the map closes the open modals.
TEST_F(Tiles3D, TapsOnTheThreeDimensionalMapOpenTheTilesWindow) {
    ASSERT_NE(tile, nullptr);
    GameManager::ViewMapMode = ViewMapMode::Normal3D;
    auto* router = hub->gameObject().GetComponentInChildren<TouchHandlerModule>();
    ASSERT_NE(router, nullptr);
    // Nothing blocks the screen; the tile taken is one the interface does not cover.
    hub->uiComponents->fullScreenPreloader->SetActive(false);
    // Aims at the collider's centre, which depends on the record (a castle raises it by 0.3). Call
    // this after UpdateTile, or the point belongs to the previous collider.
    const auto screenOf = [&](WorldTile& t) {
        const Vector3 centre = t.gameObject().transform().TransformPoint(t.boxCollider->center());
        const Vector3 screen = controller->ArCamera()->WorldToScreenPoint(centre);
        return engine::Vector2{screen.x, screen.y};
    };
    // Cleared so that the assertion after the loop fails when no candidate is free of the
    // interface.
    tile = nullptr;
    for (const auto& candidate : controller->usedTiles) {
        candidate->UpdateTile(std::make_shared<CastleCacheResource>(
            ParseJson(R"({"x": 1, "y": 1, "name": "Rook", "level": 3})")));
        if (!MapController::CheckForMainUICollision(screenOf(*candidate))) {
            tile = candidate.get();
            break;
        }
    }
    ASSERT_NE(tile, nullptr);
    const engine::Vector2 at = screenOf(*tile);
    // The pick must return this very tile; a neighbour's collider in front of it would make the
    // touches below select the wrong one.
    GameObject* hit = controller->CheckForKingdomCollision(at);
    ASSERT_EQ(hit, &tile->gameObject()) << (hit ? hit->name() : "none") << " layer "
                                        << (hit ? hit->layer() : -1) << " main "
                                        << (MapController::CheckForMainUICollision(at) != nullptr)
                                        << " at " << at.x << "," << at.y;

    const struct {
        // How far the finger strays before it returns. The limit is 10 per axis, not a distance:
        // (10, -10) is about 14 long and still a tap, while (11, 0) is not.
        engine::Vector2 wander;
        // A pinch cancels the tap even if the finger never moves. The plain touch after it shows
        // that the cancelling does not carry over, and leaves a tile selected for the checks
        // below.
        bool pinch;
        bool taps;
    } touches[] = {{{10, -10}, false, true},
                   {{11, 0}, false, false},
                   {{0, -11}, false, false},
                   {{0, 0}, true, false},
                   {{0, 0}, false, true}};
    for (const auto& c : touches) {
        // Without this, a selection left by an earlier touch would look like a tap.
        hub->arActiveKingdomTile = nullptr;
        router->OnFingerDown({0, at, {}});
        router->OnFingerMove({0, at + c.wander, c.wander});
        // The finger is back at its start when lifted, so the farthest point it reached must
        // decide, not where it ends.
        router->OnFingerMove({0, at, engine::Vector2{} - c.wander});
        if (c.pinch) router->OnPinch({5, 0.01f});
        router->OnFingerUp({0, at, {}});
        EXPECT_EQ(hub->arActiveKingdomTile.get(), c.taps ? tile : nullptr) << c.wander.x;
    }
    // The tap opened the castle's window, and the modal stack reopens it through the tile.
    Step(30);
    GameObject* window = Modal(&UIModals::kingdomTileDetails);
    EXPECT_TRUE(Modal(&UIModals::kingdomTileDetails)->activeInHierarchy());
    // The tile is found through `arActiveKingdomTile`, which the last touch of the table set.
    EXPECT_EQ(UIHooks::SelectedMapTileButton(ViewMapMode::Normal3D), tile->modalButton.get());
    EXPECT_EQ(hub->GetActiveTileCacheResource(), tile->GetCacheResource());
    EXPECT_EQ(hub->GetActiveTileGridPosition(), tile->GetGridPosition());
    // A finger on the window keeps it; moved aside, a finger on the map closes it.
    router->OnFingerDown({0, at, {}});
    Step(30);
    EXPECT_TRUE(window->activeInHierarchy());
    router->OnFingerUp({0, at, {}});
    UIModal::HideAll();
    Step(30);
    // A window without the dark overlay, moved aside: a finger on the map closes it.
    GameObject* terrain = Modal(&UIModals::terrainTileDetails);
    const Vector3 place = terrain->transform().localPosition();
    // Far outside the screen, so the window is displayed but cannot lie under the finger. Its
    // place is put back below because the window belongs to the scene.
    terrain->transform().SetLocalPosition({100000, 100000, 0});
    UIModal::Show(terrain, 0, false);
    Step(30);
    // Makes sure a modal is open first; otherwise the check that none is displayed would pass
    // without anything having closed.
    ASSERT_TRUE(UIModal::HasDisplayedModals());
    router->OnFingerDown({0, at, {}});
    // 20 is past the tap limit of 10, so this touch cannot open a tile's window, which would count
    // as a displayed modal again.
    router->OnFingerMove({0, at + engine::Vector2{20, 0}, {20, 0}});
    router->OnFingerUp({0, at, {}});
    Step(30);
    EXPECT_FALSE(UIModal::HasDisplayedModals());
    terrain->transform().SetLocalPosition(place);
    // In the 2D mode the 3D handler hears nothing.
    GameManager::ViewMapMode = ViewMapMode::Normal2D;
    // The touch below is a plain tap at the point that selected the tile in 3D mode, so a null
    // selection comes from the mode alone.
    hub->arActiveKingdomTile = nullptr;
    router->OnFingerDown({0, at, {}});
    router->OnFingerUp({0, at, {}});
    EXPECT_EQ(hub->arActiveKingdomTile.get(), nullptr);
}

// A map move that returns the selected tile to the pool ends the selection, wherever the pool
// sets that tile up next; a move that keeps the tile keeps it selected.
TEST_F(Tiles3D, AMoveThatRecyclesTheSelectedTileLeavesNoSelection) {
    ASSERT_NE(tile, nullptr);
    GameManager::ViewMapMode = ViewMapMode::Normal3D;
    // Selected directly, without a touch, so no window opens and the map move alone can end the
    // selection.
    hub->arActiveKingdomTile = tile;
    controller->CenterGridPosition({702, 1500});  // still inside the kept square
    Step();
    EXPECT_EQ(hub->arActiveKingdomTile.get(), tile);
    // Twenty columns from the tile's home, against two in the first move, which takes the tile out
    // of the kept square.
    controller->CenterGridPosition({720, 1500});
    Step();
    const engine::Vector2 home{700, 1500};
    // Either outcome is fine: the tile may still wait in the pool or already serve another
    // position. It is reused and not destroyed, so the pointer can still be read.
    EXPECT_TRUE(tile->markedForRepool || tile->GetGridPosition() != home);
    EXPECT_EQ(hub->arActiveKingdomTile.get(), nullptr);
    EXPECT_EQ(UIHooks::SelectedMapTileButton(ViewMapMode::Normal3D), nullptr);
}

// The game scene's finger drag moves the 3D map under its camera.
TEST_F(Tiles3D, AFingerDragsTheThreeDimensionalMap) {
    ASSERT_NE(controller, nullptr);
    GameManager::ViewMapMode = ViewMapMode::Normal3D;
    auto* drag = controller->gameObject().GetComponent<AR::MapTouchModule>();
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->mapParent.get(), controller->MapParent());
    // With a ratio of 0 the expected shift would be 0 too, and a map that never moved would pass.
    ASSERT_GT(drag->screenToWorldRatio, 0);
    const Vector3 before = controller->MapParent()->transform().localPosition();
    const engine::Vector2 from{300, 300};
    // Each touch phase gets its own frame, so the drag module sees the start before the movement.
    engine::Input::InjectTouch({0, from, {}, engine::TouchPhase::Began});
    Step();
    engine::Input::InjectTouch(
        {0, from + engine::Vector2{200, 0}, {200, 0}, engine::TouchPhase::Moved});
    Step();
    // 200 pixels to the right shift the map's parent by 200 times the ratio along x and leave y
    // and z alone.
    ExpectNear(controller->MapParent()->transform().localPosition(),
               before + Vector3{200 * drag->screenToWorldRatio, 0, 0});
    engine::Input::InjectTouch({0, from + engine::Vector2{200, 0}, {}, engine::TouchPhase::Ended});
    Step();
    // Lifted where it last moved: no glide.
    Step();
    EXPECT_FALSE(drag->underInertia);
}

TEST_F(Tiles3D, TextureScrollingRestartsWhenEnabled) {
    GameObject& object = view->AddChild("Scrolling");
    auto* scroll = object.AddComponent<AR::MaterialOffsetAnimation>();
    scroll->material = std::make_shared<engine::Material>("Water");
    // A start other than zero, so the reset on enabling can be seen.
    scroll->material->SetTextureOffset(engine::Material::kMainTexture, {5, 5});
    scroll->offsetDirection = {3, -1.5f};
    // The material was assigned after the component was added. Switching the object off and on
    // runs the enabling again, this time with the material in place.
    object.SetActive(false);
    object.SetActive(true);
    ExpectNear(scroll->material->mainTextureOffset, {0, 0});
    Step(3);
    // Three frames of 1/30 s make 0.1 s, and the direction (3, -1.5) per second gives (0.3,
    // -0.15).
    ExpectNear(scroll->offset, {0.3f, -0.15f});
    ExpectNear(scroll->material->GetTextureOffset("_MainTex"), {0.3f, -0.15f});
    object.SetActive(false);
    object.SetActive(true);
    // No frame has run since the object was switched on again, so the offset must be exactly at
    // its start.
    ExpectNear(scroll->offset, {0, 0});
    engine::Object::Destroy(&object);
}

}  // namespace
}  // namespace zolt::test
