// What the marches ask of the parts built after them, in slots that those fill when the game
// scene is built (or a test fills): the heroes' knight panel and march preset buttons, the troop
// selection window, the alliance's member rows, and the 3D map's march objects and selection.
// Main thread only. An empty slot does nothing (a question answers none).
#pragma once

#include "engine/Math.h"
#include "marches/March.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zolt {

namespace engine {
class Component;
class GameObject;
}  // namespace engine

class AllianceMember;
class MapCacheResource;
class MarchCacheResource;

namespace engine::widgets {
class Button;
class Label;
class Sprite;
}  // namespace engine::widgets

class MarchHooks {
public:
    // `UIKnightSelectorTroopsMenu` (heroes): the troop selection's knight panel built under
    // `parent`, the window's knight holder.
    static inline std::function<void(engine::GameObject& parent)> BuildKnightPanel;

    // `UISelectMarchTroops.ShowSelectMarchTroops`: the troop selection opened for a march of
    // that kind to `targetCoordinates`, its size capped at `maxTargetMarchSize` (0: no cap).
    static inline std::function<void(March::Type marchType, engine::Vector2 targetCoordinates,
                                     std::uint32_t maxTargetMarchSize, bool isFortRally,
                                     std::int32_t fortLevel)>
        ShowSelectMarchTroops;
    // `UIPresetsHolder` (heroes) in its March mode: the ten march preset buttons of the troop
    // selection, built under `parent`, the window's preset bar.
    static inline std::function<void(engine::GameObject& parent)> BuildMarchPresetsHolder;

    // --- The member rows of the reinforce view (`UIMemberStatsItem`, alliance)
    // One member-list row (a rank header with `header`) made as the last child of `parent`.
    static inline std::function<engine::GameObject*(engine::GameObject& parent, bool header)>
        MakeMemberStatsRow;
    // What the view sets on a row beside its contents; each null when the row has none.
    struct MemberStatsRow {
        engine::widgets::Button* button = nullptr;
        engine::widgets::Label* buttonLabel = nullptr;
        engine::widgets::Sprite* backgroundSprite = nullptr;
    };
    // `UIMemberStatsItem.Set(member, name, value, rankNo, lastSeen, allianceStatus,
    // isMemberStatsView)` on a row `MakeMemberStatsRow` made (member none: a header).
    static inline std::function<MemberStatsRow(
        engine::GameObject& row, const AllianceMember* member, const std::string& name,
        const std::string& value, std::int32_t rankNo, const std::string& lastSeen,
        const std::string& allianceStatus, bool isMemberStatsView)>
        SetMemberStatsItem;

    // --- The 3D map's marches (the 3D views)
    // Shows or refreshes the march of the record (its kind decides the pooled object).
    static inline std::function<void(std::shared_ptr<const MarchCacheResource> record)>
        AddMarch3D;
    // Moves the 3D marches by `dt` seconds, returning the arrived ones to the pool.
    static inline std::function<void(float dt)> UpdateMarches3D;
    // Returns every 3D march to the pool.
    static inline std::function<void()> ClearMarches3D;
    // The record and position of the selected 3D tile (`GameManager.arActiveKingdomTile`).
    static inline std::function<std::shared_ptr<MapCacheResource>(const engine::Component& tile)>
        TileCacheResource3D;
    static inline std::function<engine::Vector2(const engine::Component& tile)> TileGridPosition3D;
    // The record and seconds left of the last tapped 3D march (`GameManager.arLastSelectedMarch`).
    static inline std::function<std::shared_ptr<const MarchCacheResource>(
        const engine::Component& march)>
        MarchCacheResource3D;
    static inline std::function<float(const engine::Component& march)> MarchTimeLeft3D;

    // Empties every slot (tests).
    static void Reset() {
        BuildKnightPanel = nullptr;
        ShowSelectMarchTroops = nullptr;
        BuildMarchPresetsHolder = nullptr;
        MakeMemberStatsRow = nullptr;
        SetMemberStatsItem = nullptr;
        AddMarch3D = nullptr;
        UpdateMarches3D = nullptr;
        ClearMarches3D = nullptr;
        TileCacheResource3D = nullptr;
        TileGridPosition3D = nullptr;
        MarchCacheResource3D = nullptr;
        MarchTimeLeft3D = nullptr;
    }
};

}  // namespace zolt
