// `March`: the player's and other players' marches on the world map. The kinds of march
// (`March::Type`, the numbers the server sends under "type") and the groups of kinds that the
// march features test by name, the owner relation of a march, and the geometry and timing of the
// forest slowdown; and the 2D march object of the map.
//
// The 2D march object (a component on a copy of the march template, `BuildTemplate`): a figure on
// an animated child that moves from the record's start to its finish over the record's times and
// faces its way, with the march's dashed line (`MarchLine`) on another child. The march manager
// owns the list of these objects and moves them (`UpdateMarch`) once per frame; an arrived march
// (`IsActive` false) is removed by the manager on the next frame. A frame's move allocates nothing.
//
// Forest slowdown: inside the forest war zone of a kingdom (the circle of `Game.WarZoneRadius`
// tiles around its wonder, `WarZone`) marches move at `forestSlowFactor` of their speed. Only the
// forest of the kingdom that holds the start counts, both ends taken relative to its centre: a
// march that crosses another kingdom's forest is not slowed. All positions are grid positions in
// single precision. Values from outside are never divided by when zero and no NaN or infinite
// value comes out. Main thread (the radius is the model root's).
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace zolt::engine {
class Animator;
class BoxCollider2D;
class GameObject;
class SpriteRenderer;
}  // namespace zolt::engine

namespace zolt {

class MarchCacheResource;
class MarchLine;

class March : public engine::Component {
public:
    enum class Type : std::int32_t {
        RallyFortStart = -2,  // troop selection only: a rally against a monster fort
        RallyStart = -1,      // troop selection only: a rally against a castle or wonder
        None = 0,
        Attack = 1,
        Return = 2,  // the way back from a gathering
        Gather = 3,
        Scout = 4,
        ScoutReturn = 5,
        ReturningAttack = 6,
        Trade = 7,
        ReturningTrade = 8,
        AttackMonster = 9,
        ReturningAttackMonster = 10,
        Reinforce = 11,
        ReturningReinforce = 12,
        RallyJoin = 13,
        Rally = 14,
    };

    // Whose march it is, seen by the player.
    enum class MarchOwner : std::int32_t { User = 0, Alliance = 1, Enemy = 2 };

    // How a straight march meets the forest of its start's kingdom.
    enum class MarchTravelType : std::int32_t {
        Default = 0,       // never enters it
        SlowedMiddle = 1,  // starts and ends outside, passes through
        StartsSlow = 2,    // starts inside, ends outside
        EndsSlow = 3,      // starts outside, ends inside
        AllSlow = 4,       // starts and ends inside
    };

    // The piecewise-linear progress of a moving march whose whole time the server fixed.
    struct MarchDetails {
        MarchTravelType travelType = MarchTravelType::Default;
        float intersectionDistancePercent = 0;        // fraction of the way at the first edge
        float secondIntersectionDistancePercent = 0;  // at the second edge (SlowedMiddle)
        float intersercionTimePassed = 0;             // seconds to the first edge
        float secondIntersectionTimePassed = 0;       // seconds to the second edge (SlowedMiddle)
        engine::Vector3 totalTravel;                  // world-space start to end
    };

    // The facing of a 2D march; the animation sets read it as the integer "Direction".
    enum class Direction : std::int32_t {
        South = 0,
        West = 1,
        North = 2,
        East = 3,
        SouthEast = 4,
        SouthWest = 5,
        NorthWest = 6,
        NorthEast = 7,
    };

    static constexpr float forestSlowFactor = 0.125f;
    static constexpr std::string_view kDirectionParameter = "Direction";
    // Where a 2D march lies under the map's container: in front of the tiles.
    static constexpr engine::Vector3 kLocalPosition{0, 0, -10};

    // --- The 2D march object (parts bound by the template; the manager keeps the object)
    engine::SpriteRenderer* marchSpriteRenderer = nullptr;  // the figure's still sprite
    engine::SpriteRenderer* haloSpriteRenderer = nullptr;
    engine::BoxCollider2D* marchCollider = nullptr;  // on the animated child; off but for taps
    MarchLine* marchLine = nullptr;
    std::shared_ptr<const MarchCacheResource> cacheResource;
    engine::Animator* animator = nullptr;  // the moving child: its position is the march's
    Direction direction = Direction::East;

    // A new march object, the last child of `parent`: tagged "KingdomMarch", its figure, halo,
    // collider (off), modal button and line bound.
    static engine::GameObject* BuildTemplate(engine::GameObject& parent);

