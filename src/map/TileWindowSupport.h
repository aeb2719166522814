// What the map's tile windows share: the selected tile of the current map mode with what a window
// takes of it, the bookmark test and opener, the rally refusals' toasts, and small widget setters
// that accept an unset reference. Main thread only.
#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace zolt {

class GameManager;
class MapCacheResource;

class TileWindowSupport {
public:
    // The selected tile: the 2D tile in Normal2D, the 3D tile in the other modes.
    struct SelectedTile {
        bool present = false;
        std::shared_ptr<MapCacheResource> record;
        std::optional<std::uint32_t> landmarkAreaID;  // 2D tiles only
        std::string displayName;
        engine::Vector2 gridPosition;
    };
    static SelectedTile TakeSelectedTile(const GameManager& hub);

    // Whether a bookmark of `Game.Bookmarks` lies on the grid position.
    static bool IsBookmarked(engine::Vector2 gridPosition);
    // The bookmark modal for the position with an empty name, slot 0, not editing; with every
    // bookmark slot taken, the offer of bookmark-slot items in its place.
    static void OpenBookmarkModal(engine::Vector2 gridPosition, std::int32_t category);

    // The refusals a rally start on a wonder or a fort begins with, in order: no hall of war,
    // no alliance, a rally of the player's own already; false after its toast.
    static bool CheckRallyStarter();

    // One toast with the error icon.
    static void ErrorToast(const std::string& title, const std::string& text);

    // Term Kingdom + ": " + the kingdom's name (escaped), and term KingdomCoord + " " + the
    // coordinate text, without markup of their own.
    static std::string KingdomText(engine::Vector2 gridPosition);
    static std::string CoordinatesText(engine::Vector2 gridPosition);

    static void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
        if (object) object->SetActive(on);
    }
    template <typename C>
    static void SetActive(const engine::Ref<C>& component, bool on) {
        if (component) component->gameObject().SetActive(on);
    }
    static void SetText(const engine::Ref<engine::widgets::Label>& label, const std::string& text) {
        if (label) label->SetText(text);
    }
};

}  // namespace zolt
