/*
 * Turns the tile the player selected into a landmark name and a bonus line. Each activation takes
 * the tile's record, matches its grid position against the kingdom's landmarks and writes both
 * labels from the landmark it ends up with. The bonus text comes from a static lookup that needs
 * no open modal, and the view builder creates the labels the activation fills.
 */
#include "map/UILandmarkTileModal.h"

#include "core/Bonuses.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "map/MapCacheResource.h"
#include "map/TileWindowSupport.h"
#include "map/TileWindowWidgets.h"
#include "ui/ScriptLocalization.h"

#include <limits>

namespace zolt {

std::string UILandmarkTileModal::GetLandmarkTileBonus(std::uint32_t landmarkID) {
    const auto found = Game::LandmarkBonuses.find(landmarkID);
    if (found == Game::LandmarkBonuses.end()) return {};
    const Game::LandmarkBonus& bonus = found->second;
    // The table holds the bonus id unsigned and the name lookup takes it signed, so an id above
    // 2147483647, which does not fit, gives an empty text.
    if (bonus.BonusID > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
        return {};
    const std::string name =
        Bonuses::GetBonusLocalizedName(static_cast<std::int32_t>(bonus.BonusID));
    if (name.empty()) return {};
    return ScriptLocalization::Bonus() + ": +" + std::to_string(bonus.BonusValue) + "% " + name;
}

void UILandmarkTileModal::OnEnable() {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    cacheResource = TileWindowSupport::TakeSelectedTile(*hub).record;
    // Without a record both labels stay as the last showing left them.
    if (!cacheResource) return;
    const engine::Vector2 at = cacheResource->GridPosition();
    for (const Landmark& landmark : Game::KingdomLandmarks)
        if (landmark.Coordinates == at) activeLandmark = landmark;
    TileWindowSupport::SetText(modalTitle, activeLandmark.Name);
    TileWindowSupport::SetText(modalBonus, GetLandmarkTileBonus(activeLandmark.ID));
}

UILandmarkTileModal& UILandmarkTileModal::BuildView(engine::GameObject& modalObject) {
    using namespace tilewidgets;
    auto* modal = modalObject.AddComponent<UILandmarkTileModal>();
    engine::GameObject& root = WindowPanel(modalObject, 600, -120, 120).gameObject();
    modal->modalTitle = &LabelAt(root, "Title", 0, 60, 520);
    modal->modalBonus = &LabelAt(root, "Bonus", 0, 0, 520);
    return *modal;
}

}  // namespace zolt
