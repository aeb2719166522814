// `MarchManager`: the one scene object that shows the marches of the world map and counts the
// player's march slots. Every march object the map pushes deliver becomes (`AddMarch`) a 2D
// `March` under the map's container in the 2D view, or goes to the 3D map (`MarchHooks`) in the
// 3D views; the manager moves the 2D ones once per frame, removes them when they arrive (the
// target tile shines 3 times), when their cells leave the subscription and before each login.
//
// The 2D marches are listed in arrival order with an index by march id beside the list, so a
// refresh finds its march at once; a repeated record (same or empty "updatedAt") changes
// nothing, a newer one restarts the march. The frame's move touches each march once and
// allocates nothing.
//
// The 3D marches (`MArMarches`, the same index beside them) are pooled `AR::MarchObject`s of
// the march's kind under the 3D map's parent, moved once per frame in the 3D views and returned
// to the pool the frame after they arrive (the target's 3D tile shines 3 times) or when cleared.
// The marches' 3D slots (`MarchHooks`) reach them, filled by `InstallSlots3D`.
//
// The slot counts read the model and the hub only, so they answer with or without a manager.
// While enabled, the manager redraws the marches-menu button on `GameManager.UpdateMarchMenu`.
// Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "marches/March.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace zolt {

class MarchCacheResource;

namespace AR {
class MarchObject;
}

class MarchManager : public engine::Component {
public:
    // The 2D march template (a copy carries a `March`), and the parent of all 2D map content.
    engine::ObjectTemplate marchPrefab = &March::BuildTemplate;
    engine::Ref<engine::GameObject> kingdomContainer;

    ~MarchManager() override;

    // The manager of the running scene; null before one wakes or after it is destroyed.
    static MarchManager* Instance() { return instance_; }

    // Builds the record of one march object and shows or refreshes it in the current view's
    // renderer.
    void AddMarch(const engine::Json& node);
    // 2D only: removes the marches whose start-to-finish box of cells misses the rectangle of
    // cells from `topLeftCell` (smaller x, larger y) to `bottomRightCell`.
    void CleanMarchesNotInView(engine::Vector2 topLeftCell, engine::Vector2 bottomRightCell);
    // Removes every march of the current view's renderer.
    void ClearMarches();
    // Switches the colliders of the 2D marches whose figure lies within a screen around
    // `currentWorldPosition` (edges included) on or off.
    void SetSpriteCollidersState(bool isOn, engine::Vector3 currentWorldPosition);

    const std::vector<engine::Ref<March>>& Marches() const { return m_Marches; }
    // The listed 2D march of that id, or null.
    March* FindMarch(std::uint64_t marchId) const;

    // --- The 3D views
    const std::vector<engine::Ref<AR::MarchObject>>& MArMarches() const { return m_ARMarches; }
    // The listed 3D march of that id, or null.
    AR::MarchObject* FindMarch3D(std::uint64_t marchId) const;
    // Shows or refreshes the record's march on the 3D map (by the 2D rule of update stamps); a
    // type with no 3D kind, an empty pool or no 3D map shows nothing (logged).
    void AddMarch3D(std::shared_ptr<const MarchCacheResource> record);
    // Moves the 3D marches by `dt` seconds; the arrived ones go back to the pool.
    void UpdateMarches3D(float dt);
    // Every 3D march back to the pool.
    void ClearMarches3D();
    // Fills the marches' 3D slots with the running manager's operations and with the selected
    // 3D march's record, time left and tap.
    static void InstallSlots3D();

    // `Game.ActiveMarchesCapacity`.
    static std::int32_t MyActiveMarchesCapacity();
    // The offensive rallies that take one of the player's slots (`Rally.CountsAsMarch`).
    static std::int32_t OffensiveRalliesInvolved();
    // Capacity less the own marches (rally joins and rallies aside), gatherings, active
    // reinforcements and offensive rallies that count; may be negative. A new march needs > 0.
    static std::int32_t NrOfAvailableMarchesLeft();
    // Shows the marches-menu button while any of those four counts is not zero (logged).
    static void CheckMarchMenuButton();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Remove(March& march);
    void MoveMarches2D(float dt);

    std::vector<engine::Ref<March>> m_Marches;
    std::unordered_map<std::uint64_t, engine::Ref<March>> m_Index;
    std::vector<engine::Ref<AR::MarchObject>> m_ARMarches;
    std::unordered_map<std::uint64_t, engine::Ref<AR::MarchObject>> m_ARIndex;
    static inline MarchManager* instance_ = nullptr;
};

}  // namespace zolt
