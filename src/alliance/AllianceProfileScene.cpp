/*
 * Assembles the alliance profile and management windows as trees of objects and wires their
 * buttons. `Build` makes the management window first, because the profile's last menu entry opens
 * it. The members frame and the gifts window are looked up while the profile is built, so they
 * must exist by then for their entries to work. Click handlers and hook slots hold a `Ref` and
 * test it at each call, so one without a target does nothing.
 */
#include "alliance/AllianceProfileScene.h"

#include "alliance/AllianceHooks.h"
#include "alliance/UIAllianceGifts.h"
#include "alliance/UIAllianceInvitesListItem.h"
#include "alliance/UIAllianceProfile.h"
#include "alliance/UIAllianceRecruitment.h"
#include "alliance/UIManageAllianceInvitesWindow.h"
#include "alliance/UIManageAllianceWindow.h"
#include "alliance/UIMemberManager.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "ui/MainScene.h"
#include "ui/SceneBuilding.h"
#include "ui/SceneParts.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <functional>
#include <string>
#include <utility>

namespace zolt {

using sceneparts::ButtonAt;
using sceneparts::Child;
using sceneparts::EmptyListNotice;
using sceneparts::LabelAt;
using sceneparts::RowListAt;
using sceneparts::SpriteOn;
using engine::GameObject;
using engine::Ref;
namespace w = engine::widgets;
using L = ScriptLocalization;

namespace {

// Given to all the recruitment toggles, which ties them together as one choice.
constexpr int kRecruitmentGroup = 88;

// A button with its label; a click runs `action`.
w::Button& LabelledButton(std::string name, GameObject& parent, float x, float y,
                          const char* sprite, std::string text, std::function<void()> action,
                          int width = 160) {
    // The label is 20 narrower than the button, so its text stays off the edges: the default 160
    // gives a label of 140, and 500 gives 480.
    w::Button& button = ButtonAt(std::move(name), parent, x, y, sprite, width);
    LabelAt("Label", button.gameObject(), 0, 0, width - 20).SetText(std::move(text));
    button.onClick.Add(std::move(action));
    return button;
}

// Shows a window over the profile when the scene has it.
std::function<void()> ShowWindow(Ref<w::Panel> window) {
    // The window is tested at the click, not here, so an entry built for a window the scene lacks
    // is still a valid button that does nothing. The `Ref` is copied at build time: a window put
    // into a slot later is not picked up.
    return [window] {
        if (window) UIWindow::Show(window.get(), true);
    };
}

// Serves as the invitations window's `rowTemplate`. It hands the row's parts to the item unfilled,
// apart from the fixed "X" on the second button, and adds no click actions itself.
GameObject* InviteRow(GameObject& parent) {
    GameObject& row = Child("Player", parent);
    SpriteOn(row, "list_row", 900, 150, 3);
    auto* item = row.AddComponent<UIAllianceInvitesListItem>();
    item->nameLabel = &LabelAt("Name", row, -200, 50, 480);
    item->powerLabel = &LabelAt("Power", row, -200, 15, 480);
    item->killsLabel = &LabelAt("Kills", row, -200, -20, 480);
    item->kingdomLabel = &LabelAt("Kingdom", row, -200, -55, 220);
    item->coordinatesLabel = &LabelAt("Coordinates", row, 20, -55, 260);
    // The inviter and the expiry share one parent, so a single switch shows or hides both. It
    // starts hidden, which suits a row that has no invitation to describe.
    GameObject& details = Child("Invitation", row, 160, 0);
    item->invitationDetails = &details;
    item->invitedByLabel = &LabelAt("Invited By", details, 0, 40, 260);
    item->expiryLabel = &LabelAt("Expiry", details, 0, -10, 260);
    details.SetActive(false);
    item->mainButton = &ButtonAt("Main", row, 360, 35, "btn_green");
    item->mainButtonLabel = &LabelAt("Label", item->mainButton->gameObject(), 0, 0, 140);
    item->secondButton = &ButtonAt("Second", row, 360, -35, "btn_red");
    LabelAt("Label", item->secondButton->gameObject(), 0, 0, 140).SetText("X");
    item->seeOnMapButton = &ButtonAt("See On Map", row, 180, -55, "map_pin_icon", 56);
    return &row;
}

// Returns the component rather than its object, because the caller needs it for the hub's script
// field and for the hook slots, and can still reach the object through it.
UIManageAllianceInvitesWindow& BuildInvites(GameObject& parent) {
    GameObject& root = Child("Invites", parent);
    auto* invites = root.AddComponent<UIManageAllianceInvitesWindow>();
    GameObject& header = Child("Header", root, 0, 250);
    invites->header = &header;
    invites->counterLabel = &LabelAt("Counter", header, 0, 0, 600);
    const sceneparts::RowList list = RowListAt("Scroll View", root, 180, 0, 160);
    invites->scrollView = list.view;
    invites->grid = list.grid;
    invites->rowTemplate = [](GameObject& row) { return InviteRow(row); };
    GameObject& none = EmptyListNotice("No Entries", root);
    invites->noEntriesContainer = &none;
    // Inactive objects are searched too, so the label is found even when the notice is hidden.
    invites->noEntriesLabel = none.GetComponentInChildren<w::Label>(engine::Inactive::Include);
    // Hidden at the start, like the recruitment window. Both sit under the same content object, so
    // neither shows until a sub-window is opened.
    root.SetActive(false);
    return *invites;
}

// Builds the recruitment choice with one toggle per status and returns its hidden root for the
// management window to show.
GameObject& BuildRecruitment(GameObject& parent) {
    GameObject& root = Child("Status", parent);
    auto* recruitment = root.AddComponent<UIAllianceRecruitment>();
    float y = 150;
    // Each word is both the object's name and its label text. The order here also fixes the index
    // in `toggles` and the height: Open is 0 at 150, Join is 1 at 50, Closed is 2 at -50.
    for (const char* status : {"Open", "Join", "Closed"}) {
        GameObject& o = Child(status, root, 0, y);
        SpriteOn(o, "checkbox_bg", 600, 60, 4);
        o.AddComponent<w::BoxCollider>();
        auto* toggle = o.AddComponent<w::Toggle>();
        toggle->SetGroup(kRecruitmentGroup);
        toggle->SetActiveSprite(&SpriteOn(Child("Check", o, -260, 0), "checkbox_on", 40, 40, 5));
        LabelAt("Label", o, 40, 0, 480).SetText(status);
        recruitment->toggles.emplace_back(toggle);
        y -= 100;
    }
    root.SetActive(false);
    return root;
}

// The sub-window panel and the management window that opens its sub-windows.
UIManageAllianceWindow* BuildManagement(GameManager& hub, UIWindows& windows) {
    // A sub-window panel already in the slot is reused, while the launcher window below is added
    // at each call.
    if (!windows.allianceManagementWindows)
        windows.allianceManagementWindows = MainScene::AddWindow(hub, "AllianceManagementWindows");
    w::Panel* subWindows = windows.allianceManagementWindows.get();
    w::Panel* launcher = MainScene::AddWindow(hub, "ManageAlliance");
    // With either panel absent, none of the management parts are built and the caller gets null.
    // The profile still gets its "Management" entry, whose click then does nothing.
    if (!subWindows || !launcher) return nullptr;
    GameObject& content = Child("Content", subWindows->gameObject());
    UIManageAllianceInvitesWindow& invites = BuildInvites(content);
    GameObject& status = BuildRecruitment(content);
    hub.uiScripts->uiAllianceInvites = &invites;
    const Ref<UIManageAllianceInvitesWindow> held(&invites);
    // The slots are static and can outlive this window, so they hold a `Ref` instead of a plain
    // pointer. With an empty one, setting the window does nothing.
    AllianceHooks::ManageAllianceInvitesWindowSet = [held](bool isInvitesWindow) {
        if (held) held->Set(isInvitesWindow);
    };
    // Asks for the state in the hierarchy, so the answer is also false while the window itself is
    // active but a parent, such as the sub-window panel, is not.
    AllianceHooks::IsManageAllianceInvitesWindowShown = [held] {
        return held && held->gameObject().activeInHierarchy();
    };

    GameObject& root = launcher->gameObject();
    auto* manage = root.AddComponent<UIManageAllianceWindow>();
    hub.uiScripts->uiManageAllianceWindow = manage;
    manage->subWindowPanel = subWindows;
    manage->content = &content;
    manage->subWindowTitle = &LabelAt("Title", subWindows->gameObject(), 0, 320, 600);
    manage->statusWindow = &status;
    manage->invitesWindow = &invites.gameObject();
    GameObject& buttons = Child("Buttons", root, 0, 150);
    // The grid places the buttons, which is why they are created at 0, 0. Inactive ones are left
    // out of the layout, so hiding one leaves no gap in the column.
    auto* grid = buttons.AddComponent<w::Grid>();
    grid->SetArrangement(w::Arrangement::Vertical);
    grid->SetCellWidth(600);
    grid->SetCellHeight(110);
    grid->SetHideInactive(true);
    manage->grid = grid;
    const Ref<UIManageAllianceWindow> window(manage);
    // Turns a method of the window into a click handler. The method pointer is stored beside the
    // guarded reference, so each button differs only in the method it names.
    const auto call = [window](void (UIManageAllianceWindow::*open)()) {
        return [window, open] {
            if (window) (window.get()->*open)();
        };
    };
    manage->recruitmentButton =
        &LabelledButton("Recruitment", buttons, 0, 0, "btn_blue", "Recruitment",
                        call(&UIManageAllianceWindow::OpenAllianceStatusWindow), 500);
    manage->applicantsButton =
        &LabelledButton("Applications", buttons, 0, 0, "btn_blue", "Applications",
                        call(&UIManageAllianceWindow::OpenApplicantsWindow), 500);
    manage->sentInvitesButton =
        &LabelledButton("Sent Invitations", buttons, 0, 0, "btn_blue", "Sent Invitations",
                        call(&UIManageAllianceWindow::OpenSentInvitesWindow), 500);
    return manage;
}

// Fills the profile window: the heading with its flag first, then the scrolling menu with its
// entries in the order they are created. `management` may be null. The caller has already checked
// that the hub has its windows and scripts, which are used here without a test.
void BuildProfile(GameManager& hub, w::Panel& window, UIManageAllianceWindow* management) {
    UIWindows& windows = *hub.uiWindows;
    GameObject& root = window.gameObject();
    auto* profile = root.AddComponent<UIAllianceProfile>();
    profile->titleLabel = &LabelAt("Title", root, 0, 320, 700);
    profile->leaderLabel = &LabelAt("Leader", root, -150, 270, 400);
    profile->membersLabel = &LabelAt("Members", root, -150, 230, 400);
    profile->powerLabel = &LabelAt("Power", root, -150, 190, 400);
    w::Button& flag = ButtonAt("Flag", root, -420, 250, "flag_frame", 100);
    profile->flagButton = &flag;
    profile->flagSprite = &SpriteOn(Child("Flag Sprite", flag.gameObject()), "XX", 80, 54, 6);
    profile->giftLevelLabel = &LabelAt("Gift Level", root, 300, 270, 300);

    GameObject& scroll = Child("Menu", root, 0, 120);
    scroll.AddComponent<w::Panel>();
    auto* view = scroll.AddComponent<w::ScrollView>();
    view->SetMovement(w::Movement::Vertical);
    profile->scrollView = view;
    GameObject& entries = Child("Entries", scroll);
    auto* table = entries.AddComponent<w::Table>();
    // A single column stacks the entries with 6 between them; as with the management buttons,
    // their own position is left to the layout.
    table->SetColumns(1);
    table->SetPadding({0, 6});
    profile->menuTable = table;

    const Ref<UIAllianceProfile> held(profile);
    const auto call = [held](void (UIAllianceProfile::*entry)()) {
        return [held, entry] {
            if (held) (held.get()->*entry)();
        };
    };
    // The frame sits on the members window, which may be absent. It is looked up once, so that
    // window has to be built earlier; otherwise the three member entries appear but do nothing
    // when clicked.
    UIMemberManager* members =
        windows.allianceMembersViews
            ? windows.allianceMembersViews->gameObject().GetComponent<UIMemberManager>()
            : nullptr;
    const Ref<UIMemberManager> frame(members);
    const auto membersView = [frame](void (UIMemberManager::*open)()) {
        return [frame, open] {
            if (frame) (frame.get()->*open)();
        };
    };
    // Holds `entries` by reference, which is fine because the helper is used only within this
    // function; the buttons keep just their `action`.
    const auto entry = [&entries](std::string name, std::string text,
                                  std::function<void()> action) -> GameObject& {
        return LabelledButton(std::move(name), entries, 0, 0, "menu_entry", std::move(text),
                              std::move(action), 800)
            .gameObject();
    };
    // These three entries lead to the same frame and differ in the view they select.
    entry("Members", L::Members(), membersView(&UIMemberManager::SetMemberView));
    entry("Member Stats", L::MembersStats(), membersView(&UIMemberManager::SetMemberStatsView));
    entry("Reinforcements", "Reinforcements", membersView(&UIMemberManager::SetReinforceView));
    // Kept in a field, like the two rally entries below and the management entry, so the profile
    // can reach it after the build. The other entries are known only by their click action.
    profile->rallyEntry = &entry("Rally", L::Rally(), call(&UIAllianceProfile::ShowRallyWindow));
    profile->offensiveRalliesEntry =
        &entry("War Rallies", "War Rallies", call(&UIAllianceProfile::ShowOffensiveRallies));
    profile->defensiveRalliesEntry = &entry("Defense Rallies", "Defense Rallies",
                                            call(&UIAllianceProfile::ShowDefensiveRallies));
    entry("Trade", L::Trade(), call(&UIAllianceProfile::TradeResources));
    entry("Mail All", L::MailMenu(), call(&UIAllianceProfile::MailAll));
    // The gifts entry carries the unopened-gift badge.
    UIAllianceGifts* gifts = hub.uiScripts->uiAllianceGifts.get();
    // The gifts script sits on its window, so its object yields the panel to show. Without the
    // script the entry and its badge are still built, which keeps the profile's badge fields
    // filled.
    GameObject& giftsEntry =
        entry("Gifts", L::Gifts(),
              ShowWindow(gifts ? gifts->gameObject().GetComponent<w::Panel>() : nullptr));
    GameObject& badge = Child("Badge", giftsEntry, 360, 20);
    SpriteOn(badge, "notification_badge", 40, 40, 7);
    profile->giftBadge = &badge;
    profile->giftBadgeLabel = &LabelAt("Count", badge, 0, 0, 40, 8);
    // Starts hidden, so no empty count shows before one is set. As a child of the entry, the badge
    // moves with it when the table is laid out.
    badge.SetActive(false);
    entry("Store", L::Store(), ShowWindow(windows.allianceStore));
    entry("Help", "Help", ShowWindow(windows.helpRequests));
    profile->managementEntry = &entry(
        "Management", L::Manage(),
        ShowWindow(management ? management->gameObject().GetComponent<w::Panel>() : nullptr));
}

}  // namespace

// Leaves the scene untouched when the hub lacks its windows or its scripts, since the steps below
// use both without testing them again.
void AllianceProfileScene::Build(GameManager& hub) {
    UIWindows* windows = hub.uiWindows;
    if (!windows || !hub.uiScripts) return;
    UIManageAllianceWindow* management = BuildManagement(hub, *windows);
    if (!windows->allianceProfile)
        windows->allianceProfile = MainScene::AddWindow(hub, "AllianceProfile");
    // Runs even when `management` is null, so a failure to build the management window does not
    // cost the player the profile.
    if (w::Panel* window = windows->allianceProfile.get()) BuildProfile(hub, *window, management);
}

}  // namespace zolt
