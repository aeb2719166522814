/*
 * Assembles the city inside an existing game scene and connects it to the rest of the program.
 * Build fills the slots, adds the window panels and their contents, lays the tiles and the ambient
 * animations under the scroll object, and puts the timer queue under the main interface. Parts for
 * which the hub has no place are left out. The slots written here for the queue go through
 * HubQueue, and those for a tile through UICityTile::Of, at the time of the call, so they do
 * nothing when the part is absent.
 */
#include "city/CityScene.h"

#include "city/BoatAnimations.h"
#include "city/BuildingPanels.h"
#include "city/CityAnimationsHelper.h"
#include "city/CityWindows.h"
#include "city/GameManagerCityView.h"
#include "city/HeliAnimations.h"
#include "city/HospitalWindows.h"
#include "city/PlaneAnimations.h"
#include "city/TroopWindows.h"
#include "city/UICityScrollView.h"
#include "city/UICityTile.h"
#include "city/UICityView.h"
#include "core/CityViewHooks.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/ServerConfiguration.h"
#include "core/SocialHooks.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "ui/MainScene.h"
#include "ui/QueueBarParts.h"
#include "ui/SceneBuilding.h"
#include "ui/SceneParts.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIQueue.h"
#include "ui/UIQueueTimer.h"
#include "ui/UIScripts.h"
#include "ui/UIWindowButton.h"
#include "ui/UIWindows.h"

#include <fmt/format.h>

#include <string>
#include <utility>

namespace zolt {

namespace {

using engine::GameObject;
namespace w = engine::widgets;

using sceneparts::Child;
using sceneparts::SpriteOn;

// Looked up anew for each use, so a slot filled once works with whichever queue the running hub
// has; null when the hub, its scripts or the queue is missing.
UIQueue* HubQueue() {
    GameManager* hub = GameManager::Instance();
    return hub && hub->uiScripts ? hub->uiScripts->uiQueue.get() : nullptr;
}

// The tile roots' widgets, inactive ones included, in tile order.
template <typename F>
void ForEachTile(F&& f) {
    for (GameObject* tile : GameManager::cityTiles)
        if (tile)
            if (UICityTile* view = UICityTile::Of(*tile)) f(*view);
}

// An object's dump of what is shown, on one line.
std::string OneLine(const GameObject& o) {
    // A dump of "Tile 3", "  Level" and a blank line comes out as "Tile 3 / Level": leading spaces
    // go, and blank lines add no separator.
    std::string text = w::Dump(o, {.includeInactive = false});
    std::string line;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // The last line may lack a newline; taking the end of the text then makes start pass the
        // size, which ends the loop.
        if (end == std::string::npos) end = text.size();
        std::string_view part(text.data() + start, end - start);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        if (!part.empty()) {
            if (!line.empty()) line += " / ";
            line += part;
        }
        start = end + 1;
    }
    return line;
}

// The ambient animations' objects along the city's edges; they come to life only with the
// bundle "cityanimations".
void BuildAnimations(GameObject& city) {
    GameObject& holder = Child("City Animations", city);
    GameObject& planes = Child("Plane", holder);
    auto* plane = planes.AddComponent<PlaneAnimations>();
    plane->plane = &Child("Aeroplane", planes);
    plane->startPos = {-700, -420, 0};
    plane->takeOffPos = {-500, -420, 0};
    plane->airPos1 = {-200, -300, 0};
    plane->airPos2 = {300, -100, 0};
    plane->endPos = {900, 200, 0};
    GameObject& helis = Child("Helicopter", holder);
    auto* heli = helis.AddComponent<HeliAnimations>();
    heli->heli = &Child("Heli", helis);
    // Each landing list is the take-off list of the same side in reverse, so a changed point has
    // to be changed in both.
    heli->leftTakeOffPoints = {{-640, 360, 0}, {-800, 500, 0}};
    heli->leftLandingPoints = {{-800, 500, 0}, {-640, 360, 0}};
    heli->rightTakeOffPoints = {{640, 360, 0}, {800, 500, 0}};
    heli->rightLandingPoints = {{800, 500, 0}, {640, 360, 0}};
    GameObject& boats = Child("Boats", holder);
    auto* boat = boats.AddComponent<BoatAnimations>();
    boat->boat = &Child("Boat", boats);
    // A child of the boat, so the splash is carried along by the boat's movement.
    boat->waterSplash = &Child("Splash", *boat->boat);
    boat->startPoints = {{-900, -700, 0}, {-900, -760, 0}};
    boat->endPoints = {{900, -700, 0}, {900, -760, 0}};
    auto* helper = holder.AddComponent<CityAnimationsHelper>();
    helper->planeAnimations = plane;
    helper->heliAnimations = heli;
    helper->boatAnimations = boat;
    helper->bundleName = std::string(CityAnimationsHelper::kBundleName);
}

}  // namespace

