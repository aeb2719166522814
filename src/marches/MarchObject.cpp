// The 2D march object: its template, its set-up from a record, its move along the way and its
// animation. Positions are in the map container's space, where the tiles lie at their grid
// position's world point; the march object itself sits at the container's origin, in front of the
// tiles.
#include "core/GameManager.h"
#include "engine/Animator.h"
#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "map/GridHelperClass.h"
#include "map/UIAnimations.h"
#include "marches/March.h"
#include "marches/MarchCacheResource.h"
#include "marches/MarchLine.h"
#include "ui/UIModalButton.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace zolt {

using engine::Vector2;
using engine::Vector3;

namespace {

// The still sprite, the halo and the collider share this size, so the hit area matches the drawn
// figure.
constexpr Vector2 kFigureSize{80, 80};

// Null when there is no hub, when it has no animation sets, or when the kind has no figure;
// SetAnimator then leaves sprite and controller as they are.
const UIAnimations::Set* AnimationSetOf(March::Type type) {
    const GameManager* hub = GameManager::Instance();
    const UIAnimations* sets = hub ? hub->uiAnimations : nullptr;
    if (!sets) return nullptr;
    switch (March::FigureOf(type)) {
        case March::Figure::Scout: return &sets->scoutAnimator;
        case March::Figure::Army: return &sets->armyMarchAnimator;
        case March::Figure::Carrier: return &sets->gatherMarchAnimator;
        case March::Figure::Rally: return &sets->rallyMarchAnimator;
        case March::Figure::None: break;
    }
    return nullptr;
}

}  // namespace

// The root carries March and the button, while the moving parts sit on its child "Figure"; the
// line is a sibling of the figure, so it stays put while the figure travels. The references that
// SetMarch and the other methods use are wired here.
engine::GameObject* March::BuildTemplate(engine::GameObject& parent) {
    engine::GameObject& root = parent.AddChild("March");
    root.SetTag("KingdomMarch");
    engine::GameObject& figure = root.AddChild("Figure");
    auto* still = figure.AddComponent<engine::SpriteRenderer>();
    still->sprite = {"march_default", kFigureSize};
    auto* animated = figure.AddComponent<engine::Animator>();
    auto* collider = figure.AddComponent<engine::BoxCollider2D>();
    collider->size = kFigureSize;
    collider->SetEnabled(false);
    auto* halo = figure.AddChild("Halo").AddComponent<engine::SpriteRenderer>();
    halo->sprite = {"march_halo", kFigureSize};
    auto* line = root.AddChild("Line").AddComponent<MarchLine>();
    root.AddComponent<UIModalButton>();
    auto* march = root.AddComponent<March>();
    march->marchSpriteRenderer = still;
    march->haloSpriteRenderer = halo;
    march->marchCollider = collider;
    march->marchLine = line;
    march->animator = animated;
    return &root;
}

// Can be called again on the same object with another record: parent, local position, times, line
// and direction are set anew. A null record changes nothing. m_IsActive is not touched; StartMarch
// sets it.
void March::SetMarch(engine::GameObject& parent,
                     std::shared_ptr<const MarchCacheResource> record) {
    if (!record) return;
    cacheResource = std::move(record);
    engine::GameObject& object = gameObject();
    if (object.parent() != &parent) object.SetParent(&parent);
    object.transform().SetLocalScale(Vector3::One());
    object.transform().SetLocalPosition(kLocalPosition);
    m_MarchDetails = ComputeMarchDetails(*cacheResource);
    m_TimePassed = GetTimePassed(*cacheResource);
    const Vector2 start = cacheResource->CoordInitMarch();
    const Vector2 finish = cacheResource->CoordFinish();
    if (marchLine) marchLine->SetLine(start, finish, cacheResource->MarchType());
    m_StartWorld = GridHelperClass::GridToWorld(start);
    m_FinishWorld = GridHelperClass::GridToWorld(finish);
    // The figure moves, not the root, which keeps kLocalPosition in front of the tiles.
    if (animator) animator->gameObject().transform().SetLocalPosition(m_StartWorld);
    // Must come before SetAnimator, which passes direction on to the controller.
    direction = TranslateToDirections(start, finish);
    SetAnimator();
}

