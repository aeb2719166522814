// For the suites that open windows the player's way, one after another, and walk each with
// `BlankWidgets`: `Tap` taps an object as a player would (a failure says what took the tap
// instead), `ShownNamed` finds a shown object by name, `WaitUnblocked` waits for the answer of a
// request that blocks the UI, `BackToTheCity` leaves the city view the
// only window once the UI is no longer blocked (the closed ones faded out, a window left open under
// an overlay closed too, so the next opening starts afresh); `BlankPlacesOnceFilled`
// (BlankWidgets.h) then gives what a shown window still leaves blank.
#pragma once

#include "core/GameManager.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Events.h"
#include "engine/widgets/Panel.h"
#include "support/BlankWidgets.h"
#include "support/StepUntil.h"
#include "ui/UIComponents.h"
#include "ui/UIHooks.h"
#include "ui/UIModal.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::test {

inline engine::GameObject* ShownNamed(engine::GameObject& root, std::string_view name) {
    if (!root.activeInHierarchy()) return nullptr;
    if (root.name() == name) return &root;
    for (std::size_t i = 0; i < root.childCount(); ++i)
        if (engine::GameObject* found = ShownNamed(*root.GetChild(i), name)) return found;
    return nullptr;
}

inline bool Tap(engine::GameObject* object) {
    namespace w = engine::widgets;
    if (!object) ADD_FAILURE() << "nothing to tap";
    const w::ClickResult result = object ? w::Click(*object) : w::ClickResult::NotFound;
    if (object && result != w::ClickResult::Clicked) {
        std::string by;
        if (const auto* collider = object->GetComponent<w::BoxCollider>())
            for (engine::GameObject* o = w::Events::HitTest(collider->worldCenter()); o;
                 o = o->parent())
                by = o->name() + (by.empty() ? "" : "/") + by;
        ADD_FAILURE() << object->name() << ": tap result " << static_cast<int>(result)
                      << (by.empty() ? "" : ", taken by ") << by;
    }
    return result == w::ClickResult::Clicked;
}

// Until a request that a window sent has its answer: the blocker would take every tap.
inline void WaitUnblocked(engine::App& app) {
    engine::GameObject* blocker = UIHooks::Hub()->uiComponents->fullScreenPreloader.get();
    StepUntil(
        app,
        [blocker] {
            return !GameManager::isUIBlocked && !(blocker && blocker->activeInHierarchy());
        },
        3);
}

inline void BackToTheCity(engine::App& app) {
    UIWindows& windows = *UIHooks::Hub()->uiWindows;
    engine::GameObject& city = windows.cityView->gameObject();
    const auto cityOnly = [&] {
        UIModal::HideAll();
        UIWindow::CloseAll();
        UIWindow::Add(windows.cityView.get());
        city.SetActive(true);
    };
    WaitUnblocked(app);
    cityOnly();
    StepUntil(
        app, [] { return UIWindow::fading().empty(); }, 3);
    engine::GameObject& holder = windows.windowHolder->gameObject();
    for (std::size_t i = 0; i < holder.childCount(); ++i)
        if (engine::GameObject* other = holder.GetChild(i); other != &city) other->SetActive(false);
    cityOnly();
    app.Step(2);
}

}  // namespace zolt::test