GameObject& CityScene::BuildTile(GameObject& city, int tileId) {
    const bool urban = tileId < kUrbanTiles;
    // Urban tiles stand six to a row and rural ones eight, each area counting from zero. Tile 8 is
    // urban row 1, column 2, at x -500 + 400 = -100 and y 420 - 150 = 270; tile 31 is rural number
    // 9, row 1, column 1, at x -430 and y -440.
    const int row = urban ? tileId / 6 : (tileId - kUrbanTiles) / 8;
    const int column = urban ? tileId % 6 : (tileId - kUrbanTiles) % 8;
    const float x = urban ? -500.0f + 200.0f * column : -600.0f + 170.0f * column;
    const float y = urban ? 420.0f - 150.0f * row : -300.0f - 140.0f * row;
    GameObject& tile = Child(fmt::format("Tile {}", tileId), city, x, y);
    tile.SetTag(urban ? "Urban" : "Rural");

    GameObject& collider = Child("Collider", tile);
    // Copied from the root, so the root's tag has to be set first.
    collider.SetTag(tile.tag());
    auto& icon = SpriteOn(collider, UICityTile::kEmptySprite, 140, 110, 2);
    collider.AddComponent<w::BoxCollider>();
    // First among the receivers: the tap makes the tile the active one before the button acts.
    auto* view = collider.AddComponent<UICityTile>();
    auto* button = collider.AddComponent<w::Button>();
    auto* opener = collider.AddComponent<UIWindowButton>();
    opener->action = UIWindowButton::Action::Show;
    view->buildingIcon = &icon;
    view->tile = &tile;
    view->uiButton = button;
    view->windowButton = opener;

    WidgetOn<w::Texture>(Child("Texture", tile), 140, 110, 1);
    GameObject& level = Child("Level", tile, -50, -45);
    SpriteOn(level, cityview::kLevelPlateSprite.data(), 40, 30, 5);
    WidgetOn<w::Label>(Child("Label", level), 36, 24, 6);
    // The level plate, like the indicator, name, scaffold and free button below, starts inactive,
    // so a new tile shows none of them until something turns them on.
    level.SetActive(false);
    view->level = &level;
    GameObject& indicator = Child("Indicator Sprite", tile, 50, 45);
    view->indicatorSprite = &SpriteOn(indicator, "", 40, 40, 6);
    indicator.SetActive(false);
    GameObject& name = Child("Name", tile, 0, -65);
    view->buildingName = &WidgetOn<w::Label>(Child("Label", name), 140, 24, 5);
    name.SetActive(false);
    view->nameHolder = &name;
    GameObject& scaffold = Child("Scaffold", tile);
    SpriteOn(scaffold, "scaffold", 140, 110, 3);
    scaffold.SetActive(false);
    view->scaffoldFx = &scaffold;
    view->animator = &Child("Animation", tile);
    GameObject& highlight = Child("Highlight", tile);
    SpriteOn(highlight, "tile_highlight", 150, 120, 1);
    // Scaled to nothing as well as inactive, so activating the object alone makes nothing visible.
    highlight.transform().SetLocalScale({0, 0, 0});
    highlight.SetActive(false);
    GameObject& free = Child("Free Button", tile, 0, 60);
    SpriteOn(free, "free_speedup_button", 90, 40, 7);
    free.AddComponent<w::BoxCollider>();
    view->freeUpgradeButton = free.AddComponent<w::Button>();
    free.SetActive(false);
    view->tileId = tileId;
    return tile;
}

