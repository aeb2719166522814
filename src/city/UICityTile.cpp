/*
 * Draws one city tile and handles its taps. A tile moves between two states: SetTileEmpty hides
 * the building's parts and makes the button open the menu entries, while DrawBuilding shows a
 * building and points the window button at the building details. SetTileEmpty is also where tileId
 * is worked out and the free-upgrade button gets its handler, and DrawBuilding does neither, so a
 * tile has to be emptied once before it is drawn and tapped.
 */
#include "city/UICityTile.h"

#include "city/Building.h"
#include "city/CityHooks.h"
#include "city/UpgradeBuildingTimer.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "data/BuildingsTypes.h"
#include "data/StringExtensions.h"
#include "data/TextureHandler.h"
#include "engine/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/widgets/Texture.h"
#include "ui/ArabicHelper.h"
#include "ui/UIWindowButton.h"
#include "ui/UIWindows.h"

#include <string_view>

namespace zolt {

namespace {

// Null is accepted, and SetActive is called only on a real change, so a redraw does not switch
// objects that are already in the wanted state.
void Show(engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

engine::widgets::Label* LevelLabel(const engine::GameObject& plate) {
    engine::GameObject* label = plate.Find("Label");
    return label ? label->GetComponent<engine::widgets::Label>() : nullptr;
}

}  // namespace

// Level 4 gives "_1", 5 gives "_2" and 19 gives "_4". Level 20 has a suffix to itself, and
// everything above it shares "_6".
const char* UICityTile::LevelSuffix(std::int32_t level) {
    return level < 5     ? "_1"
           : level < 10  ? "_2"
           : level < 15  ? "_3"
           : level < 20  ? "_4"
           : level == 20 ? "_5"
                         : "_6";
}

// The id is lower-cased before the suffix is added, so an id "Farm" at level 12 gives "farm_3".
std::string UICityTile::SpriteName(const Building& building) {
    return StringExtensions::ToLowerInvariant(building.StringId()) + LevelSuffix(building.Level());
}

// Inactive children are searched too, so a tile that is hidden at the moment is still found.
UICityTile* UICityTile::Of(const engine::GameObject& tileRoot) {
    return tileRoot.GetComponentInChildren<UICityTile>(engine::Inactive::Include);
}

// The id is the tile's index in GameManager::cityTiles, so that list must be filled before
// SetTileEmpty runs and keep its order afterwards. A tile that is unset or not listed gives -1.
std::int32_t UICityTile::FindTileId() const {
    const auto& tiles = GameManager::cityTiles;
    for (std::size_t i = 0; i < tiles.size(); ++i)
        if (tile && tiles[i] == tile.get()) return static_cast<std::int32_t>(i);
    return -1;
}

void UICityTile::OnClick(const engine::widgets::PointerEvent&) {
    GameManager::activeTileId = tileId;
}

void UICityTile::SetTileEmpty() {
    if (buildingIcon) buildingIcon->SetSpriteName(kEmptySprite);
    Show(animator.get(), false);
    Show(nameHolder.get(), false);
    Show(level.get(), false);
    // No number left over for the next building raised here.
    if (engine::widgets::Label* levelLabel = level ? LevelLabel(*level) : nullptr)
        levelLabel->SetText("");
    if (indicatorSprite) Show(&indicatorSprite->gameObject(), false);
    Show(scaffoldFx.get(), false);
    if (uiButton) uiButton->onClick.Clear();
    if (windowButton) windowButton->window = nullptr;
    if (uiButton) uiButton->SetNormalSprite(kEmptySprite);
    activeBuilding = nullptr;
    tileId = FindTileId();
    // The hook is looked up at the tap, not here, so it may be installed after the tile was
    // emptied; until then a tap does nothing.
    if (uiButton)
        uiButton->onClick.Set([] {
            if (CityHooks::ShowMenuEntries) CityHooks::ShowMenuEntries();
        });
    if (freeUpgradeButton) {
        // Set, not added: a tile emptied at every login still finishes once per tap.
        engine::Ref<UICityTile> self(this);
        freeUpgradeButton->onClick.Set([self] {
            if (self) self->OnFreeButtonClicked();
        });
        freeUpgradeButton->gameObject().SetActive(false);
    }
}

void UICityTile::DrawBuilding(const std::shared_ptr<Building>& building, bool isFinished,
                              bool force) {
    // A null building leaves the tile as it was; clearing it is the work of SetTileEmpty.
    if (!building) return;
    activeBuilding = building;
    engine::widgets::Label* levelLabel = level ? LevelLabel(*level) : nullptr;
    Show(level.get(), true);
    // The helper is added on the first draw only, since later draws find it on the label.
    if (levelLabel && !levelLabel->gameObject().GetComponent<ArabicHelper>())
        levelLabel->gameObject().AddComponent<ArabicHelper>()->shouldFixRTL = true;

    if (isFinished) {
        Show(nameHolder.get(), true);
        if (buildingName) buildingName->SetText(building->Name());
        if (building->Type() == BuildingsTypes::WALLS) {
            if (engine::GameObject* texture = tile ? tile->Find("Texture") : nullptr)
                if (auto* picture = texture->GetComponent<engine::widgets::Texture>()) {
                    // Without the picture in the resources, its name stands for it.
                    if (auto walls = TextureHandler::GetWallsTexture(building->Level()))
                        picture->SetTexture(std::move(walls));
                    else
                        picture->SetMainTexture(
                            TextureHandler::WallsTexturePath(building->Level()));
                }
            Show(scaffoldFx.get(), false);
        } else {
            Show(scaffoldFx.get(), force);
            if (levelLabel && engine::LocalizationManager::Instance().IsRight2Left())
                levelLabel->gameObject().transform().SetLocalEulerAngles({0, 0, 0});
        }
        if (levelLabel) levelLabel->SetText(std::to_string(building->Level()));
    } else {
        // The name plate is left alone in this branch: a new building keeps it hidden, as
        // SetTileEmpty left it, and an upgrade keeps the one already shown.
        Show(animator.get(), false);
        Show(scaffoldFx.get(), true);
        // An upgrade keeps the standing level on its plate; a new building found under
        // construction at login has none yet, and shows the level being built, as it does when
        // the player starts it.
        if (levelLabel && levelLabel->text().empty())
            levelLabel->SetText(std::to_string(building->Level()));
    }

    const std::string sprite = SpriteName(*building);
    if (uiButton) uiButton->SetNormalSprite(sprite);
    if (buildingIcon) buildingIcon->SetSpriteName(sprite);

    // This drops the menu handler set by SetTileEmpty, which would otherwise still run when a tile
    // with a building is tapped.
    if (uiButton) uiButton->onClick.Clear();
    GameManager* hub = GameManager::Instance();
    if (windowButton) {
        windowButton->window =
            hub && hub->uiWindows ? hub->uiWindows->buildingDetails.get() : nullptr;
        windowButton->action = UIWindowButton::Action::Show;
    }
}

void UICityTile::SetFreeButton(bool status) {
    if (freeUpgradeButton && freeUpgradeButton->gameObject().activeSelf() != status)
        freeUpgradeButton->gameObject().SetActive(status);
}

void UICityTile::OnFreeButtonClicked() {
    // The timer is looked up at the tap because the construction may have ended since the button
    // was shown; in that case only a warning is logged.
    const auto timer = Game::Instance().IsBuildingOnTile(tileId);
    GameManager* hub = GameManager::Instance();
    if (!timer || !hub) {
        engine::Log::Warning("City tile {}: no construction to finish free", tileId);
        return;
    }
    hub->UseFreeSpeedUp(timer);
}

void UICityTile::Describe(std::string& line) const {
    line += " [city tile " + std::to_string(tileId) + "]";
}

}  // namespace zolt
