/*
 * Turns pointer positions into notifications for components. Down picks the topmost collider
 * through HitTest, stores a gesture under the pointer's id and moves the selection; Move, Up and
 * Cancel look that gesture up and do nothing without one. Notifications go through Send, which
 * calls the object's receivers one by one. Handlers may destroy objects or call back into Events,
 * so Move sends a copy of its event, and Up and Cancel erase the gesture before any handler runs.
 */
#include "engine/widgets/Events.h"

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Root.h"
#include "engine/widgets/Widget.h"

#include <algorithm>
#include <climits>
#include <map>
#include <string>

namespace zolt::engine::widgets {

namespace {

struct Gesture {
    Ref<GameObject> pressed;
    Vector2 pressScreen{};
    PointerEvent event;
};

// Gestures belong to one App: a new App (a new test) starts with none.
struct State {
    const App* app = nullptr;
    std::map<int, Gesture> gestures;
    Ref<GameObject> selected;
    const PointerEvent* current = nullptr;
    float dragThreshold = 10;
};

// Each access compares the stored App with the current one, so the first call under another App
// drops the old gestures and selection. The object is static, so a reference to it stays valid
// while handlers run.
State& S() {
    static State state;
    const App* app = App::TryCurrent();
    if (state.app != app) {
        state.app = app;
        state.gestures.clear();
        state.selected.reset();
        state.current = nullptr;
    }
    return state;
}

struct HitKey {
    int sortingOrder = 0;
    int panelDepth = 0;
    int widgetDepth = 0;
    std::vector<std::size_t> treePath;  // sibling indices from the root down
};

// The first field that differs decides. Tree paths compare lexicographically: a child at {0,2,0}
// is above its parent at {0,2}, since the longer path wins on an equal start, and a sibling at
// {0,3} is above both.
bool Above(const HitKey& a, const HitKey& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.panelDepth != b.panelDepth) return a.panelDepth > b.panelDepth;
    if (a.widgetDepth != b.widgetDepth) return a.widgetDepth > b.widgetDepth;
    return a.treePath > b.treePath;
}

HitKey KeyOf(GameObject& object) {
    HitKey k;
    if (const Panel* p = Panel::Find(object)) {
        k.sortingOrder = p->sortingOrder();
        k.panelDepth = p->depth();
    }
    if (const Widget* w = object.GetComponent<Widget>()) {
        k.widgetDepth = w->depth();
    } else {
        // INT_MIN marks that no widget was found, so negative depths still count: widgets at -5
        // and -2 give -2, and no widget at all gives 0.
        int best = INT_MIN;
        for (const Widget* c : object.GetComponentsInChildren<Widget>())
            best = std::max(best, c->depth());
        k.widgetDepth = best == INT_MIN ? 0 : best;
    }
    for (const GameObject* o = &object; o; o = o->parent())
        k.treePath.push_back(o->GetSiblingIndex());
    // The walk went from the object upward, but the comparison must begin at the root.
    std::reverse(k.treePath.begin(), k.treePath.end());
    return k;
}

bool InsideClips(const GameObject& object, Vector3 world) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        const Panel* p = o->GetComponent<Panel>();
        // A disabled panel does not clip, but the walk goes on, since a panel further up may still
        // hide the point.
        if (p && p->isActiveAndEnabled() && !p->IsVisible(world)) return false;
    }
    return true;
}

// The receivers of `object` itself, held so that a handler may destroy any of them.
std::vector<Ref<Component>> ReceiversOf(GameObject& object) {
    std::vector<Ref<Component>> out;
    // The search covers the whole subtree, so components of children are filtered out. Disabled
    // ones stay in the list, because Send tests that just before each call.
    for (Component* c : object.GetComponentsInChildren<Component>(Inactive::Include))
        if (&c->gameObject() == &object && dynamic_cast<EventReceiver*>(c)) out.emplace_back(c);
    return out;
}

// Lists the receivers first and tests each just before its call, so one that an earlier handler
// destroyed or disabled is skipped. A null event, as for selection and typing, leaves the current
// event as it was; a nested Send puts the outer event back when it returns.
template <typename F>
void Send(GameObject* object, const PointerEvent* e, F&& call) {
    if (!object) return;
    State& s = S();
    const PointerEvent* before = s.current;
    if (e) s.current = e;
    for (const Ref<Component>& r : ReceiversOf(*object)) {
        Component* c = r.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        call(*dynamic_cast<EventReceiver*>(c));
    }
    s.current = before;
}

Vector2 ScreenOf(Vector3 world) {
    return Root::WorldPointToScreen(world);
}

