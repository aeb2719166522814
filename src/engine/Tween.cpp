/*
 * Builds tweens and implements the handles that steer them. A starter wraps a property in a track
 * and hands it to `TweenSystem`; the handle it gets back locks a weak pointer on each call, so
 * setters and controls fall through once the state is gone. A sequence begins with no track and
 * zero duration, and grows as tweens, intervals and callbacks are placed on it. Paths and punches
 * compute their values in tracks of their own, while the other transform tweens go through a
 * getter and a setter.
 */
#include "engine/Tween.h"

#include "engine/Log.h"
#include "engine/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace zolt::engine {

namespace {

// One curve segment from p1 (t = 0) to p2 (t = 1); p0 and p3 only shape the tangents. At t = 1 the
// terms add up to p2 * 2, which the final half brings back to p2.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
}

// The local position along a Catmull-Rom curve through the way points (the end points doubled
// as their own outer controls), by distance travelled, from a table of `resolution` chords per
// segment.
class PathTrack final : public detail::Track {
public:
    PathTrack(GameObject& object, std::vector<Vector3> points, int resolution)
        : object_(object), points_(std::move(points)), resolution_(std::clamp(resolution, 1, 100)) {
        Build();
    }

    const Object* target() const override { return object_.get(); }
    const GameObject* gameObject() const override { return object_.get(); }
    // Nothing to read: the points are absolute local positions and the table is built in the
    // constructor, so the object is placed on the first point wherever it stood before.
    void Capture() override {}
    void Apply(float progress) override {
        GameObject* object = object_.get();
        if (!object || points_.empty()) return;
        // An easing that overshoots is held at the ends of the path.
        const float d = std::clamp(progress, 0.0f, 1.0f) * total_;
        object->transform().SetLocalPosition(At(d));
        const std::size_t n = waypointAt_.size();
        // With way points at 0, 10 and 20, going back from 20 to 10 leaves `last_` at 0: the
        // comparison is strict, so way point 1 is reported again on the next move forward. Nothing
        // is reported while moving back.
        if (d < lastDistance_) {
            // Moving back: only the way points still behind count as passed.
            last_ = -1;
            while (last_ + 1 < static_cast<int>(n) && waypointAt_[last_ + 1] < d) ++last_;
        } else {
            // Rounding can leave `d` just short of a way point, so it counts as reached a little
            // early: within 0.002 on a path 200 long.
            const float slack = 1e-5f * std::max(1.0f, total_);
            while (last_ + 1 < static_cast<int>(n) && waypointAt_[last_ + 1] <= d + slack)
                reached_.push_back(++last_);
        }
        lastDistance_ = d;
    }
    // Both fields must be reset. With the old distance kept, the first step of a new pass would
    // look like a move back and pass over way point 0 unreported.
    void BeginForwardPass() override {
        last_ = -1;
        lastDistance_ = 0;
    }
    void TakeWaypoints(std::vector<int>& out) override {
        out = std::move(reached_);
        // A moved-from vector has no guaranteed content; clearing it keeps indices from being
        // handed out twice.
        reached_.clear();
    }

private:
    // Fills the distance table once, as the points do not change later. Four points at resolution
    // 10 give 31 samples: the first point and ten for each of the three segments.
    void Build() {
        const std::size_t n = points_.size();
        if (n == 0) return;
        samples_.push_back(points_[0]);
        lengths_.push_back(0);
        waypointAt_.push_back(0);
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const Vector3 p0 = points_[i == 0 ? 0 : i - 1], p1 = points_[i], p2 = points_[i + 1],
                          p3 = points_[i + 2 < n ? i + 2 : n - 1];
            for (int s = 1; s <= resolution_; ++s) {
                // The last sample of a segment is the way point itself, free of rounding from the
                // curve formula.
                const Vector3 q = s == resolution_
                                      ? p2
                                      : CatmullRom(p0, p1, p2, p3, float(s) / float(resolution_));
                lengths_.push_back(lengths_.back() + (q - samples_.back()).Magnitude());
                samples_.push_back(q);
            }
            waypointAt_.push_back(lengths_.back());
        }
        total_ = lengths_.back();
    }

    // Finds the first sample beyond `d` and blends along the chord leading to it. With lengths 0,
    // 4 and 10, a `d` of 7 gives j = 2 and f = 0.5. Samples at equal distances are skipped, and
    // the full length finds no sample beyond it, so it returns the last one.
    Vector3 At(float d) const {
        const auto it = std::upper_bound(lengths_.begin(), lengths_.end(), d);
        if (it == lengths_.end()) return samples_.back();
        const std::size_t j = static_cast<std::size_t>(it - lengths_.begin());
        if (j == 0) return samples_.front();
        const float chord = lengths_[j] - lengths_[j - 1];
        const float f = chord > 0 ? (d - lengths_[j - 1]) / chord : 1.0f;
        return Vector3::Lerp(samples_[j - 1], samples_[j], f);
    }

    Ref<GameObject> object_;
    std::vector<Vector3> points_;
    int resolution_;
    std::vector<Vector3> samples_;
    std::vector<float> lengths_;     // distance along the curve at each sample
    std::vector<float> waypointAt_;  // distance along the curve at each way point
    float total_ = 0;
    int last_ = -1;  // the last way point reached in this pass
    float lastDistance_ = 0;
    std::vector<int> reached_;
};

