/*
 * Carries a pooled model along a straight ground line from its march record's start to its target.
 * Set binds the record and works out the forest timing and travel vector, so it has to run before
 * StartMarch, which places and turns the model, and before the UpdateMarch calls that move it.
 * Elapsed time is the one value that drives the position. Arrival only stops the model at its
 * target; giving it back to the pool is a separate Repool call.
 */
#include "marches/AR/MarchObject.h"

#include "core/GameManager.h"
#include "data/Constants.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quaternion.h"
#include "map/AR/GridHelperClass.h"
#include "map/AR/MapAssetType.h"
#include "map/AR/MapController.h"
#include "map/AR/PoolManager.h"
#include "marches/MarchCacheResource.h"
#include "ui/UIModalButton.h"
#include "ui/UIModals.h"

#include <cmath>
#include <string>

namespace zolt::AR {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// The pick box of a march model.
constexpr Vector3 kColliderCenter{0, 0.25f, 0};
constexpr Vector3 kColliderSize{0.5f, 0.5f, 0.5f};

// The ground point of a grid position under the map parent (the plain grid without a grid helper).
Vector3 Ground(Vector2 grid) {
    if (GridHelperClass* helper = GridHelperClass::Instance()) return helper->GridToWorld(grid);
    // Grid y runs along world z: (3, 5) becomes (3, 0, 5).
    return {grid.x, 0, grid.y};
}

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A missing hub, modal set or details modal each give null, which Set then stores as the button's
// view.
GameObject* MarchDetailsModal() {
    const GameManager* hub = GameManager::Instance();
    const UIModals* modals = hub ? hub->uiModals : nullptr;
    return modals && modals->marchDetails ? &modals->marchDetails->gameObject() : nullptr;
}

}  // namespace

// Chooses by figure, so march types that share a figure also share a pooled model. A type without
// a figure leaves the switch and gets None.
MapAssetType MarchObject::KindOf(March::Type type) {
    switch (March::FigureOf(type)) {
        case March::Figure::Scout:
            return MapAssetType::MarchScout;
        case March::Figure::Army:
            return MapAssetType::MarchAttack;
        case March::Figure::Carrier:
            return MapAssetType::MarchGather;
        case March::Figure::Rally:
            return MapAssetType::MarchRally;
        case March::Figure::None:
            break;
    }
    return MapAssetType::None;
}

engine::ObjectTemplate MarchObject::BuildTemplate(MapAssetType kind) {
    // The kind is captured by value, so the template stays usable after this call returns and can
    // build any number of models.
    return [kind](GameObject& parent) {
        GameObject& model = parent.AddChild(MapAssetTypeName(kind));
        model.SetTag(std::string(Constants::TAG_KINGDOM_MARCH));
        auto* collider = model.AddComponent<engine::widgets::BoxCollider>();
        collider->SetCenter(kColliderCenter);
        collider->SetSize(kColliderSize);
        auto* button = model.AddComponent<UIModalButton>();
        auto* march = model.AddComponent<MarchObject>();
        march->m_MapAssetType = kind;
        march->boxCollider = collider;
        march->modalButton = button;
        march->meshRenderers.emplace_back(model.AddComponent<engine::MeshRenderer>());
        return &model;
    };
}

void MarchObject::AddTemplates(PoolManager& pool) {
    for (const MapAssetType kind : kKinds) {
        // Each kind adds one entry to both lists in the same order, which keeps a template and its
        // details at matching positions.
        pool.prefabs.push_back(BuildTemplate(kind));
        pool.prefabDetails.push_back({MapAssetTypeName(kind), "MarchObject", kind});
    }
}

