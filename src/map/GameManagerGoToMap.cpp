// The hub's jump to a map position and its copy of a position to the clipboard.
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "data/ActionExtensions.h"
#include "engine/Clipboard.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "map/KingdomGridHandler.h"
#include "map/KingdomsHandler.h"
#include "map/MapHooks.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIHooks.h"
#include "ui/UISwitchViewButton.h"
#include "ui/UIWindow.h"

namespace zolt {

namespace {

// The 2D grid, once it is shown and done with the refresh an opening of the map asked for (which
// centres on the castle and would undo the jump).
KingdomGridHandler* ShownGrid() {
    KingdomGridHandler* grid = KingdomGridHandler::Instance();
    if (!grid || KingdomGridHandler::refreshOnEnable) return nullptr;
    return grid->gameObject().activeInHierarchy() ? grid : nullptr;
}

}  // namespace

void GameManager::GoToMapCoordinates(int displayX, int displayY, int displayK) {
    engine::Log::Debug("Go to the map: kingdom {}, x {}, y {}", displayK, displayX, displayY);
    StartRoutine(IGoToMapCoordinates(displayX, displayY, displayK));
}

engine::Routine GameManager::IGoToMapCoordinates(int displayX, int displayY, int displayK) {
    co_await engine::EndOfFrame();
    if (inCityView) {
        // Whichever map is shown starts afresh, as the view switch starts it: a 3D map opened
        // once before would otherwise keep its old tiles until scrolled past half a cell.
        UIHooks::ResubscribeMapCellsOnEnable();
        UIHooks::RefreshMapGridOnEnable();
        engine::GameObject* button = uiComponents ? uiComponents->switchViewButton.get() : nullptr;
        auto* view = button ? button->GetComponent<UISwitchViewButton>() : nullptr;
        if (view)
            view->OpenKingdomView();
        else
            engine::Log::Warning("Go to the map: the scene has no view switch");
    } else {
        UIWindow::ShowClean(nullptr, true);
    }
    co_await engine::EndOfFrame();
    if (ViewMapMode == ViewMapMode::Normal2D) {
        co_await engine::Until([] { return ShownGrid() != nullptr; });
        if (KingdomGridHandler* grid = ShownGrid())
            grid->CenterGridPosition(displayX, displayY, displayK);
        co_return;
    }
    if (!MapHooks::CenterGridPosition3D) co_return;
    while (!MapHooks::CenterGridPosition3D(displayX, displayY, displayK)) {
        co_await engine::NextFrame();
        if (!MapHooks::CenterGridPosition3D) co_return;
    }
}

void GameManager::CopyCoordinates(engine::Vector2 gridPosition) {
    engine::Clipboard::SetText(KingdomsHandler::Get3DCoordinatesForChat(gridPosition));
    ActionExtensions::Fire(HubHooks::ShowNotification,
                           ScriptLocalization::CoordinatesCopiedConfirmationTitle(),
                           ScriptLocalization::CoordinatesCopiedConfirmationText(),
                           std::string("advisor_circle"));
}

}  // namespace zolt