// A swing of the local scale around its start value, fading out to the start.
class PunchTrack final : public detail::Track {
public:
    PunchTrack(GameObject& object, Vector3 punch, int vibrato, float elasticity)
        : object_(object),
          punch_(punch),
          vibrato_(std::clamp(vibrato, 1, 100)),
          elasticity_(std::clamp(std::isfinite(elasticity) ? elasticity : 1.0f, 0.0f, 1.0f)) {}

    const Object* target() const override { return object_.get(); }
    const GameObject* gameObject() const override { return object_.get(); }
    void Capture() override {
        if (GameObject* object = object_.get()) start_ = object->transform().localScale();
    }
    void Apply(float progress) override {
        GameObject* object = object_.get();
        if (!object) return;
        const float p = std::clamp(progress, 0.0f, 1.0f);
        // One full sine wave per vibrato. With vibrato 10, p = 0.025 is the first peak, where a
        // punch of 0.2 adds 0.2 * 0.975 = 0.195 to the start scale. At p = 1 the fade factor is 0,
        // so the scale ends on its start value.
        float swing = std::sin(std::numbers::pi_v<float> * 2 * float(vibrato_) * p);
        if (swing < 0) swing *= elasticity_;
        object->transform().SetLocalScale(start_ + punch_ * ((1 - p) * swing));
    }

private:
    Ref<GameObject> object_;
    Vector3 punch_;
    int vibrato_;
    float elasticity_;
    Vector3 start_ = Vector3::One();
};

using Vec3Get = std::function<Vector3()>;
using Vec3Set = std::function<void(Vector3)>;

std::unique_ptr<detail::Track> TransformTrack(GameObject& object, Vec3Get get, Vec3Set set,
                                              Vector3 end) {
    return std::make_unique<detail::ValueTrack<Vector3>>(object, &object, std::move(get),
                                                         std::move(set), end);
}

// The first reason that applies is logged, and the null tests come first so that later branches
// may read the state. Elapsed time counts as well as `started`, since a tween still waiting out
// its delay has already used time. An endless tween has no finite length to add to the time line.
bool CanJoin(detail::TweenState* sequence, detail::TweenState* tween) {
    const char* why = nullptr;
    if (!sequence || sequence->killed || !sequence->isSequence)
        why = "the sequence is gone";
    else if (sequence->started || sequence->elapsed > 0)
        why = "the sequence has started";
    else if (!tween || tween->killed)
        why = "the tween is gone";
    else if (tween == sequence || tween->nested)
        why = "the tween is already in a sequence";
    else if (tween->started || tween->elapsed > 0)
        why = "the tween has started";
    else if (tween->Endless())
        why = "the tween is endless";
    if (why) Log::Warning("A sequence was not changed: {}", why);
    return why == nullptr;
}

}  // namespace

// Options and control.

