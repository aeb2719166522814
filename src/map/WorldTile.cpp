/*
 * Builds the widget tree of a map tile and redraws a tile as terrain or from a map record. The
 * setters draw the ground through KingdomGridHandler::SetTile, add the labels, flags and effects
 * of their kind, and keep the record in cacheResource. A setter given a null record returns at
 * once and leaves the tile as it was. The remaining methods tint the tile, blink it, or pulse the
 * landmark area over it.
 */
#include "map/WorldTile.h"

#include "data/Constants.h"

#include "alliance/WonderTitleKind.h"
#include "core/Game.h"
#include "core/User.h"
#include "data/Constants.h"
#include "engine/Random.h"
#include "engine/Tween.h"
#include "engine/widgets/Markup.h"
#include "map/CastleCacheResource.h"
#include "map/CellSubscriptionManager.h"
#include "map/GatherPointCacheResource.h"
#include "map/GatheringCacheResource.h"
#include "map/KingdomGridHandler.h"
#include "map/KingdomsHandler.h"
#include "map/MonsterCacheResource.h"
#include "map/MonsterFortCacheResource.h"
#include "map/WonderCacheResource.h"
#include "quests/KvKGameEvent.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModalButton.h"

#include <string>

namespace zolt {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::widgets::EscapeSymbols;
using Type = KingdomTileResource::TileSpriteType;

namespace {

// Name colours of castles: green for the player's own, cyan for the player's alliance, pale red
// for outlanders.
constexpr Color kOwnColor{0, 1, 0, 1};
constexpr Color kAllianceColor{0, 1, 1, 1};
constexpr Color kOutlanderColor{1, 0.5411765f, 0.5411765f, 1};

// The record of a terrain tile: its position and cell, nothing else. A tile moves its own one
// while no one else holds it, so redrawing terrain allocates nothing.
class PlaceholderRecord final : public MapCacheResource {
public:
    PlaceholderRecord(Vector2 position, Vector2 cell) : MapCacheResource(position, cell) {}
    // Changes the record in place, so whoever shares it would see the new position too;
    // SetTerrainTile checks for that before calling.
    void Move(Vector2 position, Vector2 cell) {
        m_GridPosition = position;
        m_Cell = cell;
    }
};

template <typename W>
W& Part(GameObject& parent, std::string name, int width, int height, bool active = true) {
    GameObject& object = parent.AddChild(std::move(name));
    auto* widget = object.AddComponent<W>();
    widget->SetDimensions(width, height);
    if (!active) object.SetActive(false);
    return *widget;
}

// Note the opposite default to Part: a holder starts hidden unless told otherwise, a part starts
// visible.
GameObject& Holder(GameObject& parent, std::string name, bool active = false) {
    GameObject& object = parent.AddChild(std::move(name));
    if (!active) object.SetActive(false);
    return object;
}

const User* Player() {
    return Game::Instance().User.get();
}

}  // namespace

// ===== The template

GameObject* WorldTile::BuildTemplate(GameObject& parent) {
    GameObject& object = parent.AddChild("worldTile");
    object.SetTag(std::string(Constants::TAG_KINGDOM_TILE));
    auto* tile = object.AddComponent<WorldTile>();
    auto* bounds = object.AddComponent<engine::widgets::Widget>();
    // The same 384 by 192 is used for the ground sprite, the touch collider and the landmark area
    // below; they cover one another only while the numbers agree.
    bounds->SetDimensions(384, 192);
    tile->widget = bounds;
    object.AddComponent<UIModalButton>();

    tile->sprite = &Part<engine::widgets::Sprite>(object, "Sprite", 384, 192);
    GameObject& ground = tile->sprite->gameObject();
    GameObject& collider = object.AddChild("Collider");
    auto* box = collider.AddComponent<engine::widgets::BoxCollider>();
    box->SetSize({384, 192, 0});
    // Off in the template, so the collider takes no touches until it is enabled.
    box->SetEnabled(false);
    tile->touchCollider = box;

    tile->descriptiveLabelDisplayBackground =
        &Part<engine::widgets::Sprite>(object, "Name Background", 220, 34, false);
    tile->descriptiveLabelDisplay =
        &Part<engine::widgets::Label>(object, "Name Label", 220, 30, false);
    tile->levelLabelDisplayBackground =
        &Part<engine::widgets::Sprite>(object, "Level Background", 40, 40, false);
    tile->levelLabelDisplay = &Part<engine::widgets::Label>(object, "Level Label", 40, 30, false);
    tile->gatherSprite = &Part<engine::widgets::Sprite>(object, "Gathering", 60, 60, false);
    tile->shieldSprite = &Part<engine::widgets::Sprite>(object, "Shield", 300, 200, false);
    tile->shieldSprite->SetSpriteName("map_shield");
    tile->countryFlag = &Part<engine::widgets::Sprite>(object, "Country Flag", 40, 28, false);
    tile->playerSideFlag = &Part<engine::widgets::Sprite>(object, "Side Flag", 40, 28, false);
    tile->wonderTitleSprite = &Part<engine::widgets::Sprite>(object, "Title", 60, 60, false);

    // Hidden as a whole: the figure and the two labels are active in themselves and appear with
    // this holder, while each effect under "FX" has to be switched on separately.
    GameObject& monster = Holder(object, "Monster");
    GameObject& figure = monster.AddChild("Figure");
    tile->monsterRenderer = figure.AddComponent<engine::SpriteRenderer>();
    tile->monsterAnimator = figure.AddComponent<engine::Animator>();
    tile->monsterNameLabel = &Part<engine::widgets::Label>(monster, "Monster Name", 200, 30);
    tile->monsterLevelLabel = &Part<engine::widgets::Label>(monster, "Monster Level", 40, 30);
    GameObject& fx = monster.AddChild("FX");
    tile->fxHolder = &fx;
    tile->ogreFx = &Holder(fx, "Ogre FX");
    tile->wraithFX = &Holder(fx, "Wraith FX");
    tile->dragonFx = &Holder(fx, "Dragon FX");
    tile->halloweenFx = &Holder(fx, "Halloween FX");
    tile->christmasFx = &Holder(fx, "Christmas FX");

    auto& overlay = Part<engine::widgets::Sprite>(object, "Landmark Area", 384, 192, false);
    overlay.SetSpriteName("map_landmark_area");
    tile->landmarkFXOverlay = &overlay;
    auto* pulse = overlay.gameObject().AddComponent<engine::TweenAlpha>(overlay);
    pulse->from = 0;
    pulse->to = 1;
    pulse->style = engine::TweenStyle::PingPong;
    // The pulse waits disabled until HighlightLandmarkInfluence starts it.
    pulse->SetEnabled(false);
    tile->landmarkFXOverlayTween = pulse;
    // Two levels have to be on for a landmark effect to show: this holder and the one landmark's
    // own object.
    GameObject& landmarks = Holder(object, "Landmark FX");
    tile->landmarkFX = &landmarks;
    tile->sherwoodForestFX = &Holder(landmarks, "Sherwood Forest FX");
    tile->camelotFX = &Holder(landmarks, "Camelot FX");
    tile->excaliburFX = &Holder(landmarks, "Excalibur FX");
    tile->stonehengeFX = &Holder(landmarks, "Stonehenge FX");

    GameObject& wonder = Holder(object, "Wonder");
    tile->wonderSprite = &Part<engine::widgets::Sprite>(wonder, "Wonder Sprite", 800, 600);
    tile->highlightSprite = &Part<engine::widgets::Sprite>(wonder, "Wonder Highlight", 800, 600);
    tile->wonderShieldSprite =
        &Part<engine::widgets::Sprite>(wonder, "Wonder Shield", 900, 700, false);
    // The flag sprite is active but its holder is hidden, so showing wonderCountryFlag means
    // activating the holder, not the sprite alone.
    GameObject& flag = Holder(wonder, "Wonder Flag");
    tile->wonderCountryFlag = &Part<engine::widgets::Sprite>(flag, "Flag", 40, 28);
    (void)ground;
    return &object;
}

// ===== Setters

void WorldTile::SetTerrainTile(Vector2 position, TileSpriteType type) {
    // The tile may have shown a wonder or a landmark before, so those effects are switched off
    // before the terrain is drawn.
    SetWonderFXOff();
    SetLandmarkFXOff();
    KingdomGridHandler::SetTile(position, *this, type, false);
    const Vector2 cell = CellSubscriptionManager::GridToCell(position);
    auto* own = dynamic_cast<PlaceholderRecord*>(cacheResource.get());
    // A count of 1 means that only this tile holds the record. Any other holder would find its
    // record suddenly at another position, so in that case, or when the old record is not a
    // placeholder, a new one is made.
    if (own && cacheResource.use_count() == 1)
        own->Move(position, cell);
    else
        cacheResource = std::make_shared<PlaceholderRecord>(position, cell);
    // Terrain has no country or side; this clears the flags that a castle drawn here earlier has
    // left.
    SetCountryFlag({}, false);
    SetPlayerSideFlag(0, false);
}

void WorldTile::SetCastleResource(const std::shared_ptr<CastleCacheResource>& record) {
    if (!record) return;
    const CastleCacheResource& castle = *record;
    const std::int32_t level = castle.Level;
    // Each step covers five levels up to 19, then 20 stands alone: level 4 gives Castle1, 5 gives
    // Castle2, 19 gives Castle4, 20 gives Castle5, and 21 or more Castle6.
    const Type type = level < 5    ? Type::Castle1
                      : level < 10 ? Type::Castle2
                      : level < 15 ? Type::Castle3
                      : level < 20 ? Type::Castle4
                      : level == 20 ? Type::Castle5
                                    : Type::Castle6;
    const Vector2 position = castle.GridPosition();
    // A castle's stated kingdom of origin comes first, so a castle standing in a foreign kingdom
    // is still judged by where it is from; 0 means none is stated, and the kingdom under the tile
    // is used.
    const std::int32_t kingdom = castle.FromKingdomId != 0
                                     ? castle.FromKingdomId
                                     : KingdomsHandler::GetRealKingdomId(position);
    const User* user = Player();
    // Ownership is decided by name, so a player who has no name yet owns no castle here.
    const bool own = user && user->Name() && castle.OwnerName() == *user->Name();
    const bool outlander = KvKGameEvent::IsOutlander(kingdom);
    std::string name = castle.AllianceAcronym + castle.OwnerName();
    // The suffix carries the display number, not the real id used for the test: a kingdom
    // displayed as 12 adds " #[12]".
    if (KvKGameEvent::IsInvolvedInKvK(kingdom))
        name += " #[" + std::to_string(KingdomsHandler::GetDisplayKingdomId(kingdom)) + "]";

    // The player's own castle is not drawn as an outlander's, even when its kingdom counts as one.
    KingdomGridHandler::SetTile(position, *this, type, outlander && !own);
    // Escaped after the parts are joined, so markup typed into a name is shown as text and cannot
    // style the label.
    SetDescriptiveLabel(true, EscapeSymbols(name));
    SetCountryFlag(castle.CountryCode, true);
    SetPlayerSideFlag(static_cast<std::int32_t>(castle.PlayerSide), true);
    SetLevelLabel(true, std::to_string(level));
    SetShield(castle.HasShield);
    SetFire(castle.HasFire);
    SetSmoke(castle.HasSmoke);
    std::optional<std::string> title;
    // Only the first title is shown, and a kind without a known name gives no title. The text is
    // kept in a local string because SetWonderTitle receives just a view of it.
    if (!castle.TitleIds.empty())
        if (const auto kind = WonderTitleKindName(castle.TitleIds.front().second))
            title = "the" + std::string(*kind);
    SetWonderTitle(title ? std::optional<std::string_view>(*title) : std::nullopt);
    // The first match wins: the player's own castle is green although it is also in the alliance,
    // and an ally from an outlander kingdom is cyan. Alliance 0 means none, so two players without
    // an alliance do not count as allies.
    if (own)
        SetDescriptiveLabelColor(kOwnColor);
    else if (user && user->AllianceId() != 0 && castle.AllianceID == user->AllianceId())
        SetDescriptiveLabelColor(kAllianceColor);
    else if (outlander)
        SetDescriptiveLabelColor(kOutlanderColor);
    cacheResource = record;
}

// Numbers outside 1 to 6 give None.
KingdomTileResource::TileSpriteType WorldTile::ResourceSpriteType(std::int32_t resourceType) {
    switch (resourceType) {
        case 1:
            return Type::Stone;
        case 2:
            return Type::Wood;
        case 3:
            return Type::Iron;
        case 4:
            return Type::Food;
        case 5:
            return Type::Silver;
        case 6:
            return Type::GoldKvK;
        default:
            return Type::None;
    }
}

void WorldTile::SetGatherPointResource(const std::shared_ptr<GatherPointCacheResource>& record) {
    if (!record) return;
    KingdomGridHandler::SetTile(
        record->GridPosition(), *this,
        ResourceSpriteType(static_cast<std::int32_t>(record->MapResourceType())), false);
    SetLevelLabel(true, std::to_string(record->Level));
    cacheResource = record;
}

// Draws the same ground and level as SetGatherPointResource, then adds the indicator that tells
// whose troops are gathering.
void WorldTile::SetGatheringResource(const std::shared_ptr<GatheringCacheResource>& record) {
    if (!record) return;
    KingdomGridHandler::SetTile(
        record->GridPosition(), *this,
        ResourceSpriteType(static_cast<std::int32_t>(record->MapResourceType())), false);
    SetLevelLabel(true, std::to_string(record->Level));
    const User* user = Player();
    const bool own = user && record->OwnerID() == user->Id();
    // For the player's own march both flags can be true, since the player belongs to the alliance
    // as well; the indicator gets them separately.
    const bool alliance =
        user && user->AllianceId() != 0 && record->UserAllianceId() == user->AllianceId();
    SetGatherIndicator(true, alliance, own);
    cacheResource = record;
}

void WorldTile::SetMonsterResource(const std::shared_ptr<MonsterCacheResource>& record) {
    if (!record) return;
    KingdomGridHandler::SetTile(record->GridPosition(), *this, Type::Monster, false);
    SetMonster(true, record->Type, record->Name, record->Level);
    _level = record->Level;
    cacheResource = record;
}

void WorldTile::SetMonsterFortResource(const std::shared_ptr<MonsterFortCacheResource>& record) {
    if (!record) return;
    // The sprite table reads the fort's sprite from the tile's record.
    cacheResource = record;
    KingdomGridHandler::SetTile(record->GridPosition(), *this, Type::Fort, false);
    SetFort(true, record->Name, record->Level);
    _level = record->Level;
}

void WorldTile::SetWonderResource(const std::shared_ptr<WonderCacheResource>& record) {
    if (!record) return;
    const WonderCacheResource& wonder = *record;
    KingdomGridHandler::SetTile(wonder.GridPosition(), *this, Type::Wonder1, false);
    SetWonderShield(wonder.Status == WonderCacheResource::WonderStatus::Protected);
    // An empty king name counts as no king. Otherwise the king stands on the first line and the
    // alliance on the second, escaped together as one text.
    if (wonder.KingName && !wonder.KingName->empty())
        SetDescriptiveLabel(true, EscapeSymbols(*wonder.KingName + "\n" + wonder.AllianceAcronym +
                                                wonder.AllianceName.value_or(std::string())));
    else
        SetDescriptiveLabel(true, ScriptLocalization::Translate("WonderNotOccupied"));
    SetWonderFlag(wonder.AllianceCountryCode);
    cacheResource = record;
}

// ===== Tint, highlight and the landmark area

void WorldTile::SetupAsInactiveKingdom(bool inactive) {
    // White is the neutral tint, so passing false undoes an earlier one.
    TintTile(inactive ? otherKingdomTintColor : Color::White());
}

void WorldTile::TintTile(Color color) {
    // The comparison avoids setting a colour that the sprite already has.
    if (sprite && sprite->color() != color) sprite->SetColor(color);
}

void WorldTile::HighlightTile(int nrOfTimes) {
    // The running blink is completed before the colours are read below. Read in the middle of a
    // blink, a half-highlighted colour would be taken as the start and stay on the tile. The id is
    // one constant, so a new highlight also finishes a blink begun on another tile.
    engine::Tweens::Complete(kHighlightTweenId);
    engine::Sequence blink = engine::Tweens::NewSequence();
    blink.SetId(std::string(kHighlightTweenId));
    if (_tileType == TileType::Wonder) {
        if (!highlightSprite) return;
        const float alpha = highlightSprite->alpha();
        // Each round fades to half alpha and back to the alpha read above, 0.3 s each way, so 3
        // rounds take 1.8 s; with 0 nothing is added.
        for (int i = 0; i < nrOfTimes; ++i) {
            blink.Append(engine::Tweens::AlphaTo(*highlightSprite, 0.5f, 0.3f));
            blink.Append(engine::Tweens::AlphaTo(*highlightSprite, alpha, 0.3f));
        }
    } else {
        if (!sprite) return;
        const Color start = sprite->color();
        // Every round ends on the starting colour, so a tile tinted as another kingdom's returns
        // to its tint rather than to white.
        for (int i = 0; i < nrOfTimes; ++i) {
            blink.Append(engine::Tweens::ColorTo(*sprite, highlightColor, 0.3f));
            blink.Append(engine::Tweens::ColorTo(*sprite, start, 0.3f));
        }
    }
}

void WorldTile::HighlightLandmarkInfluence(TileSpriteType type,
                                           std::optional<std::uint32_t> id) {
    // None is the call that ends the effect: it hides the overlay and forgets the area.
    if (type == Type::None) {
        if (landmarkFXOverlay && landmarkFXOverlay->gameObject().activeSelf())
            landmarkFXOverlay->gameObject().SetActive(false);
        LandmarkAreaID.reset();
        return;
    }
    // The landmark's own tiles get no overlay and keep their present state. The range test relies
    // on the four landmark values being consecutive.
    if (type >= Type::Landmark1 && type <= Type::Landmark4) return;
    // Stored before the overlay is checked, so the tile knows its area even without one.
    LandmarkAreaID = id;
    if (!landmarkFXOverlay) return;
    // The pulse starts after a random delay; at zero alpha the overlay stays invisible until then
    // instead of showing whatever alpha the last pulse left.
    landmarkFXOverlay->SetAlpha(0);
    if (landmarkFXOverlayTween) {
        // Neighbouring tiles pulse out of step.
        landmarkFXOverlayTween->delay = engine::Random::Range(0.1f, 0.9f);
        landmarkFXOverlayTween->SetEnabled(true);
    }
    if (!landmarkFXOverlay->gameObject().activeSelf()) landmarkFXOverlay->gameObject().SetActive(true);
}

}  // namespace zolt