// The gesture is stored before any handler runs, so pressedObject(id) already answers inside
// OnSelect and OnPress. A touch that hits nothing also stores one, with a null object, and clears
// the selection.
void Down(int id, Vector2 screen, Vector3 world) {
    State& s = S();
    GameObject* hit = Events::HitTest(world);
    Gesture g;
    g.pressed = hit;
    g.pressScreen = screen;
    g.event.pointerId = id;
    g.event.screen = screen;
    g.event.world = g.event.previousWorld = g.event.pressWorld = world;
    s.gestures[id] = g;
    const Ref<GameObject> target = hit;
    Events::SetSelectedObject(hit);  // its handlers may destroy the object
    PointerEvent e = g.event;
    Send(target.get(), &e, [&](EventReceiver& r) { r.OnPress(e, true); });
}

void Move(int id, Vector2 screen, Vector3 world) {
    State& s = S();
    auto it = s.gestures.find(id);
    if (it == s.gestures.end()) return;
    Gesture& g = it->second;
    g.event.previousWorld = g.event.world;
    g.event.world = world;
    g.event.screen = screen;
    const Vector3 delta = world - g.event.previousWorld;
    // Measured from the press, not from the last move, and strictly: with a threshold of 10, a
    // press at x 100 is no drag at x 110 but becomes one at x 111. The flag then stays set even if
    // the pointer comes back.
    const bool starting =
        !g.event.dragging && (screen - g.pressScreen).Magnitude() > s.dragThreshold;
    if (starting) g.event.dragging = true;
    // A copy, since a handler may release this pointer or call Reset, which would leave g
    // referring to an erased entry.
    PointerEvent e = g.event;
    // Held by Ref and read again for each notification: a receiver may destroy the object.
    const Ref<GameObject> pressed = g.pressed;
    if (starting) Send(pressed.get(), &e, [&](EventReceiver& r) { r.OnDragStart(e); });
    if (e.dragging) Send(pressed.get(), &e, [&](EventReceiver& r) { r.OnDrag(e, delta); });
}

void Up(int id, Vector2 screen, Vector3 world) {
    State& s = S();
    auto it = s.gestures.find(id);
    if (it == s.gestures.end()) return;
    // Copied out and erased first, so during these notifications pressedObject(id) is null, and a
    // handler may start a new gesture with the same id.
    Gesture g = it->second;
    s.gestures.erase(it);
    g.event.previousWorld = g.event.world;
    g.event.world = world;
    g.event.screen = screen;
    PointerEvent e = g.event;
    Ref<GameObject> pressed = g.pressed;
    Send(pressed.get(), &e, [&](EventReceiver& r) { r.OnPress(e, false); });
    // The hit test for a click runs after OnPress(false), so a handler that disables the collider
    // there prevents the click. The null check matters: with nothing pressed and nothing hit, both
    // sides would be null and equal.
    if (e.dragging) {
        Send(pressed.get(), &e, [&](EventReceiver& r) { r.OnDragEnd(e); });
    } else if (pressed && Events::HitTest(world) == pressed.get()) {
        Send(pressed.get(), &e, [&](EventReceiver& r) { r.OnClick(e); });
    }
}

// Like Up, but the event keeps the positions of the last down or move, since no new one comes with
// it.
void Cancel(int id) {
    State& s = S();
    auto it = s.gestures.find(id);
    if (it == s.gestures.end()) return;
    Gesture g = it->second;
    s.gestures.erase(it);
    PointerEvent e = g.event;
    Ref<GameObject> pressed = g.pressed;
    Send(pressed.get(), &e, [&](EventReceiver& r) { r.OnPress(e, false); });
    if (e.dragging) Send(pressed.get(), &e, [&](EventReceiver& r) { r.OnDragEnd(e); });
}

}  // namespace

GameObject* Events::HitTest(Vector3 worldPoint) {
    const auto all = HitAll(worldPoint);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> Events::HitAll(Vector3 worldPoint) {
    std::vector<std::pair<HitKey, GameObject*>> hits;
    for (BoxCollider* c : BoxCollider::All()) {
        if (!c->isActiveAndEnabled() || !c->Contains(worldPoint)) continue;
        GameObject& o = c->gameObject();
        if (!InsideClips(o, worldPoint)) continue;
        // An object with several colliders at the point is listed once.
        if (std::any_of(hits.begin(), hits.end(), [&](const auto& h) { return h.second == &o; }))
            continue;
        hits.emplace_back(KeyOf(o), &o);
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const auto& a, const auto& b) { return Above(a.first, b.first); });
    std::vector<GameObject*> out;
    out.reserve(hits.size());
    for (auto& h : hits) out.push_back(h.second);
    return out;
}