UIQueue& CityScene::BuildQueue(GameObject& parent, UIComponents& components, UIScripts& scripts) {
    GameObject& holder = Child("Queue Holder", parent, -440, 150);
    // The panel behind the bars, shown while there is any; its height follows their count.
    GameObject& panelObject = Child("Queue Panel", holder);
    auto* panel = panelObject.AddComponent<w::Panel>();
    GameObject& background = Child("Background", panelObject);
    auto& height = WidgetOn<w::Widget>(background, 410, 12, 0);
    // With the pivot at the top, a change of height moves the lower edge only, so the background
    // grows downwards behind the bars.
    height.SetPivot(w::Pivot::Top);
    panel->SetAnchor(&background);
    panelObject.SetActive(false);

    GameObject& queueObject = Child("Queue", holder, 0, -6);
    queueObject.SetActive(false);  // the queue takes its grid when it wakes
    auto* grid = queueObject.AddComponent<w::Grid>();
    grid->SetArrangement(w::Arrangement::Vertical);
    grid->SetCellWidth(400);
    grid->SetCellHeight(60);
    auto* queue = queueObject.AddComponent<UIQueue>();
    // These are functions that make a row, not ready objects; the three kinds of idle row share
    // one.
    queue->barTemplate = &sceneparts::MakeQueueBar;
    queue->buildAvailable = &sceneparts::MakeQueueIdleRow;
    queue->researchAvailable = &sceneparts::MakeQueueIdleRow;
    queue->trainAvailable = &sceneparts::MakeQueueIdleRow;
    queue->queueGrid = grid;
    queue->queueDisplayTransform = &queueObject;
    queue->progressBarPanel = panel;
    queue->heightModifier = &height;

    GameObject& group = Child("Group Button", holder, 0, 20);
    SpriteOn(group, "btn_blue", 160, 40, 6);
    group.AddComponent<w::BoxCollider>();
    auto* label = group.AddComponent<UIProgressBarGroupButton>();
    label->buttonLabel = &WidgetOn<w::Label>(Child("Label", group), 150, 30, 7);
    // The handler holds a Ref and tests it at each tap rather than keeping the bare pointer, so a
    // tap without a queue does nothing.
    engine::Ref<UIQueue> held(queue);
    group.AddComponent<w::Button>()->onClick.Add([held] {
        if (held) held->ToggleProgressBarsDisplay();
    });
    group.SetActive(false);
    queue->progressBarGroupButton = &group;

    // Woken only now, with the grid, row makers, panel and group button in place; waking it
    // earlier would let it start without them.
    queueObject.SetActive(true);
    components.queueDisplay = &queueObject;
    scripts.uiQueue = queue;
    return *queue;
}

void CityScene::Build(GameManager& hub) {
    // Filled before the check below, so the slots are in place even when the hub lacks the
    // windows, components or scripts and nothing is built.
    InstallSlots();
    if (!hub.uiWindows || !hub.uiComponents || !hub.uiScripts) return;
    UIWindows& windows = *hub.uiWindows;
    UIComponents& components = *hub.uiComponents;
    UIScripts& scripts = *hub.uiScripts;

    // Added before CityWindows::Build, which puts the construct-building list only into a panel
    // that already exists.
    windows.constructBuildingList = MainScene::AddWindow(hub, "ConstructBuildingList");
    windows.buildingDetails = MainScene::AddWindow(hub, "BuildingDetails");
    windows.speedUpItems = MainScene::AddWindow(hub, "SpeedUpItems");
    CityWindows::Build(hub);
    TroopWindows::Build(hub);
    HospitalWindows::Build(hub);
    BuildingPanels::Build(hub);

    GameObject* scroll = components.cityScrollView.get();
    GameObject* cityPanel = windows.cityView ? &windows.cityView->gameObject() : nullptr;
    // The tiles need both the scroll object to hang under and the city view's panel to carry
    // UICityView; with either missing, the city is left out but the queue can still be built.
    if (scroll && cityPanel) {
        if (windows.cityScrollView) {
            windows.cityScrollView->SetClipping(w::Clipping::SoftClip);
            windows.cityScrollView->SetBaseClipRegion({0, 0}, {1280, 720});
        }
        auto* view = scroll->AddComponent<w::ScrollView>();
        view->SetMovement(w::Movement::Unrestricted);
        scroll->AddComponent<UICityScrollView>();
        GameObject& city = Child("City", *scroll);
        auto* center = city.AddComponent<w::CenterOnChild>();
        // Starts disabled, the same state to which ResetCityScrollView returns it.
        center->SetEnabled(false);
        scripts.uiCenterChildCityView = center;
        auto* holder = cityPanel->AddComponent<UICityView>();
        holder->cityScrollView = scroll;
        // Tiles are appended in id order, so in a fresh holder a tile's index equals its id.
        for (int tile = 0; tile < static_cast<int>(GameManager::kCityTiles); ++tile)
            holder->tiles.emplace_back(&BuildTile(city, tile));
        holder->PublishTiles();
        scripts.uiCityView = holder;
        BuildAnimations(city);
    }
    if (GameObject* mainUi = components.mainUi.get()) BuildQueue(*mainUi, components, scripts);
}