Tween& Tween::SetId(std::string id) {
    if (auto s = Lock()) s->id = std::move(id);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // NaN fails the comparison and infinity the finiteness test, so both become 0.
    if (auto s = Lock()) s->delay = seconds > 0 && std::isfinite(seconds) ? seconds : 0;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto s = Lock(); s && !s->isSequence) s->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto s = Lock()) {
        s->loops = loops < 0 ? -1 : std::max(loops, 1);
        s->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto s = Lock(); s && s->track) s->track->SetRelative(relative);
    return *this;
}

Tween& Tween::SetUpdate(TweenTime time) {
    if (auto s = Lock()) s->time = time;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto s = Lock()) s->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetSurviveKillAll(bool survive) {
    if (auto s = Lock()) s->surviveKillAll = survive;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (auto s = Lock()) s->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto s = Lock()) s->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnWaypoint(std::function<void(int)> callback) {
    if (auto s = Lock()) s->onWaypoint = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto s = Lock()) s->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill() {
    // Only marks the state; `IsActive` is false from here on, even while the state still exists.
    if (auto s = Lock()) s->killed = true;
}

void Tween::Complete() {
    if (auto s = Lock()) TweenSystem::CompleteNow(*s);
}

void Tween::Restart() {
    auto s = Lock();
    // A tween inside a sequence is not rewound alone, as its time is governed by the sequence.
    if (!s || s->killed || s->nested) return;
    s->Rewind();
    s->paused = false;
    s->holdFrame = App::Current().clock().frameCount();
}

void Tween::Pause() {
    if (auto s = Lock()) s->paused = true;
}

void Tween::Play() {
    if (auto s = Lock()) s->paused = false;
}

bool Tween::IsActive() const {
    auto s = Lock();
    // A completed tween still counts as active when auto-kill is off, since it can be restarted.
    return s && !s->killed && !(s->complete && s->autoKill);
}

bool Tween::IsPlaying() const {
    auto s = Lock();
    // `IsActive` must be tested first: it is false for an empty handle, which keeps the null `s`
    // from being read.
    return IsActive() && !s->paused && !s->complete;
}

bool Tween::IsComplete() const {
    auto s = Lock();
    return s && !s->killed && s->complete;
}

float Tween::Duration(bool includeLoops) const {
    auto s = Lock();
    if (!s) return 0;
    return static_cast<float>(includeLoops ? s->FullDuration() : s->delay + s->duration);
}

float Tween::Elapsed() const {
    auto s = Lock();
    return s ? static_cast<float>(s->elapsed) : 0;
}

// Sequences.

Sequence& Sequence::Insert(float at, Tween tween) {
    return Place(at > 0 && std::isfinite(at) ? at : 0, std::move(tween));
}

Sequence& Sequence::Append(Tween tween) {
    auto s = Lock();
    // A dead handle gives 0 here, and `Place` then refuses the tween.
    return Place(s ? s->duration : 0, std::move(tween));
}

Sequence& Sequence::Join(Tween tween) {
    auto s = Lock();
    return Place(s ? s->lastStart : 0, std::move(tween));
}

// Appending tweens of 0.5 s and 0.3 s puts the second at 0.5 and makes the duration 0.8; joining
// one of 1 s also starts at 0.5 and stretches it to 1.5. The child's full length, delay and loops
// included, is read once here, so changing those options afterwards does not update the sequence.
Sequence& Sequence::Place(double at, Tween tween) {
    auto s = Lock();
    auto child = tween.Lock();
    if (!CanJoin(s.get(), child.get())) return *this;
    child->nested = true;
    s->entries.push_back({at, child, nullptr, false});
    s->lastStart = at;
    s->duration = std::max(s->duration, at + child->FullDuration());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    auto s = Lock();
    if (!s || s->killed || s->started) {
        Log::Warning("A sequence was not changed: it is gone or has started");
        return *this;
    }
    // Only the end moves, so a later `Join` still lines up with the last tween, not with the gap.
    if (seconds > 0 && std::isfinite(seconds)) s->duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    auto s = Lock();
    return PlaceCallback(s ? s->duration : 0, std::move(callback));
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    return PlaceCallback(at > 0 && std::isfinite(at) ? at : 0, std::move(callback));
}

