/*
 * Shows one map position in 3D by dressing a pooled tile with pooled models. Setting up or
 * updating a tile first resets it to plain terrain, then picks the show method by the record's
 * class; that method attaches models and fills the details canvas, collider, modal view and, for
 * some kinds, a coloured mark. Attached models are kept in a list, which the next reset empties
 * back into the pool. Repooling resets the tile and parks it in the same pool. The last part
 * builds a complete tile by code, with its parts wired to the component.
 */
#include "map/AR/WorldTile.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "data/Constants.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/widgets/Markup.h"
#include "map/AR/MapController.h"
#include "map/AR/PoolManager.h"
#include "map/CastleCacheResource.h"
#include "map/GatherPointCacheResource.h"
#include "map/GatheringCacheResource.h"
#include "map/KingdomsHandler.h"
#include "map/MapCacheResource.h"
#include "map/MonsterCacheResource.h"
#include "map/WonderCacheResource.h"
#include "quests/KvKGameEvent.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModalButton.h"
#include "ui/UIModals.h"

#include <fmt/format.h>

#include <utility>

namespace zolt::AR {

using engine::GameObject;
using engine::widgets::EscapeSymbols;

namespace {

// The modal of a kind of tile, when the scene has it.
template <typename Panel>
GameObject* ModalView(Panel UIModals::*member) {
    // Null as soon as the hub, its modals or the panel is missing; the tile's button then gets no
    // view.
    const GameManager* hub = GameManager::Instance();
    const UIModals* modals = hub ? hub->uiModals : nullptr;
    // The conditional yields a copy, which the const reference keeps alive until the function
    // returns.
    const auto& panel = modals ? modals->*member : Panel{};
    return panel ? &panel->gameObject() : nullptr;
}

// Stone to Silver: the map resources the 3D map has models for.
bool HasResourceModel(MapCacheResource::ResourceType type) {
    const auto n = static_cast<std::int32_t>(type);
    return n >= 1 && n <= 5;
}

MapAssetType ResourceModel(MapCacheResource::ResourceType type) {
    // Types 1 to 5 become asset types 9 to 13, so those five assets must stay consecutive and in
    // the order of the resource types. Callers check the range first.
    return static_cast<MapAssetType>(8 + static_cast<std::int32_t>(type));
}

MapAssetType CastleModel(std::int32_t level) {
    // Each bound belongs to the next model: level 4 gives Castle1, level 5 Castle2, level 19
    // Castle4, level 20 Castle5 and level 21 Castle6. Zero and negative levels also give Castle1.
    if (level < 5) return MapAssetType::Castle1;
    if (level < 10) return MapAssetType::Castle2;
    if (level < 15) return MapAssetType::Castle3;
    if (level < 20) return MapAssetType::Castle4;
    return level == 20 ? MapAssetType::Castle5 : MapAssetType::Castle6;
}

void ShowMark(engine::SpriteRenderer* mark, const engine::Color* color, bool shown) {
    if (!mark) return;
    // A null colour keeps the present one, which is how a reset hides a mark without recolouring
    // it.
    if (color) mark->SetColor(*color);
    mark->gameObject().SetActive(shown);
}

}  // namespace

void WorldTile::Set(engine::GameObject& parent, engine::Vector3 gridPosition3,
                    engine::Vector3 localPosition, std::shared_ptr<MapCacheResource> record,
                    const std::string& extraText) {
    // The old content goes before the new place is set, and the content comes last: a castle may
    // read its kingdom from the grid position, which must be the new one by then.
    Reset();
    markedForRepool = false;
    gridPosition = {gridPosition3.x, gridPosition3.y};
    if (!extraText.empty()) localizedName = extraText;
    Set(parent, localPosition);
    if (record) UpdateTile(std::move(record));
}

void WorldTile::Set(engine::GameObject& parent, engine::Vector3 localPosition) {
    // The parent comes first because the position and angles are local to it. Activation comes
    // last, so the tile does not appear at its old place.
    gameObject().SetParent(&parent);
    gameObject().transform().SetLocalPosition(localPosition);
    gameObject().transform().SetLocalEulerAngles(Constants::TILE_ROTATION);
    gameObject().SetActive(true);
}

void WorldTile::UpdateTile(std::shared_ptr<MapCacheResource> record) {
    // The record is taken by value, so it survives this reset even when it is the tile's own. A
    // null record, or one of no class tested below, leaves the plain terrain the reset produced.
    Reset();
    cacheResource = std::move(record);
    const MapCacheResource* shown = cacheResource.get();
    if (const auto* castle = dynamic_cast<const CastleCacheResource*>(shown))
        ShowCastle(*castle);
    else if (const auto* point = dynamic_cast<const GatherPointCacheResource*>(shown))
        ShowGatherPoint(*point);
    else if (const auto* gathering = dynamic_cast<const GatheringCacheResource*>(shown))
        ShowGathering(*gathering);
    else if (const auto* monster = dynamic_cast<const MonsterCacheResource*>(shown))
        ShowMonster(*monster);
    else if (const auto* wonder = dynamic_cast<const WonderCacheResource*>(shown))
        ShowWonder(*wonder);
}

void WorldTile::ShowCastle(const CastleCacheResource& castle) {
    // Above 21 nothing is attached: the tile looks and behaves like terrain, with the terrain
    // modal from the reset, though it still holds the record.
    if (castle.Level > 21) return;
    AttachModel(MapAssetType::CastleBackdrop);
    AttachModel(CastleModel(castle.Level));
    if (castle.HasFire) AttachModel(MapAssetType::EffectFire);
    if (castle.HasSmoke) AttachModel(MapAssetType::EffectSmoke);
    if (castle.HasShield) AttachModel(MapAssetType::CastleShield);

    // An id of 0 counts as not given; the kingdom is then the one the tile's grid position lies
    // in.
    const std::int32_t kingdom = castle.FromKingdomId != 0
                                     ? castle.FromKingdomId
                                     : KingdomsHandler::GetRealKingdomId(gridPosition);
    const auto& user = Game::Instance().User;
    // One's own castle is recognised by the owner's name, so it is not marked while there is no
    // user or the user has no name.
    const bool ownBase = user && user->Name() && castle.OwnerName() == *user->Name();
    const bool outlander = KvKGameEvent::IsOutlander(kingdom);
    const std::string suffix =
        KvKGameEvent::IsInvolvedInKvK(kingdom)
            ? fmt::format("#[{}]", KingdomsHandler::GetDisplayKingdomId(kingdom))
            : std::string();
    // With acronym "ABC", owner "Rex" and an involved kingdom displayed as 12 this gives
    // "ABCRex#[12]". The escape below covers the whole string, the suffix's brackets included.
    const std::string name = fmt::format("{}{}{}", castle.AllianceAcronym, castle.OwnerName(), suffix);
    if (castleDetailsContainer)
        castleDetailsContainer->SetPlayerDetails(castle.CountryCode, EscapeSymbols(name),
                                                 std::to_string(castle.Level), ownBase, outlander);
    if (canvasOrientation) canvasOrientation->SetCanvasOrientation(DetailsCanvasType::Castle);
    setTileCollider(TileType::Castle);
    SetModalView(ModalView(&UIModals::kingdomTileDetails));
}

void WorldTile::ShowGatherPoint(const GatherPointCacheResource& point) {
    // A type outside 1 to 5 has no model and leaves the tile as terrain; the check also guards the
    // cast to an asset type.
    if (!HasResourceModel(point.MapResourceType())) return;
    AttachModel(ResourceModel(point.MapResourceType()));
    if (resourcePointDetailsContainer)
        resourcePointDetailsContainer->SetResourcePointDetails(std::to_string(point.Level));
    if (canvasOrientation) canvasOrientation->SetCanvasOrientation(DetailsCanvasType::Resource);
    setTileCollider(TileType::Resource);
    SetModalView(ModalView(&UIModals::resourceGatherTileDetails));
    ShowMark(resourceTileSpriteRenderer.get(), &unoccupiedResourceTileColor, true);
}

void WorldTile::ShowGathering(const GatheringCacheResource& gathering) {
    if (!HasResourceModel(gathering.MapResourceType())) return;
    AttachModel(ResourceModel(gathering.MapResourceType()));
    const auto& user = Game::Instance().User;
    const std::int32_t userId = user ? user->Id() : 0;
    const std::int32_t allianceId = user ? user->AllianceId() : 0;
    // Enemy is the default, one's own id is tested first and the alliance second. The alliance id
    // must not be 0: a user without an alliance and a gatherer without one both have 0, and the
    // equal ids would make them allies.
    GatherOwner owner = GatherOwner::Enemy;
    const engine::Color* color = &resourceTileOccupiedByEnemyColor;
    const std::shared_ptr<engine::Material>* border = &resourceTileOccupiedByEnemyMaterial;
    if (user && gathering.OwnerID() == userId) {
        owner = GatherOwner::User;
        color = &resourceTileOccupiedByMeColor;
        border = &resourceTileOccupiedByMeMaterial;
    } else if (allianceId != 0 && gathering.UserAllianceId() == allianceId) {
        owner = GatherOwner::Alliance;
        color = &resourceTileOccupiedByAllyColor;
        border = &resourceTileOccupiedByAllyMaterial;
    }
    // The border keeps this material until the next reset puts the default one back.
    if (tileBorderMeshRenderer) tileBorderMeshRenderer->SetSharedMaterial(*border);
    if (gatheringResourceDetailsContainer)
        gatheringResourceDetailsContainer->SetDetails(owner, std::to_string(gathering.Level));
    if (canvasOrientation) canvasOrientation->SetCanvasOrientation(DetailsCanvasType::Resource);
    setTileCollider(TileType::Resource);
    SetModalView(ModalView(&UIModals::resourceGatherTileDetails));
    ShowMark(resourceTileSpriteRenderer.get(), color, true);
}

void WorldTile::ShowMonster(const MonsterCacheResource& monster) {
    const auto type = static_cast<std::int32_t>(monster.Type);
    // Types 1 to 3 become asset types 21 to 23, which must stay consecutive in this order; any
    // other type leaves the tile as terrain.
    if (type < 1 || type > 3) return;
    AttachModel(static_cast<MapAssetType>(20 + type));
    if (monsterDetailsContainer)
        monsterDetailsContainer->SetMonsterDetails(monster.Name, std::to_string(monster.Level));
    if (canvasOrientation) canvasOrientation->SetCanvasOrientation(DetailsCanvasType::Monster);
    setTileCollider(TileType::Monster);
    SetModalView(ModalView(&UIModals::monsterTileDetails));
    ShowMark(monsterTileSpriteRenderer.get(), &monsterSpriteColor, true);
}

void WorldTile::ShowWonder(const WonderCacheResource& wonder) {
    AttachModel(MapAssetType::Wonder);
    // An absent and an empty king name both count as unoccupied. King "Rex" of "Lions" with
    // acronym "ABC" gives "Rex", a line break and "ABCLions"; an absent alliance name adds
    // nothing.
    const std::string text =
        wonder.KingName && !wonder.KingName->empty()
            ? EscapeSymbols(fmt::format("{}\n{}{}", *wonder.KingName, wonder.AllianceAcronym,
                                        wonder.AllianceName.value_or(std::string())))
            : ScriptLocalization::WonderNotOccupied();
    if (wonderDetailsContainer) wonderDetailsContainer->SetWonderDetails(wonder.CountryCode, text);
    if (canvasOrientation) canvasOrientation->SetCanvasOrientation(DetailsCanvasType::Wonder);
    setTileCollider(TileType::Wonder);
    // The shield is one more attached model, so the next reset returns it together with the
    // wonder.
    if (wonder.Status == WonderCacheResource::WonderStatus::Protected)
        AttachModel(MapAssetType::WonderShield);
    SetModalView(ModalView(&UIModals::wonderBuildingTileDetails));
}

// Brings the tile back to plain terrain but leaves its grid position and its place in the scene
// alone. It runs before new content, before repooling and at the end of the template's building,
// so it has to cope with absent parts.
void WorldTile::Reset() {
    cacheResource.reset();
    localizedName.clear();
    ShowMark(monsterTileSpriteRenderer.get(), nullptr, false);
    ShowMark(resourceTileSpriteRenderer.get(), nullptr, false);
    if (tileBorderMeshRenderer) tileBorderMeshRenderer->SetSharedMaterial(defaultResourceTileMaterial);
    // Repooling a model may reach back into this tile; work on the list taken out first.
    std::vector<engine::Ref<MapAsset>> assets = std::exchange(usedAssets, {});
    for (const auto& asset : assets)
        if (asset) asset->Repool();
    // Parts that are not active in the hierarchy are skipped and keep their old contents until
    // they are filled again.
    const auto resetShown = [](auto& part) {
        if (part && part->gameObject().activeInHierarchy()) part->Reset();
    };
    resetShown(canvasOrientation);
    resetShown(castleDetailsContainer);
    resetShown(monsterDetailsContainer);
    resetShown(resourcePointDetailsContainer);
    resetShown(wonderDetailsContainer);
    resetShown(gatheringResourceDetailsContainer);
    setTileCollider(TileType::Terrain);
    // Overlay and action return to fixed values, so a change made to the button for the old
    // content does not carry over to the next.
    if (modalButton) {
        modalButton->darkOverlay = true;
        modalButton->mAction = UIModalButton::ModalAction::Show;
    }
    // Looked up afresh on each reset. The show methods replace this view, and those that return
    // early leave it in place.
    SetModalView(ModalView(&UIModals::terrainTileDetails));
}

void WorldTile::Repool() {
    // Must come before parking: parking deactivates the tile, and a reset skips the details parts
    // of an inactive one, so their old contents would stay.
    Reset();
    markedForRepool = true;
    // The pool sets this tile up elsewhere next: the selection must not follow it there.
    if (GameManager* hub = GameManager::Instance(); hub && hub->arActiveKingdomTile.get() == this)
        hub->arActiveKingdomTile = nullptr;
    // Without a controller the tile keeps its present parent but is still moved off screen,
    // deactivated and offered to the pool.
    const MapController* controller = MapController::Instance();
    PoolManager::Park(gameObject(), controller ? controller->unusedAssetsContainer.get() : nullptr,
                      MapAssetType::EmptyTile);
}

void WorldTile::AttachModel(MapAssetType kind) {
    PoolManager* pool = PoolManager::Instance();
    MapAsset* model = pool ? pool->GetObjectOfType<MapAsset>(kind) : nullptr;
    // With no pool, no template or no model component, only this model is left out; the caller
    // goes on with the rest of the tile.
    if (!model) return;
    model->Set(gameObject(), {});
    // The list is the one way a reset finds its models: one not listed here would stay with the
    // tile when it is used for other content.
    usedAssets.emplace_back(model);
}

void WorldTile::setTileCollider(TileType kind) {
    if (!boxCollider) return;
    for (const auto& setting : collidersSettings) {
        // The first setting of the kind wins; a later one for the same kind has no effect.
        if (setting.tileType != kind) continue;
        boxCollider->SetCenter(setting.center);
        boxCollider->SetSize(kBaseColliderSize * setting.sizeMultiplier);
        return;
    }
    // A kind without a setting gets the base box at the tile's origin, which also undoes the size
    // left by the content before.
    boxCollider->SetCenter({});
    boxCollider->SetSize(kBaseColliderSize);
}

void WorldTile::SetModalView(GameObject* view) {
    if (modalButton) modalButton->view = view;
}

void WorldTile::HighlightTile(int n) {
    // Zero or a negative count starts no tween and leaves the colours as they are.
    if (n <= 0) return;
    // One pulse takes two loops, to the highlight colour and back, so n = 3 runs six loops and
    // ends on the normal colour. The callback reads the model list at every step: models attached
    // meanwhile are coloured too, and those already returned are left alone.
    engine::Tweens::Value<engine::Color>(*this, sameKingdomNormalColor, sameKingdomHighlightColor,
                                         kHighlightSeconds,
                                         [this](engine::Color color) {
                                             for (const auto& asset : usedAssets)
                                                 if (asset) asset->SetColor(color);
                                         })
        .SetEase(engine::Ease::OutSine)
        .SetLoops(2 * n, engine::LoopType::Yoyo);
}

void WorldTile::OnClick() {
    if (modalButton) modalButton->OnClick();
}

namespace {

template <typename Container>
Container* AddContainer(GameObject& canvas, const char* name) {
    GameObject& object = canvas.AddChild(name);
    // Deactivated before the component is added, so the details start out hidden.
    object.SetActive(false);
    return object.AddComponent<Container>();
}

engine::widgets::Label* AddLabel(GameObject& parent, const char* name) {
    return parent.AddChild(name).AddComponent<engine::widgets::Label>();
}

engine::widgets::Sprite* AddImage(GameObject& parent, const char* name) {
    return parent.AddChild(name).AddComponent<engine::widgets::Sprite>();
}

}  // namespace

// Builds a whole tile under the given parent: components on the root, border and marks as
// children, and one details canvas with a container for each kind of content. Every part a reset
// or show method uses is stored on the tile component.
engine::GameObject* WorldTile::BuildTemplate(engine::GameObject& parent) {
    GameObject& tile = parent.AddChild("ARWorldTile");
    tile.SetTag(std::string(Constants::TAG_KINGDOM_TILE));
    auto* world = tile.AddComponent<WorldTile>();
    world->boxCollider = tile.AddComponent<engine::widgets::BoxCollider>();
    world->modalButton = tile.AddComponent<UIModalButton>();
    // Each entry holds the kind, the box centre and the multiplier of the base size: a castle's
    // box is 1.2 times the base, centred 0.3 up. Terrain has no entry and takes the base box.
    world->collidersSettings = {{TileType::Castle, {0, 0.3f, 0}, 1.2f},
                                {TileType::Resource, {0, 0.15f, 0}, 1},
                                {TileType::Monster, {0, 0.25f, 0}, 1},
                                {TileType::Wonder, {0, 0.5f, 0}, 1.5f}};
    // Needed before the closing reset, which puts this material on the border.
    world->defaultResourceTileMaterial = std::make_shared<engine::Material>("TileBorder");
    world->resourceTileOccupiedByMeMaterial = std::make_shared<engine::Material>("TileBorderMine");
    world->resourceTileOccupiedByAllyMaterial = std::make_shared<engine::Material>("TileBorderAlly");
    world->resourceTileOccupiedByEnemyMaterial =
        std::make_shared<engine::Material>("TileBorderEnemy");
    world->tileBorderMeshRenderer = tile.AddChild("Border").AddComponent<engine::MeshRenderer>();
    world->monsterTileSpriteRenderer =
        tile.AddChild("Monster Mark").AddComponent<engine::SpriteRenderer>();
    world->resourceTileSpriteRenderer =
        tile.AddChild("Resource Mark").AddComponent<engine::SpriteRenderer>();

    GameObject& canvas = tile.AddChild("Details Canvas");
    canvas.SetActive(false);
    auto* orientation = canvas.AddComponent<CanvasOrientation>();
    orientation->canvasGroup = canvas.AddComponent<engine::widgets::Panel>();
    orientation->castleCanvasLocalPosition = {0, 1.1f, 0};
    orientation->resourceCanvasLocalPosition = {0, 0.6f, 0};
    orientation->monsterCanvasLocalPosition = {0, 0.9f, 0};
    orientation->wonderCanvasLocalPosition = {0, 1.6f, 0};
    world->canvasOrientation = orientation;

    auto* castle = AddContainer<CastleDetailsContainer>(canvas, "Castle Details");
    castle->flagImage = AddImage(castle->gameObject(), "Flag");
    castle->playerName = AddLabel(castle->gameObject(), "Name");
    castle->playerLevel = AddLabel(castle->gameObject(), "Level");
    world->castleDetailsContainer = castle;
    auto* point = AddContainer<ResourcePointDetailsContainer>(canvas, "Resource Details");
    point->level = AddLabel(point->gameObject(), "Level");
    world->resourcePointDetailsContainer = point;
    auto* monster = AddContainer<MonsterDetailsContainer>(canvas, "Monster Details");
    monster->monsterName = AddLabel(monster->gameObject(), "Name");
    monster->level = AddLabel(monster->gameObject(), "Level");
    world->monsterDetailsContainer = monster;
    auto* wonder = AddContainer<WonderDetailsContainer>(canvas, "Wonder Details");
    wonder->flagImage = AddImage(wonder->gameObject(), "Flag");
    wonder->details = AddLabel(wonder->gameObject(), "Details");
    world->wonderDetailsContainer = wonder;
    // Shown with the resource canvas; only its contents change.
    GameObject& gatheringObject = canvas.AddChild("Gathering Details");
    auto* gathering = gatheringObject.AddComponent<GatheringResourceDetailsContainer>();
    gathering->gatherIndicator = AddImage(gatheringObject, "Indicator");
    gathering->level = AddLabel(gatheringObject, "Level");
    world->gatheringResourceDetailsContainer = gathering;
    // Comes last, once the parts are wired: it sets the default border, hides both marks and gives
    // the tile the terrain collider and modal view. The details parts are skipped, as their canvas
    // is inactive.
    world->Reset();
    return &tile;
}

}  // namespace zolt::AR