void CityScene::InstallSlots() {
    // Turns a queue method without arguments into a slot function. Only the method pointer is
    // captured; the queue is found when the slot is called, so a slot can be filled before any
    // queue exists.
    const auto onQueue = [](void (UIQueue::*operation)()) {
        return [operation] {
            if (UIQueue* queue = HubQueue()) (queue->*operation)();
        };
    };
    const auto display = [](const std::shared_ptr<QueueTimer>& timer) {
        if (UIQueue* queue = HubQueue()) queue->DisplayTimer(timer);
    };
    CityViewHooks::SetBuildingAvailable = onQueue(&UIQueue::SetBuildingAvailable);
    CityViewHooks::DestroyBuildingAvailable = onQueue(&UIQueue::DestroyBuildingAvailable);
    // Both slots get a copy of one function, so timers from either side reach the same queue.
    CityViewHooks::DisplayTimer = display;
    SocialHooks::DisplayTimer = display;
    CityViewHooks::DrawBuildingTile = &cityview::DrawBuildingTile;
    CityViewHooks::SetTileEmpty = [](GameObject& tile) {
        if (UICityTile* view = UICityTile::Of(tile)) view->SetTileEmpty();
    };
    CityViewHooks::SetFreeButton = [](GameObject& tile, bool show) {
        if (UICityTile* view = UICityTile::Of(tile)) view->SetFreeButton(show);
    };
    SocialHooks::ShowRallyIndicator = &cityview::ShowRallyIndicator;
    TroopWindows::InstallSlots();
    HospitalWindows::InstallSlots();
    ServerConfiguration::GetHooks().SetResearchAvailable = onQueue(&UIQueue::SetResearchAvailable);

    HubHooks::ClearCityTiles = [] { ForEachTile([](UICityTile& view) { view.SetTileEmpty(); }); };
    HubHooks::ClearTimerBarQueue = onQueue(&UIQueue::ClearQueue);
    HubHooks::ReevaluateIdleQueueRows = onQueue(&UIQueue::ResetData);
    HubHooks::ShowTimerBarPanel = [] {
        UIQueue* queue = HubQueue();
        if (queue && queue->progressBarPanel) queue->progressBarPanel->gameObject().SetActive(true);
    };
    HubHooks::ResetCityScrollView = [] {
        GameManager* hub = GameManager::Instance();
        if (!hub || !hub->uiComponents || !hub->uiScripts) return;
        GameObject* scroll = hub->uiComponents->cityScrollView.get();
        // Each half stands alone: without a scroll view the position is left, and centring is
        // still turned off.
        if (auto* view = scroll ? scroll->GetComponent<w::ScrollView>() : nullptr)
            view->ResetPosition();
        if (w::CenterOnChild* center = hub->uiScripts->uiCenterChildCityView.get())
            center->SetEnabled(false);
    };
}

std::string CityScene::TilesText() {
    std::string text;
    for (GameObject* tile : GameManager::cityTiles)
        if (tile) text += OneLine(*tile) + "\n";
    return text;
}

std::string CityScene::QueueText() {
    UIQueue* queue = HubQueue();
    if (!queue) return {};
    std::string text;
    // Without a grid, the queue object's own children serve as the rows.
    const auto rows = queue->queueGrid ? queue->queueGrid->GetChildList() : queue->Children();
    for (GameObject* child : rows) text += OneLine(*child) + "\n";
    return text;
}

}  // namespace zolt
