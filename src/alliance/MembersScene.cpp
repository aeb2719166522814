/*
 * Builds the object trees of the alliance member windows and modals in code and wires their
 * buttons to the components placed on them. Build makes the members window first, because the rank
 * privileges window is linked to the manager that step returns; the two modals follow and register
 * themselves in the hub's uiModals. List rows are not made here but by small functions handed to
 * the views, which all end in MemberRow. Click handlers and hooks hold a Ref to their component
 * and test it before use, so a call that outlives its target does nothing.
 */
#include "alliance/MembersScene.h"

#include "alliance/AllianceHooks.h"
#include "alliance/UIAllianceChangeUserRankModal.h"
#include "alliance/UIAllianceRankDescription.h"
#include "alliance/UIManageAllianceMemberModal.h"
#include "alliance/UIMemberManager.h"
#include "alliance/UIMemberStatsItem.h"
#include "alliance/UIMembersStats.h"
#include "alliance/UIMembersView.h"
#include "alliance/UIRankDisplay.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "marches/MarchHooks.h"
#include "ui/MainScene.h"
#include "ui/SceneBuilding.h"
#include "ui/SceneParts.h"
#include "ui/UIComponents.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"
#include "ui/UIWindows.h"

#include <string>
#include <utility>

namespace zolt {

using sceneparts::ButtonAt;
using sceneparts::Child;
using sceneparts::LabelAt;
using sceneparts::SpriteOn;
using engine::GameObject;
using engine::Ref;
namespace w = engine::widgets;

namespace {

// Decides which parts MemberRow creates. Header has just a name and a button, Member adds the
// player's parts, LastSeen is a Member with one more label, and Stats is the one kind without a
// button.
enum class RowKind { Header, Member, LastSeen, Stats };

// One member-list row: its background, and for a member the rank number, avatar, flag, name,
// value (and last-seen) labels; a tap on a member opens the player menu. Headers and member rows
// of the members view have a button with its label (the privileges, the member modal).
GameObject* MemberRow(GameObject& parent, RowKind kind) {
    const bool header = kind == RowKind::Header;
    GameObject& row = Child(header ? "Header" : "Member", parent);
    auto* item = row.AddComponent<UIMemberStatsItem>();
    item->backgroundSprite = &SpriteOn(row, "list_row", 900, 80, 3);
    item->nameLabel = &LabelAt("Name", row, header ? 0 : -150, 0, header ? 700 : 300);
    // On a header these fields stay unset, and lastSeenLabel is set for LastSeen alone, so code
    // that fills a row has to allow for missing parts.
    if (!header) {
        item->rankLabel = &LabelAt("Rank", row, -400, 0, 60);
        item->avatarSprite = &WidgetOn<w::Sprite>(Child("Avatar", row, -330, 0), 64, 64, 4);
        item->flagSprite = &WidgetOn<w::Sprite>(Child("Flag", row, -280, -20), 30, 20, 5);
        item->valueLabel = &LabelAt("Value", row, 80, 0, 180);
        if (kind == RowKind::LastSeen)
            item->lastSeenLabel = &LabelAt("Last Seen", row, 80, -25, 260);
    }
    // Shared by both click handlers below. They test it on each click because it no longer yields
    // the item once that is gone.
    const Ref<UIMemberStatsItem> held(item);
    if (kind != RowKind::Stats) {
        // A header's button gets no click handler here. Whoever lists the header adds one through
        // item->button, which SetMemberStatsItem also hands out.
        item->button = &ButtonAt("Button", row, 340, 0, "btn_blue");
        item->buttonLabel = &LabelAt("Label", item->button->gameObject(), 0, 0, 150);
        if (!header)
            item->button->onClick.Add([held] {
                if (held) held->ManageUser();
            });
    }
    // Leaving here keeps a header from getting a tap area, so its button is the only part that can
    // react.
    if (header) return &row;
    // Behind the row's button, the rest of the row taps.
    GameObject& tap = Child("Tap Area", row, -80, 0);
    // Counted from its centre at -80, a width of 740 runs from -450 to 290. That starts at the
    // left edge of the 900 wide row and stops short of the centre of the button at 340.
    WidgetOn<w::Widget>(tap, 740, 80, 2);
    tap.AddComponent<w::BoxCollider>();
    tap.AddComponent<w::Button>()->onClick.Add([held] {
        if (held) held->OnClick();
    });
    return &row;
}

// A view of the members window: its object under the view holder (hidden), with its title and
// list.
template <typename View>
View& ViewOf(std::string name, GameObject& holder) {
    // View can be any component with viewTitle, grid and scrollView fields; the template asks for
    // no common base. The row templates differ from view to view and are left to the caller.
    GameObject& o = Child(std::move(name), holder);
    // Hidden before the component is added, so the fields below are filled in while the object is
    // inactive.
    o.SetActive(false);
    auto* view = o.AddComponent<View>();
    view->viewTitle = &LabelAt("Title", o, 0, 320, 600);
    const sceneparts::RowList list = sceneparts::RowListAt("Scroll View", o, -20, 260, 90);
    view->grid = list.grid;
    view->scrollView = list.view;
    return *view;
}

// Turns a row kind into a plain function that takes just the parent. The views store its address
// as their row template and so can create rows without knowing RowKind.
template <RowKind kind>
GameObject* RowOf(GameObject& parent) {
    return MemberRow(parent, kind);
}

// Gives null when the window can't be added, and then neither the window slot nor the kick hook
// has been touched. The caller passes the result on as it is.
UIMemberManager* BuildMembersWindow(GameManager& hub, UIWindows& windows) {
    w::Panel* window = MainScene::AddWindow(hub, "AllianceMembers");
    if (!window) return nullptr;
    windows.allianceMembersViews = window;
    GameObject& root = window->gameObject();
    GameObject& holder = Child("Views", root);
    auto* manager = root.AddComponent<UIMemberManager>();
    manager->panel = window;
    manager->viewHolder = &holder;

    auto& members = ViewOf<UIMembersView>("Members View", holder);
    members.memberTemplate = &RowOf<RowKind::Member>;
    members.lastSeenTemplate = &RowOf<RowKind::LastSeen>;
    members.headerTemplate = &RowOf<RowKind::Header>;
    // The manager is given the views' game objects, not their components, so it can treat the
    // three views alike.
    manager->membersView = &members.gameObject();
    // uiScripts is optional here; without it the view still works inside the window but isn't
    // published to the hub.
    if (hub.uiScripts) hub.uiScripts->uiMembersView = &members;
    const Ref<UIMembersView> held(&members);
    // The hook is static and can outlive this window, hence the Ref in its capture. Building again
    // replaces the hook, so it then points to the newest view.
    AllianceHooks::RemoveUserFromView = [held](std::int32_t userId) {
        if (held) held->RemoveUserFromView(userId);
    };

    auto& stats = ViewOf<UIMembersStats>("Members Stats View", holder);
    stats.rowTemplate = &RowOf<RowKind::Stats>;
    stats.headerTemplate = &RowOf<RowKind::Header>;
    manager->membersStatsView = &stats.gameObject();

    // The marches' reinforce view is the frame's third view.
    if (windows.memberReinforceView) {
        GameObject& reinforce = windows.memberReinforceView->gameObject();
        // Hidden before it is moved, like the two views made above, so that none of the three is
        // showing when the window is finished.
        reinforce.SetActive(false);
        reinforce.SetParent(&holder);
        manager->reinforceView = &reinforce;
    }
    return manager;
}

// Works with a null manager too: the window is still built and registered, and only the manager's
// link to it is left out.
void BuildRankPrivileges(GameManager& hub, UIWindows& windows, UIMemberManager* manager) {
    w::Panel* window = MainScene::AddWindow(hub, "AllianceRankPrivileges");
    if (!window) return;
    windows.allianceRankPrivileges = window;
    if (manager) manager->rankPrivilegesWindow = &window->gameObject();
    GameObject& root = window->gameObject();
    auto* description = root.AddComponent<UIAllianceRankDescription>();
    // The order matters: the index of a name here is the index of its mark in rightSprites. The
    // loop below is bounded by the class's own kRights, so the two have to grow together.
    static constexpr const char* kRights[] = {"Promote",
                                              "Demote",
                                              "Kick",
                                              "Private Messaging",
                                              "Transfer Leadership",
                                              "Go To Castle",
                                              "Change Status",
                                              "Login Activity",
                                              "Invite",
                                              "Approve Applications"};
    for (std::size_t i = 0; i < UIAllianceRankDescription::kRights; ++i) {
        // Lines go down in steps of 50: index 0 sits at 260 and index 9 at -190, which leaves room
        // for the rank 5 line at -260.
        GameObject& line = Child(kRights[i], root, -200, 260 - 50 * static_cast<float>(i));
        description->rightSprites[i] =
            &SpriteOn(Child("Access", line, 400, 0), "mark_x", 36, 36, 6);
    }
    GameObject& leader = Child("Rank 5 Line", root, 0, -260);
    LabelAt("Label", leader, 60, 0, 600);
    description->adviserSprite = &SpriteOn(Child("Adviser", leader, -350, 0), "", 80, 80, 6);
    // Starts hidden; the description component gets the object so that it can show it when needed.
    leader.SetActive(false);
    description->rank5Line = &leader;
}

// A modal view under the modal holder: hidden, its panel, background and close button.
GameObject* ModalView(GameManager& hub, std::string name, int width, int height) {
    // Without the modal holder there is nowhere to attach a modal. Null is returned, and the
    // callers then leave their slot in uiModals as it was.
    GameObject* holder = hub.uiComponents ? hub.uiComponents->uiModalHolder.get() : nullptr;
    if (!holder) return nullptr;
    GameObject& o = holder->AddChild(std::move(name));
    o.SetActive(false);
    o.AddComponent<w::Panel>()->SetDepth(12);
    SpriteOn(Child("Background", o), "modal_bg", width, height, 0);
    // Places the button 40 in from the top right corner. For a 700 by 560 modal that is 310, 240,
    // and with a size of 60 its edges stay 10 inside the background.
    ButtonAt("Close", o, static_cast<float>(width) / 2 - 40, static_cast<float>(height) / 2 - 40,
             "btn_close", 60)
        .onClick.Add([self = Ref<GameObject>(&o)] {
            if (self) UIModal::Hide(self.get(), 0);
        });
    return &o;
}

// Needs hub.uiModals to be set, which Build checks before calling; it isn't tested again here.
void BuildMemberModal(GameManager& hub) {
    GameObject* o = ModalView(hub, "Manage Alliance Member Modal", 700, 560);
    if (!o) return;
    auto* modal = o->AddComponent<UIManageAllianceMemberModal>();
    modal->nameLabel = &LabelAt("Name", *o, 0, 220, 600);
    const Ref<UIManageAllianceMemberModal> held(modal);
    // Makes one action button from a name, a height and a member function of the modal. The helper
    // captures locals by reference, but the click handler copies held and run, so nothing in it
    // refers to this function once it has returned.
    const auto button = [&](const char* name, float y, void (UIManageAllianceMemberModal::*run)()) {
        w::Button& b = ButtonAt(name, *o, 0, y, "btn_blue", 300);
        LabelAt("Label", b.gameObject(), 0, 0, 280).SetText(name);
        b.onClick.Add([held, run] {
            if (held) (held.get()->*run)();
        });
        return &b;
    };
    // The six buttons stand 70 apart, from 150 down to -200. The modal keeps a pointer to each one
    // besides its click handler, so it can also address them singly.
    modal->goToButton = button("Go To", 150, &UIManageAllianceMemberModal::GoToUser);
    modal->giftButton = button("Gift", 80, &UIManageAllianceMemberModal::GiftUser);
    modal->messageButton = button("Message", 10, &UIManageAllianceMemberModal::MessageUser);
    modal->promoteOrDemoteButton =
        button("Promote Or Demote", -60, &UIManageAllianceMemberModal::PromoteOrDemoteUser);
    modal->kickButton = button("Kick", -130, &UIManageAllianceMemberModal::KickUser);
    modal->transferLeadershipButton =
        button("Transfer Leadership", -200, &UIManageAllianceMemberModal::TransferLeadershipToUser);
    // Registered last, when the labels and buttons are all in place.
    hub.uiModals->manageAllianceMemberModal = modal;
}

// Like the member modal, relies on Build having checked hub.uiModals.
void BuildChangeRankModal(GameManager& hub) {
    GameObject* o = ModalView(hub, "Change Alliance User Rank Modal", 700, 500);
    if (!o) return;
    auto* modal = o->AddComponent<UIAllianceChangeUserRankModal>();
    modal->descriptionLabel = &LabelAt("Description", *o, 0, 180, 600);
    const Ref<UIAllianceChangeUserRankModal> held(modal);
    // The index fixes the rank: button i is labelled i + 1, and the modal later works out the
    // chosen rank from the position in rankButtons. Changing the order here would send wrong
    // ranks.
    for (std::size_t i = 0; i < UIAllianceChangeUserRankModal::kRankButtons; ++i) {
        const std::string name = "Rank " + std::to_string(i + 1);
        // Gives the centres -240, -80, 80 and 240. At a width of 140 this leaves a gap of 20
        // between neighbours.
        w::Button& b = ButtonAt(name, *o, -240 + 160 * static_cast<float>(i), 40, "btn_blue", 140);
        LabelAt("Label", b.gameObject(), 0, 0, 130).SetText(name);
        auto* display = b.gameObject().AddComponent<UIRankDisplay>();
        display->button = &b;
        GameObject& check = Child("Check Mark", b.gameObject(), 50, 20);
        SpriteOn(check, "mark_check", 30, 30, 7);
        // The check mark starts hidden while the dark overlay below stays active; the display
        // holds both objects.
        check.SetActive(false);
        display->checkMark = &check;
        GameObject& dark = Child("Dark Overlay", b.gameObject());
        SpriteOn(dark, "dark_overlay", 140, 56, 6);
        display->darkOverlay = &dark;
        const Ref<UIRankDisplay> pressed(display);
        // If the display is gone, get() gives null, which RankPressed ignores.
        b.onClick.Add([held, pressed] {
            if (held) held->RankPressed(pressed.get());
        });
        modal->rankButtons[i] = display;
    }
    w::Button& confirm = ButtonAt("Confirm", *o, 0, -150, "btn_green", 240);
    confirm.onClick.Add([held] {
        if (held) held->SetRank();
    });
    hub.uiModals->changeAllianceUserRankModal = modal;
}

}  // namespace

// Puts captureless functions into MarchHooks, so the marches' lists can create and fill these rows
// without including UIMemberStatsItem. Only the Header and Member kinds can be asked for this way.
void MembersScene::InstallMemberRows() {
    MarchHooks::MakeMemberStatsRow = [](GameObject& parent, bool header) {
        return MemberRow(parent, header ? RowKind::Header : RowKind::Member);
    };
    MarchHooks::SetMemberStatsItem = [](GameObject& row, const AllianceMember* member,
                                        const std::string& name, const std::string& value,
                                        std::int32_t rankNo, const std::string& lastSeen,
                                        const std::string& allianceStatus, bool isMemberStatsView) {
        auto* item = row.GetComponent<UIMemberStatsItem>();
        // A row without the item gives an empty result, so callers have to check the pointers
        // before using them.
        if (!item) return MarchHooks::MemberStatsRow{};
        item->Set(member, name, value, rankNo, lastSeen, allianceStatus, isMemberStatsView);
        // These are raw pointers to parts of the row and are valid only as long as the row itself.
        return MarchHooks::MemberStatsRow{item->button.get(), item->buttonLabel.get(),
                                          item->backgroundSprite.get()};
    };
}

GameObject* MembersScene::StatsRow(GameObject& parent) {
    return MemberRow(parent, RowKind::Stats);
}

// Does nothing at all unless both uiWindows and uiModals exist. The modal builders depend on this
// check.
void MembersScene::Build(GameManager& hub) {
    UIWindows* windows = hub.uiWindows;
    if (!windows || !hub.uiModals) return;
    UIMemberManager* manager = BuildMembersWindow(hub, *windows);
    BuildRankPrivileges(hub, *windows, manager);
    BuildMemberModal(hub);
    BuildChangeRankModal(hub);
}

}  // namespace zolt
