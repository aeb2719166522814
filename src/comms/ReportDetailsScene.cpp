#include "comms/ReportDetailsScene.h"

#include "city/CitySceneParts.h"
#include "comms/UIReportDetails.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "ui/MainScene.h"
#include "ui/SceneBuilding.h"

#include <string>

namespace zolt {

using cityscene::ButtonAt;
using cityscene::Child;
using cityscene::LabelAt;
using engine::GameObject;
namespace w = engine::widgets;

namespace {

constexpr int kPanelWidth = 1000;
constexpr int kPanelHeight = 900;

// One kind's panel under the holder, hidden until its report is shown.
w::Widget& KindPanel(GameObject& holder, const char* name) {
    GameObject& panel = Child(name, holder);
    auto& widget = WidgetOn<w::Widget>(panel, kPanelWidth, kPanelHeight, 2);
    panel.SetActive(false);
    return widget;
}

template <typename Action>
void Bind(w::Button& button, UIReportDetails& details, Action action) {
    engine::Ref<UIReportDetails> held(&details);
    button.onClick.Add([held, action] {
        if (held) (held.get()->*action)();
    });
}

void BuildHeader(GameObject& root, UIReportDetails& details) {
    details.reportTitle = &LabelAt("Title", root, 0, 380, 800);
    details.reportDetails = &LabelAt("Subtitle", root, 0, 340, 800);
    w::Button& map = ButtonAt("Go To Map", root, -380, 290, "button_blue");
    Bind(map, details, &UIReportDetails::GoToMap);
    details.goToMapButton = &map.gameObject();
    w::Button& copy = ButtonAt("Copy Coordinates", root, -190, 290, "button_blue");
    Bind(copy, details, &UIReportDetails::CopyCoordinates);
    details.copyCoordinatesButton = &copy.gameObject();
    w::Button& remove = ButtonAt("Delete", root, 380, 290, "button_red");
    Bind(remove, details, &UIReportDetails::DeleteCurrentMessage);
}

void BuildPanels(GameObject& root, UIReportDetails& details) {
    GameObject& holder = Child("Reports Details Holder", root, 0, -60);
    details.reportsDetailsHolder = &holder;
    details.battleReportHolder = &KindPanel(holder, "Battle Report");
    details.gatherReportHolder = &KindPanel(holder, "Gather Report");
    details.scoutReportHolder = &KindPanel(holder, "Scout Report");
    details.tradeReportHolder = &KindPanel(holder, "Trade Report");
    details.inviteReportHolder = &KindPanel(holder, "Invite Report");
    details.eventPrizeReportHolder = &KindPanel(holder, "Event Prize Report");
    details.monsterReportHolder = &KindPanel(holder, "Monster Report");
    details.allianceGiftLevelReportHolder = &KindPanel(holder, "Alliance Gift Level Report");
    details.allianceEventPrizeReportHolder = &KindPanel(holder, "Alliance Event Prize Report");
    details.kingTaxReportHolder = &KindPanel(holder, "King Tax Report");
    details.shieldDeactivateReportHolder = &KindPanel(holder, "Shield Report");
    details.supplyExpirationReportHolder = &KindPanel(holder, "Supply Report");
    details.kingdomPassExpiredReportHolder = &KindPanel(holder, "Kingdom Pass Expired Report");
    details.fortReportHolder = &KindPanel(holder, "Fort Report");
    details.staminaRefundReportHolder = &KindPanel(holder, "Stamina Refund Report");
}

}  // namespace

UIReportDetails* ReportDetailsScene::Build(GameManager& hub) {
    w::Panel* window = MainScene::AddWindow(hub, "ReportDetails");
    if (!window) return nullptr;
    GameObject& root = window->gameObject();
    auto* details = root.AddComponent<UIReportDetails>();
    details->thisPanel = window;
    BuildHeader(root, *details);
    BuildPanels(root, *details);
    return details;
}

}  // namespace zolt