void Events::PointerDown(int id, Vector2 screen) {
    Down(id, screen, Root::ScreenPointToWorld(screen));
}
void Events::PointerMove(int id, Vector2 screen) {
    Move(id, screen, Root::ScreenPointToWorld(screen));
}
void Events::PointerUp(int id, Vector2 screen) {
    Up(id, screen, Root::ScreenPointToWorld(screen));
}
void Events::PointerCancel(int id) {
    Cancel(id);
}
void Events::PointerDownAt(int id, Vector3 world) {
    Down(id, ScreenOf(world), world);
}
void Events::PointerMoveAt(int id, Vector3 world) {
    Move(id, ScreenOf(world), world);
}
void Events::PointerUpAt(int id, Vector3 world) {
    Up(id, ScreenOf(world), world);
}

GameObject* Events::Tap(Vector3 world) {
    // Tested before the tap, because its handlers may change what lies at the point; the Ref gives
    // null if they destroyed the object.
    Ref<GameObject> hit = HitTest(world);
    PointerDownAt(kTapPointer, world);
    PointerUpAt(kTapPointer, world);
    return hit.get();
}

GameObject* Events::TapScreen(Vector2 screen) {
    return Tap(Root::ScreenPointToWorld(screen));
}

void Events::Drag(Vector3 from, Vector3 to, int steps) {
    steps = std::max(steps, 1);
    PointerDownAt(kTapPointer, from);
    // Counts from 1, since the press already stands at the start: from x 0 to 40 in 4 steps the
    // moves go to 10, 20, 30 and 40.
    for (int i = 1; i <= steps; ++i)
        PointerMoveAt(kTapPointer, Vector3::Lerp(from, to, static_cast<float>(i) / steps));
    PointerUpAt(kTapPointer, to);
}

GameObject* Events::selectedObject() {
    return S().selected.get();
}

void Events::SetSelectedObject(GameObject* object) {
    State& s = S();
    GameObject* before = s.selected.get();
    if (before == object) return;
    s.selected = object;
    Send(before, nullptr, [](EventReceiver& r) { r.OnSelect(false); });
    // A handler of OnSelect(false) may have selected something else or destroyed the object;
    // OnSelect(true) is then left out.
    if (s.selected.get() == object)
        Send(object, nullptr, [](EventReceiver& r) { r.OnSelect(true); });
}

GameObject* Events::pressedObject(int id) {
    State& s = S();
    auto it = s.gestures.find(id);
    return it == s.gestures.end() ? nullptr : it->second.pressed.get();
}

bool Events::isDragging(int id) {
    State& s = S();
    auto it = s.gestures.find(id);
    return it != s.gestures.end() && it->second.event.dragging;
}

const PointerEvent* Events::current() {
    return S().current;
}

void Events::Type(std::string_view text) {
    Send(selectedObject(), nullptr, [&](EventReceiver& r) { r.OnType(text); });
}

void Events::SubmitKey() {
    Send(selectedObject(), nullptr, [](EventReceiver& r) { r.OnSubmitKey(); });
}

float Events::dragThreshold() {
    return S().dragThreshold;
}

void Events::SetDragThreshold(float pixels) {
    S().dragThreshold = std::max(pixels, 0.0f);
}

void Events::Reset() {
    State& s = S();
    s.gestures.clear();
    s.selected.reset();
    s.current = nullptr;
}

ClickResult Click(const GameObject& root, std::string_view path) {
    // The path below the root is tried first, so a child that bears the root's name wins. Failing
    // that, under a root named Window, Window/Ok is looked up as Ok, and Window alone gives the
    // root itself.
    GameObject* target = root.Find(path);
    if (!target) {
        const std::string prefix = root.name() + "/";
        if (path == root.name())
            target = const_cast<GameObject*>(&root);
        else if (path.substr(0, prefix.size()) == prefix)
            target = root.Find(path.substr(prefix.size()));
    }
    if (!target) {
        Log::Warning("Click: no object at '{}' under '{}'", path, root.name());
        return ClickResult::NotFound;
    }
    return Click(*target);
}

ClickResult Click(GameObject& target) {
    if (!target.activeInHierarchy()) return ClickResult::Inactive;
    Vector3 point;
    // A collider that is switched off still gives a point to aim at; the hit test there then
    // decides between Missed and Blocked.
    if (const BoxCollider* c = target.GetComponent<BoxCollider>()) {
        point = c->worldCenter();
    } else if (const Widget* w = target.GetComponent<Widget>()) {
        point = w->worldCenter();
    } else {
        return ClickResult::NoArea;
    }
    const GameObject* hit = Events::HitTest(point);
    Events::Tap(point);  // the tap may destroy either object: only the answer above is used
    if (!hit) return ClickResult::Missed;
    return hit == &target ? ClickResult::Clicked : ClickResult::Blocked;
}

}  // namespace zolt::engine::widgets
