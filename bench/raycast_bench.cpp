// The canvas raycaster that lets toolkit panels hide canvas graphics, which runs for every
// pointer event: one `PanelAwareRaycaster::Raycast` at the middle of a camera canvas of 200
// graphics that all lie under the pointer, behind three visible toolkit panels whose colliders
// the pointer's ray crosses (their sorting order below the canvas's, so every graphic is hit and
// recorded). Reports the time and the heap allocations per call; only the list of blocking panels
// is made per call, the hit lists are reused.
#include "AllocationCounter.h"
#include "engine/App.h"
#include "engine/Camera.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventData.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/EventCamera.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "ui/PanelAwareRaycaster.h"
#include "ui/UIComponents.h"
#include "ui/UIHooks.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace zolt;
namespace canvas = engine::canvas;
using engine::GameObject;

constexpr int kGraphics = 200;
constexpr int kPanels = 3;

void BM_PanelAwareRaycast(benchmark::State& state) {
    engine::Log::SetConsole(false);
    engine::Device::SetScreenSize(1080, 1920);
    engine::App app;
    app.SetTeardown(engine::Teardown::Silent);

    GameObject& cameraObject = GameObject::Create("Canvas Camera");
    auto* camera = cameraObject.AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 10;
    cameraObject.transform().SetLocalPosition({0, 0, -10});
    GameObject& canvasObject = GameObject::Create("Canvas");
    auto* view = canvasObject.AddComponent<canvas::Canvas>();
    view->renderMode = canvas::RenderMode::ScreenSpaceCamera;
    view->worldCamera = camera;
    view->planeDistance = 5;
    view->sortingOrder = 10;
    auto* raycaster = canvasObject.AddComponent<PanelAwareRaycaster>();
    raycaster->SetBlockingObjects(PanelAwareRaycaster::BlockingObjects::Panels);
    for (int i = 0; i < kGraphics; ++i) {
        GameObject& g = GameObject::Create("Graphic " + std::to_string(i), &canvasObject);
        g.AddComponent<canvas::Image>();
        g.GetComponent<canvas::RectTransform>()->SetSize({400, 400});
    }

    UIComponents components;
    GameObject& ui = GameObject::Create("UI Camera");
    ui.AddComponent<engine::Camera>();
    ui.AddComponent<engine::widgets::EventCamera>();
    components.widgetCamera = &ui;
    UIHooks::SetHub({nullptr, nullptr, nullptr, &components, nullptr});
    for (int i = 0; i < kPanels; ++i) {
        GameObject& window = GameObject::Create("Window " + std::to_string(i));
        window.transform().SetLocalPosition({0, 0, -9 + i * 0.5f});
        window.AddComponent<engine::widgets::Panel>()->SetSortingOrder(i);
        GameObject& background = GameObject::Create("Background", &window);
        background.AddComponent<engine::widgets::Widget>()->SetDimensions(100, 100);
        background.AddComponent<engine::widgets::BoxCollider>();
    }
    app.Step();

    canvas::PointerEventData pointer;
    pointer.position = {540, 960};
    std::vector<canvas::RaycastResult> results;
    results.reserve(kGraphics);
    raycaster->Raycast(pointer, results);  // the shared lists grow once
    if (results.size() != static_cast<std::size_t>(kGraphics)) {
        state.SkipWithError("the raycaster did not hit every graphic");
        return;
    }
    const auto before = bench::Allocations();
    for (auto _ : state) {
        results.clear();
        raycaster->Raycast(pointer, results);
        benchmark::DoNotOptimize(results.data());
    }
    const auto calls = static_cast<double>(state.iterations());
    state.counters["allocs_per_call"] = static_cast<double>(bench::Allocations() - before) / calls;
    state.counters["hits"] = static_cast<double>(results.size());
    state.SetItemsProcessed(state.iterations());
    UIHooks::Reset();
    engine::Device::Reset();
}
BENCHMARK(BM_PanelAwareRaycast);

}  // namespace