void MarchObject::Set(GameObject& parent, Vector3 localPosition,
                      std::shared_ptr<const MarchCacheResource> record) {
    GameObject& object = gameObject();
    object.SetActive(true);
    // The parent is settled before the position, because the position is local to it.
    if (object.parent() != &parent) object.SetParent(&parent);
    object.transform().SetLocalPosition(localPosition);
    marchCacheResource = std::move(record);
    if (modalButton) {
        modalButton->view = MarchDetailsModal();
        modalButton->mAction = UIModalButton::ModalAction::Show;
    }
    // Cleared before the early return, so a recycled object given no record keeps nothing of its
    // previous march.
    m_MarchDetails = {};
    m_TimePassed = 0;
    if (!marchCacheResource) return;
    const MarchCacheResource& march = *marchCacheResource;
    m_TimePassed = March::GetTimePassed(march);
    const Vector2 start = march.CoordInitMarch();
    const Vector2 target = march.CoordFinish();
    // The forest timing is the 2D march's; only the way is measured on the ground plane.
    const March::MarchDetails planar = March::ComputeMarchDetails(start, target, march.RealTime());
    // Copied field by field because the source is March::MarchDetails, a different type from this
    // namespace's MarchDetails with its 3D travel vector.
    m_MarchDetails.travelType = planar.travelType;
    m_MarchDetails.intersectionDistancePercent = planar.intersectionDistancePercent;
    m_MarchDetails.secondIntersectionDistancePercent = planar.secondIntersectionDistancePercent;
    m_MarchDetails.intersectionTimePassed = planar.intersercionTimePassed;
    m_MarchDetails.secondIntersectionTimePassed = planar.secondIntersectionTimePassed;
    m_MarchDetails.totalTravel = Ground(target) - Ground(start);
    // Ends beyond any map (a record from outside): the march stays where it starts.
    if (!Finite(m_MarchDetails.totalTravel)) m_MarchDetails.totalTravel = {};
}

// Places the model at the start even when Set found time already passed; the next UpdateMarch
// moves it on to the elapsed position.
void MarchObject::StartMarch() {
    if (marchCacheResource) {
        const Vector3 start = Ground(marchCacheResource->CoordInitMarch());
        auto& transform = gameObject().transform();
        transform.SetLocalPosition(start);
        transform.SetLocalRotation(engine::Quaternion::LookRotation(
            Ground(marchCacheResource->CoordFinish()) - start, {0, 1, 0}));
    }
    m_IsActive = true;
}

// Does not look at m_IsActive. Completion resets the time to 0, so a further call could put the
// model back near its start; the caller has to stop once IsActive is false.
void MarchObject::UpdateMarch(float dt) {
    m_TimePassed += dt;
    // The tests below are negated comparisons, so a NaN time also completes the march. With T =
    // 60, a time of 59.9 still moves it and 60 completes it.
    const float T = TotalTime();
    // No whole time (0 or less, whatever the time left says): done on the first frame.
    if (!(T > 0) || !(m_TimePassed < T) || !marchCacheResource) return MarchCompleted();
    const MarchDetails& d = m_MarchDetails;
    // With F = 0.25 and a travel of (8, 0, 4), the model stands at the start plus (2, 0, 1).
    const float F = March::GetTraveledFraction(
        d.travelType, d.intersectionDistancePercent, d.secondIntersectionDistancePercent,
        d.intersectionTimePassed, d.secondIntersectionTimePassed, T, m_TimePassed);
    gameObject().transform().SetLocalPosition(Ground(marchCacheResource->CoordInitMarch()) +
                                              Vector3{F * d.totalTravel.x, 0, F * d.totalTravel.z});
}

void MarchObject::MarchCompleted() {
    m_IsActive = false;
    // From here TimeLeft gives the whole duration again, so arrival shows in IsActive and not in
    // the time left.
    m_TimePassed = 0;
    if (marchCacheResource)
        gameObject().transform().SetLocalPosition(Ground(marchCacheResource->CoordFinish()));
}

void MarchObject::Repool() {
    m_IsActive = false;
    // The pool hands this object to another march next: a selection of it ends here, so the
    // details window closes instead of showing (and recalling) whichever march comes next.
    if (GameManager* hub = GameManager::Instance(); hub && hub->arLastSelectedMarch.get() == this)
        hub->arLastSelectedMarch = nullptr;
    // The record and timing stay on the parked object until the next Set replaces them. The kind
    // given by BuildTemplate is what Park receives, so it must not change while the model is in
    // use.
    const MapController* controller = MapController::Instance();
    PoolManager::Park(gameObject(), controller ? controller->UnusedAssetsContainer() : nullptr,
                      m_MapAssetType);
}

void MarchObject::OnClick() {
    if (modalButton) modalButton->OnClick();
}

float MarchObject::TotalTime() const {
    return marchCacheResource ? marchCacheResource->RealTime() : 0;
}

}  // namespace zolt::AR
