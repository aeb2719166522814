/*
 * Repeatedly picks a random clickable object from the active UI trees and sends a click to
 * whatever collider lies on top at its position. `OnEnable` starts the repetition and `OnDisable`
 * cancels it; `Search` runs one round and reports how far it got. The round gathers candidates,
 * draws one with a click handler, hit-tests its point and delivers the event. The hooks are shared
 * by all tappers and, where set, take precedence over the scene references.
 */
#include "data/AutoClicker.h"

#include "engine/Log.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/EventListener.h"
#include "engine/widgets/Events.h"
#include "engine/widgets/Root.h"
#include "engine/widgets/Toggle.h"

#include <utility>

namespace zolt {

using engine::Component;
using engine::GameObject;
using engine::Inactive;
using engine::Ref;
namespace widgets = engine::widgets;

namespace {

AutoClickerHooks& Hooks() {
    static AutoClickerHooks hooks;
    return hooks;
}

// Adds a parent before its children. Only `activeSelf` is tested, so the ancestors of the starting
// object are not considered.
void CollectFrom(GameObject* object, std::vector<GameObject*>& out) {
    if (!object || !object->activeSelf()) return;
    if (object->GetComponent<widgets::BoxCollider>()) out.push_back(object);
    for (std::size_t i = 0; i < object->childCount(); ++i) CollectFrom(object->GetChild(i), out);
}

// "OnClick" to every enabled receiver on the object itself, each held by a Ref, since a click
// may destroy the others.
void SendOnClick(GameObject& object, engine::Vector3 world, engine::Vector2 screen) {
    // The component query also returns those of descendants, so the owner is compared to keep only
    // this object's own.
    std::vector<Ref<Component>> receivers;
    for (Component* c : object.GetComponentsInChildren<Component>(Inactive::Include))
        if (&c->gameObject() == &object && dynamic_cast<widgets::EventReceiver*>(c))
            receivers.emplace_back(c);
    widgets::PointerEvent e;
    e.pointerId = widgets::Events::kTapPointer;
    e.screen = screen;
    // All three world points are equal, so the event shows no movement between press and click.
    e.world = e.previousWorld = e.pressWorld = world;
    for (const Ref<Component>& r : receivers) {
        Component* c = r.get();
        // Checked just before each call, because an earlier receiver's handler may have destroyed
        // or disabled this one.
        if (c && c->isActiveAndEnabled()) dynamic_cast<widgets::EventReceiver*>(c)->OnClick(e);
    }
}

}  // namespace

void AutoClicker::SetHooks(AutoClickerHooks hooks) {
    // Replaces both hooks together; one left empty makes its query read the scene objects again.
    Hooks() = std::move(hooks);
}

void AutoClicker::ResetHooks() {
    Hooks() = {};
}

AutoClicker::AutoClicker() : random_(std::random_device{}()) {}

void AutoClicker::OnEnable() {
    // The name must match the one `OnDisable` cancels. `TimeInterval` is read once per enabling.
    InvokeRepeating(
        "Search", [this] { Search(); }, kFirstDelay, TimeInterval);
}

void AutoClicker::OnDisable() {
    CancelInvoke("Search");
}

bool AutoClicker::LoadingOverlayActive() const {
    if (Hooks().loadingOverlayActive) return Hooks().loadingOverlayActive();
    const GameObject* overlay = LoadingOverlay.get();
    return overlay && overlay->activeInHierarchy();
}

std::vector<GameObject*> AutoClicker::OpenModals() const {
    if (Hooks().openModals) return Hooks().openModals();
    std::vector<GameObject*> open;
    if (const GameObject* modals = Modals.get())
        for (std::size_t i = 0; i < modals->childCount(); ++i)
            if (GameObject* child = modals->GetChild(i); child && child->activeInHierarchy())
                open.push_back(child);
    return open;
}

std::vector<GameObject*> AutoClicker::CollectCandidates() const {
    std::vector<GameObject*> out;
    const std::vector<GameObject*> modals = OpenModals();
    if (!modals.empty()) {
        // Hooked modals may lie anywhere, so each is walked on its own. Without the hook the walk
        // starts at `Modals`, which skips inactive children itself and also takes `Modals` if that
        // carries a collider.
        if (Hooks().openModals) {
            for (GameObject* modal : modals) CollectFrom(modal, out);
        } else {
            CollectFrom(Modals.get(), out);
        }
        return out;
    }
    CollectFrom(MainUI.get(), out);
    CollectFrom(CityView.get(), out);
    return out;
}

bool AutoClicker::HasClickHandler(const GameObject& object) {
    return object.GetComponent<widgets::Button>() || object.GetComponent<widgets::Toggle>() ||
           object.GetComponent<widgets::EventListener>() ||
           object.GetComponent<widgets::CenterOnClick>() || object.GetComponent<OnClickHandler>();
}

AutoClickerSearch AutoClicker::Search() {
    if (LoadingOverlayActive()) return AutoClickerSearch::Loading;
    std::vector<GameObject*> candidates = CollectCandidates();
    if (candidates.empty()) return AutoClickerSearch::NoCandidate;

    // Drawing without putting back picks uniformly among the clickable candidates, as drawing
    // with putting back would, and ends after one pass when none is clickable.
    GameObject* chosen = nullptr;
    // Slots before `i` hold candidates already rejected. With A, B, C and a first draw of 2, the
    // order becomes C, B, A; if C has no handler, the next draw covers only slots 1 and 2, so C
    // cannot return. The list is not empty here, so `size() - 1` cannot wrap.
    for (std::size_t i = 0; i < candidates.size() && !chosen; ++i) {
        std::uniform_int_distribution<std::size_t> draw(i, candidates.size() - 1);
        std::swap(candidates[i], candidates[draw(random_)]);
        if (HasClickHandler(*candidates[i])) chosen = candidates[i];
    }
    if (!chosen) {
        engine::Log::Debug("AutoClicker: none of {} candidates has a click handler",
                           candidates.size());
        return AutoClickerSearch::NoClickHandler;
    }
    // Recorded before the hit test, so it changes on a miss too, unlike `lastTapped_`.
    LastObjectClicked = chosen;

    const engine::Vector2 screen =
        widgets::Root::WorldPointToScreen(chosen->transform().position());
    const engine::Vector3 world = widgets::Root::ScreenPointToWorld(screen);
    GameObject* hit = widgets::Events::HitTest(world);
    if (!hit) return AutoClickerSearch::Missed;
    // Bookkeeping and logging come before the click, since a handler may destroy either object.
    // The tap counts even if the hit object has no enabled receiver.
    lastTapped_ = hit;
    ++tapCount_;
    engine::Log::Debug("AutoClicker: tapped '{}' (aimed at '{}')", hit->name(), chosen->name());
    SendOnClick(*hit, world, screen);
    return AutoClickerSearch::Tapped;
}

}  // namespace zolt
