/*
 * Turns a tile type into a ground sprite, name, kind and clickability, and switches the optional
 * parts of a tile object that is reused for changing contents. SetDisplayData looks the type up in
 * a static table and applies the row; the other setters then work on their own parts. What one
 * call switches on stays on until a call switches it off, so a tile that changes content needs the
 * matching "off" calls too. Two pieces of state are shared: isClickable, written by SetDisplayData
 * and read by SetBoxColliderState, and the monster holder, which SetMonster and SetFort both show
 * and hide.
 */
#include "map/KingdomTileResource.h"

#include "core/GameManager.h"
#include "data/SpecialEventHooks.h"
#include "data/TextureHandler.h"
#include "engine/LocalizationManager.h"
#include "engine/ObjectPool.h"
#include "map/FortDetails.h"
#include "map/Landmark.h"
#include "map/MapCacheResource.h"
#include "map/MonsterFortCacheResource.h"
#include "ui/ArabicHelper.h"
#include "ui/ScriptLocalization.h"

#include <array>
#include <map>
#include <string>

namespace zolt {

using engine::GameObject;
using engine::Ref;
using Type = KingdomTileResource::TileSpriteType;
using TileKind = KingdomTileResource::TileType;

namespace {

constexpr int kLabelDepth = 100000001;
constexpr int kLevelLabelDepth = 10000001;
// Both kinds of label put their background at this depth, one below the level label and far below
// the descriptive label, so a text never shares a depth with its own background.
constexpr int kLabelBackgroundDepth = 10000000;

// The tile names by term, translated once per language: a redraw of a tile allocates nothing.
const std::string& TileName(std::string_view term) {
    // The cache holds one language at a time and is keyed by term. The transparent comparator lets
    // a string_view be looked up without building a string.
    static std::string language;
    static std::map<std::string, std::string, std::less<>> texts;
    const std::string& current = engine::LocalizationManager::Instance().CurrentLanguage();
    // A language change drops every cached text, which also ends the life of references returned
    // earlier. Callers should copy the result, as SetDisplayData does, and not keep the reference.
    if (current != language) {
        language = current;
        texts.clear();
    }
    auto found = texts.find(term);
    if (found == texts.end())
        found = texts.emplace(std::string(term), ScriptLocalization::Translate(term)).first;
    return found->second;
}

// Takes any component reference and switches the object that carries it. The overload below takes
// object references directly. Both do nothing for a missing part, and call SetActive only when the
// object's own flag differs from the wanted one.
template <typename Part>
void Show(const Ref<Part>& part, bool on) {
    if (!part) return;
    GameObject& object = part->gameObject();
    if (object.activeSelf() != on) object.SetActive(on);
}

void Show(const Ref<GameObject>& object, bool on) {
    if (object && object->activeSelf() != on) object->SetActive(on);
}

// Hides the direct children only; the holder keeps its own state. Callers use it to clear earlier
// effects before they show the one that applies now.
void HideChildren(const Ref<GameObject>& holder) {
    if (!holder) return;
    for (std::size_t i = 0; i < holder->childCount(); ++i) {
        GameObject* child = holder->GetChild(i);
        if (child->activeSelf()) child->SetActive(false);
    }
}

void FixRightToLeft(engine::widgets::Label& label) {
    auto* helper = label.GetComponent<ArabicHelper>();
    // The helper is added on the first call and found again on later ones, so repeated redraws do
    // not stack components on the label.
    if (!helper) helper = label.gameObject().AddComponent<ArabicHelper>();
    if (helper) helper->shouldFixRTL = true;
}

// Shared by the descriptive and level labels. Switching off leaves text and depth as they were and
// only hides the two objects; switching on compares the text first, so an unchanged label is not
// set again.
void SetLabel(const Ref<engine::widgets::Label>& label,
              const Ref<engine::widgets::Sprite>& background, bool on, std::string_view text,
              int depth) {
    if (on && label) {
        // The right-to-left flag is set before the text, so the helper is already in place when
        // new text arrives.
        FixRightToLeft(*label);
        if (label->text() != text) label->SetText(std::string(text));
        label->SetDepth(depth);
        if (background) background->SetDepth(kLabelBackgroundDepth);
    }
    Show(label, on);
    Show(background, on);
}

struct TableRow {
    std::string_view sprite;
    std::string_view term;
    TileKind kind;
};

// Rows of the sprite table by sprite type, for the types with a fixed ground sprite.
const TableRow* Row(Type type) {
    // Built once on first use and indexed by the enumerator's value. The size of 42 fits the
    // highest enumerator, Castle8 = 41; an enumerator with a higher value needs a larger array,
    // because the setter below does not check its index. The views point at string literals, so
    // they stay valid for the whole run.
    static const std::array<TableRow, 42> rows = [] {
        std::array<TableRow, 42> r{};
        auto set = [&r](Type t, std::string_view sprite, std::string_view term, TileKind kind) {
            r[static_cast<std::size_t>(t)] = {sprite, term, kind};
        };
        set(Type::Grass1, "map_grass_001", "WorldMapTileGrass", TileKind::Terrain);
        set(Type::Grass2, "map_grass_002", "WorldMapTileGrass", TileKind::Terrain);
        set(Type::Grass3, "map_grass_003", "WorldMapTileGrass", TileKind::Terrain);
        set(Type::Forest1, "map_forest_001", "WorldMapTileForest", TileKind::Terrain);
        set(Type::Forest2, "map_forest_002", "WorldMapTileForest", TileKind::Terrain);
        set(Type::Hills1, "map_hills_001", "WorldMapTileHills", TileKind::Terrain);
        set(Type::Hills2, "map_hills_002", "WorldMapTileHills", TileKind::Terrain);
        set(Type::Swamp1, "map_swamp_001", "WorldMapTileSwamp", TileKind::Terrain);
        set(Type::Mountain1, "map_mountain_001", "WorldMapTileMountain", TileKind::Terrain);
        set(Type::Mountain2, "map_mountain_002", "WorldMapTileMountain", TileKind::Terrain);
        set(Type::Castle1, "map_castle_001", "Kingdom", TileKind::Castle);
        set(Type::Castle2, "map_castle_002", "Kingdom", TileKind::Castle);
        set(Type::Castle3, "map_castle_003", "Kingdom", TileKind::Castle);
        set(Type::Castle4, "map_castle_004", "Kingdom", TileKind::Castle);
        set(Type::Castle5, "map_castle_005", "Kingdom", TileKind::Castle);
        set(Type::Castle6, "map_castle_006", "Kingdom", TileKind::Castle);
        set(Type::Castle7, "map_castle_006", "Kingdom", TileKind::Castle);
        set(Type::Stone, "map_quarry", "StoneResource", TileKind::Resource);
        set(Type::Wood, "map_lumber_camp", "WoodResource", TileKind::Resource);
        set(Type::Iron, "map_iron_mine", "IronResource", TileKind::Resource);
        set(Type::Food, "map_farm", "FoodResource", TileKind::Resource);
        set(Type::Silver, "map_silver_mine", "SilverResource", TileKind::Resource);
        set(Type::GoldKvK, "map_goldKVK", "GoldMineBuildingName", TileKind::Resource);
        set(Type::Monster, "map_grass_001", "WorldMapTileMonster", TileKind::Monster);
        set(Type::Fort, "", "WorldMapTileMonster", TileKind::Monster);
        set(Type::Landmark1, "map_landmark_1", "", TileKind::Landmark);
        set(Type::Landmark2, "map_landmark_2", "", TileKind::Landmark);
        set(Type::Landmark3, "map_landmark_3", "", TileKind::Landmark);
        set(Type::Landmark4, "map_landmark_4", "", TileKind::Landmark);
        set(Type::WarZoneForest1, "map_wonderforest_001", "WorldMapTileGrass",
            TileKind::WonderForest);
        set(Type::WarZoneForest2, "map_wonderforest_002", "WorldMapTileGrass",
            TileKind::WonderForest);
        set(Type::WarZoneForest3, "map_wonderforest_003", "WorldMapTileGrass",
            TileKind::WonderForest);
        set(Type::WonderMargin, "map_grass_001", "WorldMapTileGrass", TileKind::Terrain);
        set(Type::Wonder1, "", "WorldMapTileGrass", TileKind::Wonder);
        return r;
    }();
    const auto index = static_cast<std::size_t>(type);
    // Slots never filled keep kind None and count as having no row, for example Arena (34) or the
    // gap at 36 to 39. A negative type becomes a huge index in the cast and is caught by the size
    // test.
    if (index >= rows.size() || rows[index].kind == TileKind::None) return nullptr;
    return &rows[index];
}

bool IsCastle(Type type) {
    // Castle7 is 33, apart from the run Castle1 to Castle6 (11 to 16), so it needs its own test.
    return (type >= Type::Castle1 && type <= Type::Castle6) || type == Type::Castle7;
}

bool IsLandmarkType(Type type) {
    return type >= Type::Landmark1 && type <= Type::Landmark4;
}

}  // namespace

// ===== Sprite table

void KingdomTileResource::SetDisplayData(TileSpriteType type, int depth, bool outlander,
                                         const MapCacheResource* record) {
    // Reset first because the tile is reused: a tile that was a wonder margin becomes clickable
    // again unless its new type is also a margin.
    isClickable = true;
    const TextureHandler* textures = TextureHandler::Instance();
    Atlas = textures ? textures->kingdomMapAtlas.Reference : nullptr;
    // A type without a row keeps the kind, names and sprite name of the previous content; the
    // atlas, the depth and the stored sprite type are still updated below.
    if (const TableRow* row = Row(type)) {
        _tileType = row->kind;
        if (type == Type::Fort) {
            // A fort has no fixed sprite: its name comes from the record, or is empty when there
            // is no record. The cast gives null for a record of another class, which then stays on
            // the standard atlas; only a SuperWonder fort switches to the second one.
            const auto* fort = dynamic_cast<const MonsterFortCacheResource*>(record);
            _spriteName = record ? record->GetSpriteName() : std::string();
            if (fort && fort->Type == FortDetails::Type::SuperWonder && textures)
                Atlas = textures->kingdomMapAtlas2.Reference;
        } else if (type != Type::Wonder1) {
            // Wonder1 skips this branch and leaves _spriteName alone, since its building is drawn
            // by SetWonderSpriteAndFX on a separate sprite. For an outlander castle the suffix
            // joins the table name: Castle3 gives "map_castle_003KVK".
            _spriteName.assign(row->sprite);
            if (IsCastle(type) && outlander) _spriteName += "KVK";
        }
        // Landmark names come from a 1-based id instead of a table term: Landmark3 is 25 and
        // Landmark1 is 23, so the id is 25 - 23 + 1 = 3.
        if (IsLandmarkType(type))
            localizedName = Landmark::GetLandmarkName(static_cast<std::uint32_t>(type) -
                                                      static_cast<std::uint32_t>(Type::Landmark1) +
                                                      1);
        else
            localizedName.assign(TileName(row->term));
        // This only switches effects on. When the tile later shows something else,
        // SetLandmarkFXOff has to be called to remove them.
        if (IsLandmarkType(type)) SetLandmarkFX(type);
        // Only the flag changes here; the collider follows when SetBoxColliderState is next
        // called.
        if (type == Type::WonderMargin) isClickable = false;
    }
    if (sprite) {
        // The atlas is assigned before the name, because the name selects a sprite within the
        // atlas. A fort can change both in one call.
        sprite->SetAtlas(Atlas);
        if (sprite->spriteName() != _spriteName) sprite->SetSpriteName(_spriteName);
        sprite->SetDepth(depth);
        sprite->MakePixelPerfect();
    }
    _tileSpriteType = type;
}

// ===== Labels, flags and effects

void KingdomTileResource::SetDescriptiveLabel(bool on, std::string_view text) {
    SetLabel(descriptiveLabelDisplay, descriptiveLabelDisplayBackground, on, text, kLabelDepth);
}

void KingdomTileResource::SetDescriptiveLabelColor(engine::Color color) {
    if (descriptiveLabelDisplay) descriptiveLabelDisplay->SetColor(color);
}

void KingdomTileResource::SetLevelLabel(bool on, std::string_view text) {
    SetLabel(levelLabelDisplay, levelLabelDisplayBackground, on, text, kLevelLabelDepth);
}

void KingdomTileResource::SetGatherIndicator(bool on, bool alliance, bool own) {
    if (on && gatherSprite) {
        // The player's own march wins over the alliance flag, so a caller may pass both as true
        // and still get the user icon.
        const std::string_view name = own        ? "map_gathering_user"
                                      : alliance ? "map_gathering_alliance"
                                                 : "map_gathering_enemy";
        if (gatherSprite->spriteName() != name) gatherSprite->SetSpriteName(std::string(name));
    }
    Show(gatherSprite, on);
}

void KingdomTileResource::SetShield(bool on) {
    Show(shieldSprite, on);
}

void KingdomTileResource::SetWonderShield(bool on) {
    Show(wonderShieldSprite, on);
}

// Takes the member reference itself, so the object made here is stored in fireObject or
// smokeObject and reused. Position and rotation count only at creation; changing those fields
// later does not move an existing effect.
void KingdomTileResource::SetEffect(Ref<GameObject>& effect, const engine::ObjectTemplate& make,
                                    engine::Vector3 position, engine::Vector3 rotation, bool on) {
    if (!effect) {
        // Switching off an effect that was never made creates nothing. With no ground sprite or an
        // empty template the call also ends here, and the next "on" call tries again.
        if (!on || !sprite || !make) return;
        effect = engine::Instantiate(make, sprite->gameObject(), position, rotation);
        if (!effect) return;
        effect->SetActive(true);
        return;
    }
    Show(effect, on);
}

void KingdomTileResource::SetFire(bool on) {
    SetEffect(fireObject, fireTemplate, firePosition, fireRotation, on);
}

void KingdomTileResource::SetSmoke(bool on) {
    SetEffect(smokeObject, smokeTemplate, smokePosition, smokeRotation, on);
}

void KingdomTileResource::SetCountryFlag(std::string_view code, bool visible) {
    // The code is applied only when the flag is to be visible, so hiding the flag keeps the last
    // sprite name.
    if (visible && countryFlag && countryFlag->spriteName() != code)
        countryFlag->SetSpriteName(std::string(code));
    Show(countryFlag, visible);
}

void KingdomTileResource::SetWonderFlag(std::string_view code) {
    if (!wonderCountryFlag) return;
    // The holder is activated before the flag, since an object under an inactive parent is not
    // displayed even when its own flag is on.
    if (GameObject* holder = wonderCountryFlag->gameObject().parent()) {
        if (!holder->activeSelf()) holder->SetActive(true);
    }
    Show(wonderCountryFlag, true);
    if (wonderCountryFlag->spriteName() != code) wonderCountryFlag->SetSpriteName(std::string(code));
}

void KingdomTileResource::SetPlayerSideFlag(std::int32_t, bool) {
    // The side flag is never shown.
    Show(playerSideFlag, false);
}

void KingdomTileResource::SetWonderTitle(std::optional<std::string_view> title) {
    // An absent title hides the badge and leaves its sprite name; the next title is compared with
    // that old name and set only if different.
    if (title && wonderTitleSprite && wonderTitleSprite->spriteName() != *title)
        wonderTitleSprite->SetSpriteName(std::string(*title));
    Show(wonderTitleSprite, title.has_value());
}

// ===== Monsters and forts

namespace {

// Where and how a monster figure is drawn. A scale of 0 means that the kind has no figure, which
// SetMonster tests after its switch.
struct MonsterPlacement {
    std::shared_ptr<const engine::AnimatorController> set;
    engine::Vector2 position;
    float scale = 0;
    Ref<GameObject> effect;
};

}  // namespace

void KingdomTileResource::SetMonster(bool on, MonsterCacheResource::MonsterType kind,
                                     std::string_view name, std::int32_t level) {
    GameObject* holder = monsterRenderer ? monsterRenderer->gameObject().parent() : nullptr;
    if (!on) {
        if (holder && holder->activeSelf()) holder->SetActive(false);
        return;
    }
    // An active holder ends the call before name, level or kind are looked at. To show a different
    // monster, or a monster after a fort, call with `on` false first; otherwise the earlier
    // content stays. This also keeps a plain redraw from restarting the setup.
    if (holder && holder->activeSelf()) return;
    if (monsterNameLabel) FixRightToLeft(*monsterNameLabel);
    if (monsterLevelLabel) FixRightToLeft(*monsterLevelLabel);
    if (holder) holder->SetActive(true);
    if (monsterNameLabel) monsterNameLabel->SetText(std::string(name));
    if (monsterLevelLabel) monsterLevelLabel->SetText(std::to_string(level));
    // Effects left by the previous content are cleared before the right one is chosen further
    // down.
    HideChildren(fxHolder);
    // SetFort hides the animator's object, so it must be shown again here for a tile that was a
    // fort before.
    if (monsterAnimator) Show(Ref<GameObject>(&monsterAnimator->gameObject()), true);

    // Running gives a single event, so at most one of the two flags is true, and the order of the
    // tests in the placements below does not matter.
    const SpecialEventType event = SpecialEventHooks::Running();
    const bool halloween = event == SpecialEventType::Halloween;
    const bool christmas = event == SpecialEventType::Christmas;
    GameManager* hub = GameManager::Instance();
    MonsterPlacement placement;
    using Kind = MonsterCacheResource::MonsterType;
    // Position and scale depend on the event because each event has its own layout. A wraith
    // stands at (70, -25) with scale 1.0 normally, at (45, 16) with scale 1.0 on Halloween, and at
    // (27, -7) with scale 1.6 at Christmas. Without a hub the controller is null, but the
    // placement still counts as a figure.
    switch (kind) {
        case Kind::Ogre:
            placement = {hub ? hub->MonsterOgreAnimator() : nullptr,
                         halloween   ? engine::Vector2{17, 26}
                         : christmas ? engine::Vector2{27, -7}
                                     : engine::Vector2{35, 10},
                         1.1f, ogreFx};
            break;
        case Kind::Wraith:
            placement = {hub ? hub->MonsterWraithAnimator() : nullptr,
                         halloween   ? engine::Vector2{45, 16}
                         : christmas ? engine::Vector2{27, -7}
                                     : engine::Vector2{70, -25},
                         christmas ? 1.6f : 1.0f, wraithFX};
            break;
        case Kind::Dragon:
            placement = {hub ? hub->MonsterDragonAnimator() : nullptr,
                         halloween   ? engine::Vector2{27, 36}
                         : christmas ? engine::Vector2{27, -7}
                                     : engine::Vector2{108, -40},
                         christmas ? 1.5f : 1.1f, dragonFx};
            break;
        default:
            break;
    }
    const bool figure = placement.scale > 0;
    if (figure) {
        // The animator draws the figure.
        if (monsterRenderer) monsterRenderer->sprite = {};
        if (monsterAnimator) monsterAnimator->SetController(placement.set);
        Show(placement.effect, true);
    } else if (monsterAnimator) {
        // A kind not handled by the switch loses the previous monster's controller, and the zero
        // scale set at the end makes anything still on the renderer vanish.
        monsterAnimator->SetController(nullptr);
    }
    // Must come after the kind's own effect was shown above, because during an event it replaces
    // that effect with the event's one, whatever the kind.
    if (halloween || christmas) {
        Show(ogreFx, false);
        Show(wraithFX, false);
        Show(dragonFx, false);
        Show(halloweenFx, halloween);
        Show(christmasFx, christmas);
    }
    if (monsterRenderer) {
        engine::Transform& t = monsterRenderer->gameObject().transform();
        t.SetLocalPosition({placement.position.x, placement.position.y, 0});
        t.SetLocalScale({placement.scale, placement.scale, placement.scale});
    }
}

// Uses the same holder and labels as SetMonster, but has no early return, so a redraw refreshes
// the name and level even while the fort is already shown.
void KingdomTileResource::SetFort(bool on, std::string_view name, std::int32_t level) {
    GameObject* holder = monsterRenderer ? monsterRenderer->gameObject().parent() : nullptr;
    if (!on) {
        if (holder && holder->activeSelf()) holder->SetActive(false);
        return;
    }
    if (holder && !holder->activeSelf()) holder->SetActive(true);
    // A fort has no animated figure, so only the name and level labels are filled, and effects
    // left by a monster are hidden below.
    if (monsterAnimator) Show(Ref<GameObject>(&monsterAnimator->gameObject()), false);
    if (monsterNameLabel) monsterNameLabel->SetText(std::string(name));
    if (monsterLevelLabel) monsterLevelLabel->SetText(std::to_string(level));
    HideChildren(fxHolder);
}

// ===== Wonder and landmarks

void KingdomTileResource::SetWonderSpriteAndFX(TileSpriteType type) {
    // Disables the sprite component and not its object, so the object itself stays active while
    // the wonder building stands in for the ground.
    if (sprite) sprite->SetEnabled(false);
    GameObject* holder = wonderSprite ? wonderSprite->gameObject().parent() : nullptr;
    if (holder && !holder->activeSelf()) holder->SetActive(true);
    if (type == Type::Wonder1) {
        if (wonderSprite) wonderSprite->SetSpriteName("wonder");
        if (highlightSprite) highlightSprite->SetSpriteName("wonder");
    }
    // The touch area is enlarged to 3.3 times in width and height for the larger building. It is
    // enabled directly, without the isClickable test of SetBoxColliderState. SetWonderFXOff must
    // run when the tile stops being a wonder, or the enlarged area stays on an ordinary tile.
    if (touchCollider) {
        touchCollider->SetEnabled(true);
        touchCollider->gameObject().transform().SetLocalScale({3.3f, 3.3f, 1});
    }
}

void KingdomTileResource::SetWonderFXOff() {
    if (touchCollider) touchCollider->gameObject().transform().SetLocalScale({1, 1, 1});
    GameObject* holder = wonderSprite ? wonderSprite->gameObject().parent() : nullptr;
    if (holder && holder->activeSelf()) holder->SetActive(false);
    // The title badge is hidden on its own, so it goes away whether or not it sits under the
    // wonder's holder.
    Show(wonderTitleSprite, false);
}

void KingdomTileResource::SetLandmarkFX(TileSpriteType type) {
    if (!landmarkFX) return;
    Show(landmarkFX, true);
    // All children are hidden before one is shown, so a tile that changes from one landmark to
    // another does not keep both effects. A type that is not a landmark leaves the holder on with
    // its children hidden.
    HideChildren(landmarkFX);
    switch (type) {
        case Type::Landmark1:
            Show(sherwoodForestFX, true);
            break;
        case Type::Landmark2:
            Show(camelotFX, true);
            break;
        case Type::Landmark3:
            Show(excaliburFX, true);
            break;
        case Type::Landmark4:
            Show(stonehengeFX, true);
            break;
        default:
            break;
    }
}

void KingdomTileResource::SetLandmarkFXOff() {
    Show(landmarkFX, false);
}

void KingdomTileResource::SetBoxColliderState(bool on) {
    // A tile marked not clickable stays without a collider even when `on` is true. The flag is
    // read only at this moment, so call this after SetDisplayData, which may change it.
    if (touchCollider) touchCollider->SetEnabled(on && isClickable);
}

}  // namespace zolt
