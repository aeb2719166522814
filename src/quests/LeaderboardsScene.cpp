/*
 * Builds the two ranking windows of the game scene and wires them together. The detail window
 * comes first, because the overview's eight buttons each receive it as the window they open. Each
 * builder adds its window to the hub's scene, stores it in the shared window table and fills the
 * component's widget slots; a window that cannot be added is skipped, leaving its slot untouched.
 */
#include "quests/LeaderboardsScene.h"

#include "alliance/MembersScene.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "quests/UILeaderboard.h"
#include "quests/UILeaderboardButton.h"
#include "quests/UILeaderboardDetails.h"
#include "quests/UILeaderboards.h"
#include "ui/MainScene.h"
#include "ui/SceneParts.h"
#include "ui/UIWindows.h"

#include <array>
#include <string>

namespace zolt {

using sceneparts::ButtonAt;
using sceneparts::Child;
using sceneparts::LabelAt;
using engine::GameObject;
using engine::Ref;
namespace w = engine::widgets;

namespace {

// The index doubles as the LeaderboardActionType value, so the order must follow that enum: index
// 2 is both "Troops Killed" and TroopsKilled.
constexpr std::array<const char*, 4> kBoardNames{"Power", "Resources Gathered", "Troops Killed",
                                                 "Monsters Killed"};

UILeaderboardDetails* BuildDetails(GameManager& hub, UIWindows& windows) {
    w::Panel* window = MainScene::AddWindow(hub, "LeaderboardDetails");
    if (!window) return nullptr;
    windows.leaderboardDetails = window;
    GameObject& root = window->gameObject();
    auto* details = root.AddComponent<UILeaderboardDetails>();
    details->pageTitle = &LabelAt("Title", root, 0, 320, 600);
    details->myRankLabel = &LabelAt("My Rank", root, 0, -320, 600);
    const sceneparts::RowList list = sceneparts::RowListAt("Scroll View", root, -20, 260, 90);
    details->grid = list.grid;
    details->scrollView = list.view;
    details->rowTemplate = &MembersScene::StatsRow;
    return details;
}

// One board's button: its name, the leader's name and value, and the detail window it opens.
void BoardButton(GameObject& grid, std::size_t index, LeaderboardRequestFor forWho,
                 w::Panel* detailWindow) {
    // Buttons stand 120 apart from the top down: indexes 0 to 3 land at 180, 60, -60 and -180.
    w::Button& b = ButtonAt(kBoardNames[index], grid, 0, 180 - 120 * static_cast<float>(index),
                            "btn_board", 420);
    GameObject& o = b.gameObject();
    LabelAt("Board", o, 0, 30, 400).SetText(kBoardNames[index]);
    auto* button = o.AddComponent<UILeaderboardButton>();
    button->leaderboardActionType = static_cast<LeaderboardActionType>(index);
    button->leaderboardRequestFor = forWho;
    button->leaderName = &LabelAt("Leader Name", o, 0, 0, 400);
    button->valueLabel = &LabelAt("Value", o, 0, -30, 400);
    button->window = detailWindow;
    // The handler holds a Ref and tests it before the call, so a click does nothing when the
    // reference is empty.
    b.onClick.Add([held = Ref<UILeaderboardButton>(button)] {
        if (held) held->OnClick();
    });
}

void BuildOverview(GameManager& hub, UIWindows& windows, w::Panel* detailWindow) {
    w::Panel* window = MainScene::AddWindow(hub, "Leaderboards");
    if (!window) return;
    windows.leaderboards = window;
    GameObject& root = window->gameObject();
    root.AddComponent<UILeaderboard>();
    auto* overview = root.AddComponent<UILeaderboards>();
    GameObject& kingdom = Child("Kingdom View Grid", root, -230, 0);
    GameObject& alliance = Child("Alliance View Grid", root, 230, 0);
    overview->kingdomViewGrid = &kingdom;
    overview->allianceViewGrid = &alliance;
    // One pass fills both grids, so the players' and the alliances' board of the same kind sit at
    // the same height.
    for (std::size_t i = 0; i < kBoardNames.size(); ++i) {
        BoardButton(kingdom, i, LeaderboardRequestFor::Kingdom, detailWindow);
        BoardButton(alliance, i, LeaderboardRequestFor::Alliance, detailWindow);
    }
}

}  // namespace

void LeaderboardsScene::Build(GameManager& hub) {
    UIWindows* windows = hub.uiWindows;
    if (!windows) return;
    UILeaderboardDetails* details = BuildDetails(hub, *windows);
    // Without a detail window the overview is still built, its buttons holding a null window.
    BuildOverview(hub, *windows, details ? windows->leaderboardDetails.get() : nullptr);
}

}  // namespace zolt
