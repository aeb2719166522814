// `AutoClicker`: the automatic tapper of test runs. A scene component; while it is shown it runs
// one search first after 0.001 s and then every `TimeInterval` seconds of engine time, and hiding
// it cancels the repetition. One search:
//   1. nothing while the loading overlay is active;
//   2. candidates: with a modal open, the objects of the open modals only; else those of `MainUI`
//      and then of `CityView`. Collecting from an object skips it and its subtree when it is not
//      active itself, takes it when it carries a box collider, then goes through its children;
//   3. candidates are drawn at random, without drawing one twice, until one has a click handler
//      (a component that answers "OnClick", see `HasClickHandler`); it becomes
//      `LastObjectClicked`. So one search draws at most once per candidate and ends, also when
//      none has a handler (then it taps nothing);
//   4. that object's position goes to the screen and back through the UI's event camera; the
//      topmost collider there (maybe another object lying on top) gets "OnClick": every enabled
//      receiver on it, as a tap's click would reach it, without the press and selection.
//
// The loading overlay and the open modals are read through `AutoClickerHooks`, which the UI
// framework fills when the game starts (its loading overlay and modal stack); without a hook the
// tapper reads its scene objects: `LoadingOverlay` active in the hierarchy, and the active direct
// children of `Modals` as the open modals. Main thread only; one search is linear in the size of
// the trees it walks.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace zolt {

// A game component that handles the "OnClick" message the tapper sends (besides the toolkit's
// buttons, toggles, event listeners and centre-on-click rows): it implements
// engine::widgets::EventReceiver::OnClick and carries this mark, since C++ cannot ask a class
// which methods it declares.
class OnClickHandler {
public:
    virtual ~OnClickHandler() = default;
};

struct AutoClickerHooks {
    // Whether the loading overlay covers the screen now.
    std::function<bool()> loadingOverlayActive;
    // The roots of the modals open now, in stack order; empty when none is open.
    std::function<std::vector<engine::GameObject*>()> openModals;
};

enum class AutoClickerSearch {
    Loading,         // the loading overlay is active: nothing done
    NoCandidate,     // no active object with a collider
    NoClickHandler,  // candidates, none with a click handler: nothing tapped
    Missed,          // the chosen object's point reached no collider
    Tapped           // a collider at that point got "OnClick"
};

class AutoClicker : public engine::Component {
public:
    static constexpr double kFirstDelay = 0.001;

    engine::Ref<engine::GameObject> MainUI;
    engine::Ref<engine::GameObject> CityView;
    engine::Ref<engine::GameObject> Modals;
    engine::Ref<engine::GameObject> LoadingOverlay;
    engine::Ref<engine::GameObject> LastObjectClicked;
    float TimeInterval = 1;

    // Process-wide; the UI framework sets them once, tests set fakes and reset them.
    static void SetHooks(AutoClickerHooks hooks);
    static void ResetHooks();

    AutoClicker();
    // A fixed sequence of draws (tests); otherwise seeded from the system's random source.
    void Seed(std::uint32_t seed) { random_.seed(seed); }

    // One search, as the repetition runs it.
    AutoClickerSearch Search();
    // The object that received the last tap (null when none or since destroyed).
    engine::GameObject* lastTapped() const { return lastTapped_.get(); }
    // Taps sent since the tapper was made.
    std::uint64_t tapCount() const { return tapCount_; }

    // The candidates of step 2, in collection order.
    std::vector<engine::GameObject*> CollectCandidates() const;
    // A component of the object itself answers "OnClick".
    static bool HasClickHandler(const engine::GameObject& object);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool LoadingOverlayActive() const;
    std::vector<engine::GameObject*> OpenModals() const;

    std::mt19937 random_;
    engine::Ref<engine::GameObject> lastTapped_;
    std::uint64_t tapCount_ = 0;
};

}  // namespace zolt
