// `KingdomTileResource`: what one tile of the 2D map shows and how: the ground sprite (terrain,
// castle, resource, monster ground, fort, landmark, forest or wonder ground) from the sprite
// table, the name of what it shows, the tile window its tap opens, and the parts that only some
// contents switch on (name and level labels, flags, shields, fire and smoke, the monster figure
// with its effects, the wonder building, the landmark effects and the landmark-area overlay).
// The base of `WorldTile`, which draws map records with these parts.
//
// The parts are objects of the tile's template (`WorldTile::BuildTemplate`); a missing part is
// skipped. Shields, flags, labels and effects change their objects only when the state differs,
// fire and smoke are made from their templates on first use and afterwards only shown or hidden,
// and the ground sprite is reused for every kind, so a redraw of a tile makes no objects.
// Main thread only.
#pragma once

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tweener.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "map/MonsterCacheResource.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zolt {

class MapCacheResource;

class KingdomTileResource : public engine::Component {
public:
    enum class TileSpriteType : std::int32_t {
        None = 0,
        Grass1 = 1,
        Grass2 = 2,
        Grass3 = 3,
        Forest1 = 4,
        Forest2 = 5,
        Hills1 = 6,
        Hills2 = 7,
        Swamp1 = 8,
        Mountain1 = 9,
        Mountain2 = 10,
        Castle1 = 11,
        Castle2 = 12,
        Castle3 = 13,
        Castle4 = 14,
        Castle5 = 15,
        Castle6 = 16,
        Stone = 17,
        Wood = 18,
        Iron = 19,
        Food = 20,
        Silver = 21,
        Monster = 22,
        Landmark1 = 23,
        Landmark2 = 24,
        Landmark3 = 25,
        Landmark4 = 26,
        WarZoneForest1 = 27,
        WarZoneForest2 = 28,
        WarZoneForest3 = 29,
        WonderMargin = 30,
        Wonder1 = 31,
        GoldKvK = 32,
        Castle7 = 33,
        Arena = 34,
        Fort = 35,
        SuperWonder = 40,
        Castle8 = 41,
    };
    // The kind of tile, which decides the window a tap opens.
    enum class TileType : std::int32_t {
        None = 0,
        Terrain = 1,
        Resource = 2,
        Castle = 3,
        Monster = 4,
        Landmark = 5,
        Wonder = 6,
        WonderForest = 7,
    };

    std::optional<std::uint32_t> LandmarkAreaID;
    TileSpriteType _tileSpriteType = TileSpriteType::None;
    std::string _spriteName;
    engine::Ref<engine::widgets::Sprite> sprite;
    std::shared_ptr<const engine::widgets::Atlas> Atlas;
    TileType _tileType = TileType::None;
    bool isClickable = true;
    std::string localizedName;
    engine::Ref<engine::widgets::BoxCollider> touchCollider;
    engine::Ref<engine::widgets::Label> descriptiveLabelDisplay;
    engine::Ref<engine::widgets::Sprite> descriptiveLabelDisplayBackground;
    engine::Ref<engine::widgets::Label> levelLabelDisplay;
    engine::Ref<engine::widgets::Sprite> levelLabelDisplayBackground;
    engine::Ref<engine::widgets::Sprite> gatherSprite;
    engine::Ref<engine::widgets::Sprite> shieldSprite;
    engine::Ref<engine::GameObject> fireObject;
    engine::Ref<engine::GameObject> smokeObject;
    engine::Ref<engine::SpriteRenderer> monsterRenderer;
    engine::Ref<engine::Animator> monsterAnimator;
    engine::Ref<engine::widgets::Label> monsterNameLabel;
    engine::Ref<engine::widgets::Label> monsterLevelLabel;
    engine::Ref<engine::GameObject> fxHolder;
    engine::Ref<engine::GameObject> ogreFx, wraithFX, dragonFx, halloweenFx, christmasFx;
    engine::Ref<engine::TweenAlpha> landmarkFXOverlayTween;
    engine::Ref<engine::widgets::Sprite> landmarkFXOverlay;
    engine::Ref<engine::GameObject> landmarkFX;
    engine::Ref<engine::GameObject> stonehengeFX, sherwoodForestFX, excaliburFX, camelotFX;
    engine::Ref<engine::widgets::Sprite> wonderSprite;
    engine::Ref<engine::widgets::Sprite> highlightSprite;
    engine::Ref<engine::widgets::Sprite> wonderTitleSprite;
    engine::Ref<engine::widgets::Sprite> wonderShieldSprite;
    engine::Ref<engine::widgets::Sprite> wonderCountryFlag;
    engine::Ref<engine::widgets::Sprite> countryFlag;
    engine::Ref<engine::widgets::Sprite> playerSideFlag;
    engine::Vector3 smokePosition{0, 26, -70};
    engine::Vector3 smokeRotation{0, 180, 0};
    engine::Vector3 firePosition{0, -20, -70};
    engine::Vector3 fireRotation{-89, 0, 0};

    // The fire and smoke effects every tile makes on first use (the scene's `worldTileFire` and
    // `worldTileSmoke`); empty: none is made.
    static inline engine::ObjectTemplate fireTemplate;
    static inline engine::ObjectTemplate smokeTemplate;

    // The sprite table: clickable again, the kingdom-map atlas, then the type's ground sprite,
    // name and tile type, at `depth`; `record` gives a fort its sprite and atlas.
    void SetDisplayData(TileSpriteType type, int depth, bool outlander,
                        const MapCacheResource* record);

    // Labels (the text as given: callers escape what players wrote).
    void SetDescriptiveLabel(bool on, std::string_view text);
    void SetDescriptiveLabelColor(engine::Color color);
    void SetLevelLabel(bool on, std::string_view text);
    void SetGatherIndicator(bool on, bool alliance, bool own);
    void SetShield(bool on);
    void SetWonderShield(bool on);
    void SetFire(bool on);
    void SetSmoke(bool on);
    void SetCountryFlag(std::string_view code, bool visible);
    void SetWonderFlag(std::string_view code);
    void SetPlayerSideFlag(std::int32_t side, bool visible);
    // The title badge: shown exactly when a sprite is given.
    void SetWonderTitle(std::optional<std::string_view> sprite);

    void SetMonster(bool on, MonsterCacheResource::MonsterType kind, std::string_view name,
                    std::int32_t level);
    void SetFort(bool on, std::string_view name, std::int32_t level);

    void SetWonderSpriteAndFX(TileSpriteType type);
    void SetWonderFXOff();
    void SetLandmarkFX(TileSpriteType type);
    void SetLandmarkFXOff();

    void SetBoxColliderState(bool on);

    const std::string& GetTileDisplayLocalizedNameString() const { return localizedName; }
    TileSpriteType GetTileSpriteType() const { return _tileSpriteType; }
    const std::string& GetSpriteName() const { return _spriteName; }
    bool IsTerrain() const { return _tileType == TileType::Terrain; }
    bool IsResource() const { return _tileType == TileType::Resource; }
    bool IsKingdom() const { return _tileType == TileType::Castle; }
    bool IsMonster() const { return _tileType == TileType::Monster; }
    bool IsLandmark() const { return _tileType == TileType::Landmark; }
    bool IsWonder() const { return _tileType == TileType::Wonder; }
    bool IsWonderForest() const { return _tileType == TileType::WonderForest; }

private:
    void SetEffect(engine::Ref<engine::GameObject>& effect, const engine::ObjectTemplate& make,
                   engine::Vector3 position, engine::Vector3 rotation, bool on);
};

}  // namespace zolt