    // Shows `record` under `parent` (scale 1, in front of the tiles): its forest timing, its
    // line, the figure at the start facing the finish with its animation set.
    void SetMarch(engine::GameObject& parent, std::shared_ptr<const MarchCacheResource> record);
    // The figure back at the start; moving.
    void StartMarch();
    // Advances by `dt` seconds: the figure along its way, or at the finish and no longer moving
    // once the record's whole time has passed.
    void UpdateMarch(float dt);
    void MarchCompleted();
    void SetColliderState(bool isOn);
    // The record's animation set by its kind (other kinds keep the template's), with the facing.
    void SetAnimator();
    // The facing of the way from `start` to `end` (grid y up); the same point faces East.
    static Direction TranslateToDirections(engine::Vector2 start, engine::Vector2 end);
    // The facing of an angle in degrees from East, counter-clockwise: the nearest of the eight,
    // a half between two going to the even octant (22.5 East, 67.5 North).
    static Direction DirectionFromAngle(float degrees);

    bool IsActive() const { return m_IsActive; }
    float TimePassed() const { return m_TimePassed; }
    float TimeLeft() const;
    float TotalTime() const;
    const MarchDetails& Details() const { return m_MarchDetails; }

    // The enumerator's name ("Attack", "RallyFortStart"); "Unknown" for a number of no kind.
    static std::string_view TypeName(Type type);

    // --- Groups of kinds
    // The figure a march is drawn with, on either map: scouts, armies (attacks, monster attacks,
    // reinforcements and rally joins, out and back), carriers (gatherings and trades, and the way
    // home from a gathering) and rallies. Other types have none.
    enum class Figure : std::int32_t { None, Scout, Army, Carrier, Rally };
    static Figure FigureOf(Type type);
    // On the way home: 2, 5, 6, 8, 10, 12.
    static bool IsReturning(Type type);
    // Joining or leading a rally (13, 14) takes none of the player's march slots.
    static bool TakesNoMarchSlot(Type type);
    // Starting one drops the player's own peace shield: -1, 1, 4, 11, 13, 14.
    static bool DropsPeaceShield(Type type);
    // The returning kinds and the rally's (13, 14).
    static bool CannotBeRecalled(Type type);

    // --- Forest geometry
    // X lies on the segment A-B, within 0.001 tiles of length.
    static bool IsPointOnSegment(engine::Vector2 A, engine::Vector2 B, engine::Vector2 X);
    // Where the infinite line through a and b (relative to a forest centre) crosses the forest
    // edge; false when it misses or only touches the circle, leaving p1 and p2 as they were.
    static bool GetZeroForestIntersectionPoints(engine::Vector2 a, engine::Vector2 b,
                                                engine::Vector2& p1, engine::Vector2& p2);
    // The travel type of the march A to B, with its crossing points relative to the forest centre
    // of A's kingdom (left as they were when the line misses the forest).
    static MarchTravelType IntersectsForest(engine::Vector2 A, engine::Vector2 B,
                                            engine::Vector2& p1, engine::Vector2& p2);
    static MarchTravelType IntersectsForest(engine::Vector2 A, engine::Vector2 B);

    // --- Timing
    // Seconds from start to end at `speed` tiles per second (already raised by the bonuses),
    // slowed inside the forest. A speed of 0 or less gives 0 with one line.
    static float GetMarchTotalTimePreview(engine::Vector2 startPos, engine::Vector2 endPos,
                                          float speed);
    // The details of a march from `start` to `end` that takes `realTime` seconds in all.
    static MarchDetails ComputeMarchDetails(engine::Vector2 start, engine::Vector2 end,
                                            float realTime);
    static MarchDetails ComputeMarchDetails(const MarchCacheResource& record);
    // "real_time" - "time_left": the seconds a march had travelled when the server sent it.
    static float GetTimePassed(const MarchCacheResource& record);
    // The fraction of the way covered after `timePassed` of `realTime` seconds. A march whose
    // whole time is 0 or less is complete (1).
    static float GetTraveledFraction(const MarchDetails& details, float realTime, float timePassed);
    // The same from the travel type, the fractions p and q of the way at the forest's edges and
    // the seconds t1 and t2 to reach them.
    static float GetTraveledFraction(MarchTravelType travelType, float p, float q, float t1,
                                     float t2, float realTime, float timePassed);
    // The world displacement from the start after `timePassed`: (F W.x, F W.y, 0); the whole way
    // (W.x, W.y, 0) where that product overflows.
    static engine::Vector3 GetTraveledDistance(const MarchDetails& details, float realTime,
                                               float timePassed);

protected:
    void OnEnable() override;

private:
    bool m_IsActive = false;
    float m_TimePassed = 0;
    MarchDetails m_MarchDetails;
    engine::Vector3 m_StartWorld{};
    engine::Vector3 m_FinishWorld{};
};

}  // namespace zolt
