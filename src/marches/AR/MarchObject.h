// `MarchObject`: one march on the 3D map, a pooled model of its kind (`MapAssetType` MarchScout,
// MarchGather, MarchAttack or MarchRally) that travels in a straight line over the ground plane
// from the record's start to its target, slowed to one eighth of its speed inside the forest of
// the start's kingdom, and arrives exactly when the record's whole travel time is up. The march
// manager takes it from the pool, sets it up (`Set`) and starts it, advances it once per frame
// (`UpdateMarch`), and returns it to the pool (`Repool`) the frame after it arrived. Its object
// is tagged "KingdomMarch"; a tap opens the march details modal through its modal button.
//
// The forest timing is the 2D march's (`March::ComputeMarchDetails`, `GetTraveledFraction`), with
// the way measured on the 3D ground plane; a time of 0 or less completes on the first frame and
// no stretch of no duration is divided by. The start's world position is read again every
// frame, so the march follows the tiles when the map container's scale changes. A frame's move
// allocates nothing. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/Renderer.h"
#include "engine/widgets/BoxCollider.h"
#include "map/AR/IPoolable.h"
#include "marches/March.h"

#include <memory>
#include <vector>

namespace zolt {
class MarchCacheResource;
class UIModalButton;
}  // namespace zolt

namespace zolt::AR {

class PoolManager;

using MarchTravelType = March::MarchTravelType;

// How a 3D march meets the forest; `totalTravel` is the start-to-target vector on the ground.
struct MarchDetails {
    MarchTravelType travelType = MarchTravelType::Default;
    float intersectionDistancePercent = 0;
    float secondIntersectionDistancePercent = 0;
    float intersectionTimePassed = 0;
    float secondIntersectionTimePassed = 0;
    engine::Vector3 totalTravel{};
};

class MarchObject : public engine::Component, public IPoolable {
public:
    // The kinds a march object is pooled under.
    static constexpr MapAssetType kKinds[] = {MapAssetType::MarchScout, MapAssetType::MarchGather,
                                              MapAssetType::MarchAttack, MapAssetType::MarchRally};

    MapAssetType m_MapAssetType = MapAssetType::MarchAttack;
    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> skinnedMeshRenderers;
    engine::Ref<engine::widgets::BoxCollider> boxCollider;
    engine::Ref<UIModalButton> modalButton;
    std::shared_ptr<const MarchCacheResource> marchCacheResource;
    // Declared for the scene; the march is slowed by `March::forestSlowFactor`.
    float forestSlowFactor = March::forestSlowFactor;

    // The pooled kind for a march type: None for the types not shown in 3D (outside 1 to 14).
    static MapAssetType KindOf(March::Type type);
    // The pool template of a kind: a model tagged "KingdomMarch" with its collider, renderer,
    // modal button and march object.
    static engine::ObjectTemplate BuildTemplate(MapAssetType kind);
    // The four kinds' templates added to the pool (before it starts).
    static void AddTemplates(PoolManager& pool);

    // Active under `parent` at `localPosition`, showing `record`: its modal button opens the
    // march details, its time passed and forest timing set from the record.
    void Set(engine::GameObject& parent, engine::Vector3 localPosition,
             std::shared_ptr<const MarchCacheResource> record);
    // At the start, turned towards the target, travelling.
    void StartMarch();
    // `dt` seconds on: along the way, or completed once the whole time has passed.
    void UpdateMarch(float dt);
    // Not travelling, time passed 0, at the target.
    void MarchCompleted();
    // Parked off screen under the controller's container of unused objects, inactive, and back
    // in the pool under its kind.
    void Repool() override;
    // The modal button pressed, when there is one.
    void OnClick();

    // A march object is placed only with its record; these do nothing.
    void Set(engine::GameObject&, engine::Vector3) override {}
    void Reset() override {}
    void SetVisibility(float) override {}
    void SetColliderState(bool) {}

    MapAssetType mapAssetType() const override { return m_MapAssetType; }
    bool IsActive() const { return m_IsActive; }
    float TimePassed() const { return m_TimePassed; }
    // The record's "real_time", and that less the time travelled.
    float TotalTime() const;
    float TimeLeft() const { return TotalTime() - m_TimePassed; }
    const MarchDetails& Details() const { return m_MarchDetails; }

    // The forest geometry of the 2D march.
    static MarchTravelType IntersectsForest(engine::Vector2 start, engine::Vector2 end) {
        return March::IntersectsForest(start, end);
    }
    static MarchTravelType IntersectsForest(engine::Vector2 start, engine::Vector2 end,
                                            engine::Vector2& p1, engine::Vector2& p2) {
        return March::IntersectsForest(start, end, p1, p2);
    }
    static bool GetZeroForestIntersectionPoints(engine::Vector2 a, engine::Vector2 b,
                                                engine::Vector2& p1, engine::Vector2& p2) {
        return March::GetZeroForestIntersectionPoints(a, b, p1, p2);
    }
    static bool IsPointOnSegment(engine::Vector2 A, engine::Vector2 B, engine::Vector2 X) {
        return March::IsPointOnSegment(A, B, X);
    }
    static float GetMarchTotalTimePreview(engine::Vector2 start, engine::Vector2 end, float speed) {
        return March::GetMarchTotalTimePreview(start, end, speed);
    }

private:
    bool m_IsActive = false;
    float m_TimePassed = 0;
    MarchDetails m_MarchDetails;
};

}  // namespace zolt::AR