Sequence& Sequence::PlaceCallback(double at, std::function<void()> callback) {
    auto s = Lock();
    if (!s || s->killed || s->started) {
        Log::Warning("A sequence was not changed: it is gone or has started");
        return *this;
    }
    s->entries.push_back({at, nullptr, std::move(callback), false});
    // A callback placed past the end lengthens the sequence to reach it; `lastStart` is left
    // alone, so callbacks do not affect `Join`.
    s->duration = std::max(s->duration, at);
    return *this;
}

// Starters.

Tween Tweens::Start(std::unique_ptr<detail::Track> track, float duration) {
    return Tween(TweenSystem::Current().Add(std::move(track), duration, false));
}

Sequence Tweens::NewSequence() {
    // With no track there is no property to animate, which is why `SetRelative` tests for one.
    return Sequence(TweenSystem::Current().Add(nullptr, 0, true));
}

const GameObject* Tweens::OwnerObject(const Object& owner) {
    if (auto* object = dynamic_cast<const GameObject*>(&owner)) return object;
    if (auto* component = dynamic_cast<const Component*>(&owner)) return &component->gameObject();
    return nullptr;
}

int Tweens::RoundToInt(float v) {
    if (!std::isfinite(v)) return 0;
    // Half the range, because the largest int is not exact as a float and would round up out of
    // range. With 32-bit ints the limit becomes 1073741824, which converts back exactly. Halves
    // round away from zero: 2.5 gives 3.
    const float limit = static_cast<float>(std::numeric_limits<int>::max() / 2);
    return static_cast<int>(std::lround(std::clamp(v, -limit, limit)));
}

Tween Tweens::MoveTo(GameObject& object, Vector3 position, float duration) {
    // The functions capture a plain pointer; `ValueTrack` calls them only while the object lives.
    // The world position is turned into a local one at every step, so the path holds in world
    // space even if the parent moves.
    GameObject* o = &object;
    return Start(TransformTrack(
                     object, [o] { return o->transform().position(); },
                     [o](Vector3 v) { o->transform().SetPosition(v); }, position),
                 duration);
}

Tween Tweens::LocalMoveTo(GameObject& object, Vector3 position, float duration) {
    GameObject* o = &object;
    return Start(TransformTrack(
                     object, [o] { return o->transform().localPosition(); },
                     [o](Vector3 v) { o->transform().SetLocalPosition(v); }, position),
                 duration);
}

Tween Tweens::ScaleTo(GameObject& object, Vector3 scale, float duration) {
    GameObject* o = &object;
    return Start(TransformTrack(
                     object, [o] { return o->transform().localScale(); },
                     [o](Vector3 v) { o->transform().SetLocalScale(v); }, scale),
                 duration);
}

// Angles do not take the shorter way round: from 350 to 10 the midpoint is 180, so give 370 to
// turn on through 360.
Tween Tweens::LocalRotateTo(GameObject& object, Vector3 eulerAngles, float duration) {
    GameObject* o = &object;
    return Start(TransformTrack(
                     object, [o] { return o->transform().localEulerAngles(); },
                     [o](Vector3 v) { o->transform().SetLocalEulerAngles(v); }, eulerAngles),
                 duration);
}

Tween Tweens::PunchScale(GameObject& object, Vector3 punch, float duration, int vibrato,
                         float elasticity) {
    return Start(std::make_unique<PunchTrack>(object, punch, vibrato, elasticity), duration)
        .SetEase(Ease::Linear);
}

Tween Tweens::LocalPath(GameObject& object, std::vector<Vector3> points, float duration,
                        int resolution) {
    return Start(std::make_unique<PathTrack>(object, std::move(points), resolution), duration);
}

// Control.

int Tweens::Kill(std::string_view id) {
    return TweenSystem::Current().Kill(id);
}

int Tweens::Kill(const Object& target) {
    return TweenSystem::Current().Kill(target);
}

int Tweens::KillAll() {
    return TweenSystem::Current().KillAll();
}

int Tweens::Complete(std::string_view id) {
    return TweenSystem::Current().Complete(id);
}

bool Tweens::IsTweening(std::string_view id) {
    return TweenSystem::Current().IsTweening(id);
}

bool Tweens::IsTweening(const Object& target) {
    return TweenSystem::Current().IsTweening(target);
}

int Tweens::ActiveCount() {
    return TweenSystem::Current().ActiveCount();
}

}  // namespace zolt::engine