void March::StartMarch() {
    if (animator) animator->gameObject().transform().SetLocalPosition(m_StartWorld);
    m_IsActive = true;
}

// The position is computed from the start each time, not added up step by step. With a real time
// of 10, 9.5 passed and a dt of 0.6, the sum 10.1 is no longer below 10 and the march completes.
// Without a record the real time is 0, so the first step completes it.
void March::UpdateMarch(float dt) {
    m_TimePassed += dt;
    const float realTime = cacheResource ? cacheResource->RealTime() : 0;
    if (m_TimePassed < realTime) {
        if (animator)
            animator->gameObject().transform().SetLocalPosition(
                m_StartWorld + GetTraveledDistance(m_MarchDetails, realTime, m_TimePassed));
        return;
    }
    MarchCompleted();
}

void March::MarchCompleted() {
    m_IsActive = false;
    m_TimePassed = 0;
    if (animator) animator->gameObject().transform().SetLocalPosition(m_FinishWorld);
}

void March::SetColliderState(bool isOn) {
    if (marchCollider && marchCollider->enabled() != isOn) marchCollider->SetEnabled(isOn);
}

void March::SetAnimator() {
    if (!cacheResource || !animator) return;
    if (const UIAnimations::Set* set = AnimationSetOf(cacheResource->MarchType())) {
        if (marchSpriteRenderer) marchSpriteRenderer->sprite = {};
        // A set that is already installed is left alone, so a second call, as from OnEnable, does
        // not replace the controller.
        if (animator->runtimeAnimatorController() != *set) animator->SetController(*set);
    }
    animator->SetInteger(kDirectionParameter, static_cast<int>(direction));
}

March::Direction March::DirectionFromAngle(float degrees) {
    // Index 8 repeats East because angles from 337.5 up round to 8: 350 / 45 is 7.78, which gives
    // 8.
    static constexpr std::array<Direction, 9> kByOctant = {
        Direction::East,      Direction::NorthEast, Direction::North,
        Direction::NorthWest, Direction::West,      Direction::SouthWest,
        Direction::South,     Direction::SouthEast, Direction::East};
    // NaN or infinity has no octant, and std::lrint of it would give an unspecified value.
    if (!std::isfinite(degrees)) return Direction::East;
    float angle = degrees < 0 ? degrees + 360 : degrees;
    // Takes off whole turns: 765 becomes 45, index 1, NorthEast. For -450 the line above gives
    // -90, which stays -90 here and becomes 270 below, index 6, South.
    angle = std::fmod(angle, 360.0f);
    if (angle < 0) angle += 360;  // an angle below -360
    // Nearest octant, a half going to the even one (the default rounding mode).
    const long k = std::lrint(angle / 45.0f);
    return kByOctant[static_cast<std::size_t>(std::clamp(k, 0L, 8L))];
}

// Works on the two grid positions: from (2, 2) to (2, 5) atan2(3, 0) is 90 degrees, index 2,
// North. Equal positions give angle 0 and so East.
March::Direction March::TranslateToDirections(Vector2 start, Vector2 end) {
    constexpr float kDegreesPerRadian = 57.29578f;
    return DirectionFromAngle(std::atan2(end.y - start.y, end.x - start.x) * kDegreesPerRadian);
}

float March::TimeLeft() const {
    return TotalTime() - m_TimePassed;
}

float March::TotalTime() const {
    return cacheResource ? cacheResource->RealTime() : 0;
}

// Before the first SetMarch there is no record, and SetAnimator returns at once.
void March::OnEnable() {
    SetAnimator();
}

}  // namespace zolt
