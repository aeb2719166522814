#include "comms/CommsScene.h"

#include "city/CitySceneParts.h"
#include "comms/BattleReportEntry.h"
#include "comms/ChatScene.h"
#include "comms/UIMail.h"
#include "comms/UIReportDetails.h"
#include "comms/UIReportMessage.h"
#include "comms/UIReports.h"
#include "comms/UserMenuScene.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "ui/MainScene.h"
#include "ui/SceneBuilding.h"
#include "ui/UIScripts.h"
#include "ui/UIWindows.h"

#include <string>
#include <utility>

namespace zolt {

using cityscene::Child;
using cityscene::LabelAt;
using engine::GameObject;
namespace w = engine::widgets;

namespace {

const UIFonts kRowFonts{"Bold", "Regular", "Italic", "BoldSerif", "RegularSerif"};

// One report row: a tappable background, the selection toggle, subject, body and date, and on
// battle rows the result label. `sprite` is the template's look.
GameObject* ReportRow(GameObject& parent, const char* name, const char* sprite, bool result) {
    GameObject& row = Child(name, parent);
    auto& background = WidgetOn<w::Sprite>(row, 1000, 110, 3);
    background.SetSpriteName(sprite);
    row.AddComponent<w::BoxCollider>();
    row.AddComponent<w::Button>();
    auto* message = row.AddComponent<UIReportMessage>();
    message->alphaHolder = &background;
    message->fonts = kRowFonts;
    GameObject& select = Child("Toggle", row, -460, 0);
    WidgetOn<w::Sprite>(select, 50, 50, 5).SetSpriteName("checkbox");
    select.AddComponent<w::BoxCollider>();
    auto* toggle = select.AddComponent<w::Toggle>();
    toggle->SetOptionCanBeNone(true);
    message->toggle = toggle;
    message->subject = &LabelAt("Subject", row, -100, 30, 700);
    message->body = &LabelAt("Body", row, -100, -15, 700);
    message->date = &LabelAt("Date", row, 330, 30, 260);
    if (result) message->attackStatus = &LabelAt("Attack Status", row, 380, -20, 200);
    return &row;
}

void BuildReportsTab(GameManager& hub, w::Panel& window, UIReportDetails* details) {
    GameObject& root = window.gameObject();
    GameObject& entryObject = Child("Battle Report Entry", root);
    auto* entry = entryObject.AddComponent<BattleReportEntry>();
    GameObject& scroll = Child("Scroll View", entryObject, 0, 220);
    // The rows stretch to the list's region; a region of its own spares each row the screen's.
    auto* scrollPanel = scroll.AddComponent<w::Panel>();
    scrollPanel->SetClipping(w::Clipping::ConstrainButDontClip);
    scrollPanel->SetBaseClipRegion({0, 0}, {1000, 520});
    auto* scrollView = scroll.AddComponent<w::ScrollView>();
    scrollView->SetMovement(w::Movement::Vertical);
    GameObject& list = Child("Grid", scroll);
    auto* grid = list.AddComponent<w::Grid>();
    grid->SetArrangement(w::Arrangement::Vertical);
    grid->SetCellWidth(1000);
    grid->SetCellHeight(120);
    entry->grid = grid;
    // The basic template's own name sorts below every "report_" row.
    entry->battleTemplate = [](GameObject& p) {
        return ReportRow(p, "Battle Report", "report_battle_bg", true);
    };
    entry->basicTemplate = [](GameObject& p) {
        return ReportRow(p, "Basic Report", "report_basic_bg", false);
    };
    entry->inviteTemplate = [](GameObject& p) {
        return ReportRow(p, "Invite Report", "report_invite_bg", false);
    };
    entry->eventTemplate = [](GameObject& p) {
        return ReportRow(p, "Event Report", "report_event_bg", false);
    };
    entry->rallyTemplate = [](GameObject& p) {
        return ReportRow(p, "Rally Report", "report_rally_bg", true);
    };
    entry->allianceEventPrizeTemplate = [](GameObject& p) {
        return ReportRow(p, "Alliance Event Prize Report", "report_event_bg", false);
    };

    GameObject& empty = Child("No Reports", root);
    LabelAt("Label", empty, 0, 0, 600);
    empty.SetActive(false);

    auto* reports = root.AddComponent<UIReports>();
    reports->battleReportEntry = entry;
    reports->grid = grid;
    reports->scrollView = scrollView;
    reports->panel = &window;
    reports->anchorObject = &scroll;
    reports->noReportsContainer = &empty;
    reports->reportsScript = details;
    (void)hub;
}

UIReportDetails* BuildReportDetails(GameManager& hub) {
    w::Panel* window = MainScene::AddWindow(hub, "ReportDetails");
    if (!window) return nullptr;
    auto* details = window->gameObject().AddComponent<UIReportDetails>();
    details->thisPanel = window;
    return details;
}

}  // namespace

void CommsScene::Build(GameManager& hub) {
    UIWindows* windows = hub.uiWindows;
    if (!windows || !hub.uiScripts) return;
    if (!windows->mail) windows->mail = MainScene::AddWindow(hub, "Mail");
    if (w::Panel* mail = windows->mail.get(); mail && !hub.uiScripts->uiMail)
        hub.uiScripts->uiMail = mail->gameObject().AddComponent<UIMail>();
    if (!windows->reports) windows->reports = MainScene::AddWindow(hub, "Reports");
    UIReportDetails* details = BuildReportDetails(hub);
    if (w::Panel* reports = windows->reports.get()) BuildReportsTab(hub, *reports, details);
    UserMenuScene::Build(hub);
    ChatScene::Build(hub);
}

}  // namespace zolt
