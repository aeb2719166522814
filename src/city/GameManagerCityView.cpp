// The hub's operations of the city view: the drawing of a building on its tile with what the
// building's kind asks besides (the castle's account-link button and teleports, the indicators),
// the level plates' upgrade arrows, the maximum-level check of the idle construction row, the
// quest guidance towards a building, and the tiles' state markers.
#include "city/GameManagerCityView.h"

#include "city/Building.h"
#include "city/CityHooks.h"
#include "city/EmbassyBuildingDetails.h"
#include "city/UICityTile.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "data/BuildingsTypes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Sprite.h"
#include "items/ItemsHandler.h"

#include <string_view>

namespace zolt {

using namespace cityview;

namespace {

using engine::GameObject;

// Draws buildings on the city's tiles and keeps the small pictures on those tiles in step with the
// game state. A building enters through DrawBuildingTile, which has the tile's widget draw it and
// then lets AfterDrawing refresh what its type calls for. The marker setters read the buildings
// from Game, while the arrows, the tile searches and the maximum check read
// GameManager::buildingTiles; one tile index serves both and also picks the scene object in
// cityTiles. Guidance first chooses a tile, then moves the view and marks it through hooks that
// may be unset.
constexpr int kTiles = static_cast<int>(GameManager::kCityTiles);

using cityview::TileObject;

// The tile's state marker: its sprite, then shown or hidden.
void SetIndicator(GameObject& tile, const char* sprite, bool shown) {
    // A tile without this child is left alone, so callers need not know which tiles carry a
    // marker.
    GameObject* marker = tile.Find("Indicator Sprite");
    if (!marker) return;
    // The picture is settled before the marker is shown, so it does not appear with an earlier
    // sprite. Both steps compare first, so a repeated refresh with the same state sets nothing.
    if (auto* picture = marker->GetComponent<engine::widgets::Sprite>())
        if (picture->spriteName() != sprite) picture->SetSpriteName(sprite);
    if (marker->activeSelf() != shown) marker->SetActive(shown);
}

// The marker on every tile whose completed building is of the type, or on the first only.
enum class Tiles { First, Every };
// Walks the tiles in index order and applies the same state to the matches. With Tiles::First and
// halls of war on tiles 4 and 9, only tile 4 is touched, when hiding as well as when showing.
void SetIndicators(std::int32_t type, Tiles which, const char* sprite, bool shown) {
    const Game& game = Game::Instance();
    for (int tile = 0; tile < kTiles; ++tile) {
        const auto building = game.GetBuilding(tile);
        if (!building || building->Type() != type) continue;
        if (GameObject* object = TileObject(tile)) SetIndicator(*object, sprite, shown);
        // The stop depends on the building, not on its scene object: a first match whose object is
        // null still ends the walk.
        if (which == Tiles::First) return;
    }
}

// What a drawn building's kind asks besides its drawing.
void AfterDrawing(const Building& building) {
    // Runs after each successful draw, so whatever a case does must bear repeating when the same
    // building is redrawn.
    switch (building.Type()) {
        // (The castle's level-up report goes with the hub's `SetBuildingTile`.)
        case BuildingsTypes::CASTLE:
            if (CityHooks::HandleConnectivity) CityHooks::HandleConnectivity();
            // Exactly level 6: a castle drawn at 5 or 7 leaves the teleports alone, and a redraw
            // at 6 makes the call again.
            if (building.Level() == 6)
                if (const auto& items = Game::Instance().Items) items->RemoveBeginnerTeleports();
            break;
        case BuildingsTypes::UNIVERSITY:
            GameManager::SetResearchIndicatorForAvailableResearch();
            break;
        case BuildingsTypes::HOSPITAL:
            GameManager::SetHospitalIndicatorForInjuredTroops();
            break;
        case BuildingsTypes::EMBASSY:
            GameManager::SetEmbassyIndicatorForReinforcements();
            break;
        case BuildingsTypes::HALL_OF_WAR:
            if (GameManager* hub = GameManager::Instance()) hub->SetRallyIndicator();
            break;
        default:
            break;
    }
}

// This helper and the two after it turn an unset hook into a no-op, so guidance can be asked for
// when no scene has installed them.
void ScrollTo(GameObject& tile) {
    if (CityHooks::ScrollView) CityHooks::ScrollView(tile);
}

void Highlight(GameObject& tile, bool pulse) {
    if (CityHooks::HighlightTile) CityHooks::HighlightTile(tile, pulse);
}

void Guide(std::int32_t guideType, GameObject& tile, std::int32_t buildingType) {
    if (CityHooks::SetQuestGuide) CityHooks::SetQuestGuide(guideType, tile, buildingType);
}

// The building to raise scrolled to and pulsed, with the upgrade guide pointed at it; without
// one, the first empty tile of the kind's area scrolled to and highlighted, or the build guide
// pointed at it.
enum class Guidance { Highlight, QuestGuide };
// Both modes share one search. A building that is found is pulsed in either mode and gets the
// guide in addition; an empty tile gets one or the other.
void PointAtBuilding(std::int32_t buildingType, std::int32_t maxLevel, Guidance how) {
    if (const std::optional<int> found = cityview::FindBuildingToRaise(buildingType, maxLevel)) {
        GameObject* tile = TileObject(*found);
        // A building was found but has no scene object, so guidance ends here instead of
        // suggesting that a new one be built.
        if (!tile) return;
        ScrollTo(*tile);
        Highlight(*tile, true);
        if (how == Guidance::QuestGuide) Guide(kGuideUpgrade, *tile, buildingType);
        return;
    }
    GameObject* empty =
        cityview::FindEmptyTile(BuildingsTypes::IsUrban(buildingType) ? "Urban" : "Rural");
    if (!empty) return;
    ScrollTo(*empty);
    if (how == Guidance::QuestGuide)
        Guide(kGuideBuild, *empty, buildingType);
    else
        Highlight(*empty, false);
}

}  // namespace

// The sign is tested before the cast, because -1 as a size_t would become a huge index. An empty
// cityTiles gives null for every index.
GameObject* cityview::TileObject(int tile) {
    const auto& tiles = GameManager::cityTiles;
    return tile >= 0 && static_cast<std::size_t>(tile) < tiles.size() ? tiles[tile] : nullptr;
}

std::optional<int> cityview::FindBuildingToRaise(std::int32_t buildingType,
                                                 std::int32_t maxLevel) {
    std::optional<int> chosen;
    std::int32_t best = 1;
    for (int tile = 0; tile < kTiles; ++tile) {
        const auto& building = GameManager::buildingTiles[static_cast<std::size_t>(tile)];
        if (!building || building->Type() != buildingType) continue;
        const std::int32_t level = building->Level();
        // With maxLevel 10 and levels 3, 7 and 7 in tile order, best goes from 1 to 3 to 7, and
        // the second 7 is chosen because only a lower level is passed over.
        if (level < maxLevel) {
            if (!chosen) chosen = 0;  // a building below the best keeps the walk's start
            if (level < best) continue;
            best = level;
        } else {
            maxLevel = level;
        }
        chosen = tile;
    }
    return chosen;
}

// A free tile without a scene object is skipped, since its tag cannot be read; the search goes on
// to the next one.
GameObject* cityview::FindEmptyTile(std::string_view area) {
    for (int tile = 0; tile < kTiles; ++tile) {
        if (GameManager::buildingTiles[static_cast<std::size_t>(tile)]) continue;
        GameObject* object = TileObject(tile);
        if (object && object->tag() == area) return object;
    }
    return nullptr;
}

void cityview::DrawBuildingTile(GameObject& tile, const std::shared_ptr<Building>& building,
                                int tileId, bool isFinished, bool force) {
    if (!building) return;
    // The widget on the "Collider" child takes precedence; UICityTile::Of is asked only when the
    // child or its widget is missing.
    GameObject* collider = tile.Find("Collider");
    UICityTile* view = collider ? collider->GetComponent<UICityTile>() : nullptr;
    if (!view) view = UICityTile::Of(tile);
    if (!view) {
        engine::Log::Warning("City tile {} has no tile widget; its building is not drawn", tileId);
        return;
    }
    // The widget draws first and the extras follow. The early return above skips both, so a tile
    // without a widget triggers no teleport removal or marker refresh either.
    view->DrawBuilding(building, isFinished, force);
    AfterDrawing(*building);
}

// Rewrites every plate on each call, so an arrow goes away again once the builder is taken or the
// requirements no longer hold.
void GameManager::SetUpgradeArrowsForAvailableUpgrade() {
    const Game& game = Game::Instance();
    // Asked once for the whole walk, as the answer is the same for each tile; 0 stands for no free
    // builder.
    const bool builderFree = game.GetFreeBuilder() != 0;
    const std::int32_t maxLevel = Game::constructionMaxLevel;
    for (int tile = 0; tile < kTiles; ++tile) {
        const auto& building = buildingTiles[static_cast<std::size_t>(tile)];
        GameObject* object = building ? TileObject(tile) : nullptr;
        if (!object) continue;
        GameObject* plate = object->Find("Level");
        auto* sprite = plate ? plate->GetComponent<engine::widgets::Sprite>() : nullptr;
        if (!sprite) continue;
        const std::int32_t next = building->Level() + 1;
        // The target level is what counts. With a maximum of 30, a building at 29 may get the
        // arrow for 30, while one at 30 would need 31 and keeps the plain plate.
        const bool arrow = builderFree && next <= maxLevel &&
                           game.areConstructionRequirementsMet(building->Type(), next);
        const std::string_view name = arrow ? kLevelPlateArrowSprite : kLevelPlateSprite;
        if (sprite->spriteName() != name) sprite->SetSpriteName(std::string(name));
    }
}

// Looks for one building that can still rise and stops there. Empty tiles, tiles without a scene
// object and gold mines do not count, so with nothing left to judge the answer is true.
bool GameManager::BuildingsMaxLevelReached() {
    const std::int32_t maxLevel = Game::constructionMaxLevel;
    for (int tile = 0; tile < kTiles; ++tile) {
        if (tile == 2) continue;  // whatever it holds
        const auto& building = buildingTiles[static_cast<std::size_t>(tile)];
        if (!building || !TileObject(tile) || building->Type() == BuildingsTypes::GOLD_MINE)
            continue;
        if (building->Level() + 1 <= maxLevel) return false;
    }
    return true;
}

void GameManager::HighlighBuilding(std::int32_t buildingType, std::int32_t maxLevel) {
    PointAtBuilding(buildingType, maxLevel, Guidance::Highlight);
}

void GameManager::GuideBuildingUpgrade(std::int32_t buildingType, std::int32_t maxLevel) {
    PointAtBuilding(buildingType, maxLevel, Guidance::QuestGuide);
}

// A missing troop record counts as no injured troops, so the marker is hidden rather than left as
// it was.
void GameManager::SetHospitalIndicatorForInjuredTroops() {
    const auto& injured = Game::Instance().UserInjuredTroops;
    SetIndicators(BuildingsTypes::HOSPITAL, Tiles::Every, "heal_troops_notification",
                  injured && injured->Size() > 0);
}

void GameManager::SetEmbassyIndicatorForReinforcements() {
    const auto& embassy = Game::Instance().EmbassyDetails;
    SetIndicators(BuildingsTypes::EMBASSY, Tiles::Every, "reinforcements_on_notification",
                  embassy && embassy->AreReinforcementsPresent());
}

// The marker means that research is idle: it shows while none is in progress and hides once one
// runs.
void GameManager::SetResearchIndicatorForAvailableResearch() {
    SetIndicators(BuildingsTypes::UNIVERSITY, Tiles::First, "research_available_notification",
                  !isResearchInProgress);
}

// Only draws the state it is given; the caller decides whether there is a rally to show.
void cityview::ShowRallyIndicator(bool show) {
    SetIndicators(BuildingsTypes::HALL_OF_WAR, Tiles::First, "rally_on_notification", show);
}

}  // namespace zolt
