/*
 * Builds the user menu and the blocked-players list out of engine objects and connects the menu to
 * the alliance code. Build first makes the menu and stores it in the hub's uiScripts, then adds
 * the list under the more windows, and last sets AllianceHooks::ShowUserMenu, which finds the menu
 * through uiScripts at each call. The helpers rely on Build having checked uiWindows and
 * uiScripts.
 */
#include "comms/UserMenuScene.h"

#include "alliance/AllianceHooks.h"
#include "comms/UIBlockedUser.h"
#include "comms/UIBlockedUsers.h"
#include "comms/UIUserMenu.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "ui/MainScene.h"
#include "ui/SceneBuilding.h"
#include "ui/SceneParts.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindows.h"

#include <string>
#include <utility>

namespace zolt {

using sceneparts::ButtonAt;
using sceneparts::Child;
using sceneparts::EmptyListNotice;
using sceneparts::LabelAt;
using engine::GameObject;
namespace w = engine::widgets;

namespace {

// A captioned button that calls the menu's action.
w::Button& MenuButton(GameObject& parent, const char* name, float y, std::string caption,
                      UIUserMenu& menu, void (UIUserMenu::*action)()) {
    w::Button& button = ButtonAt(name, parent, 0, y, "button_blue", 300);
    LabelAt("Label", button.gameObject(), 0, 0, 280).SetText(std::move(caption));
    // The click handler holds a Ref and tests it, so a click that comes after the menu is gone
    // does nothing. The member pointer lets one helper serve every action of the menu.
    button.onClick.Add([ref = engine::Ref<UIUserMenu>(&menu), action] {
        if (ref) (ref.get()->*action)();
    });
    return button;
}

// Returns null when no overlay window can be had; the hook set in Build then finds no menu and
// does nothing.
UIUserMenu* BuildUserMenu(GameManager& hub) {
    UIWindows& windows = *hub.uiWindows;
    // An overlay already present in the scene is used as it is, and a new window is added only
    // when there is none.
    if (!windows.userMenuOverlay)
        windows.userMenuOverlay = MainScene::AddWindow(hub, "UserMenuOverlay");
    w::Panel* window = windows.userMenuOverlay.get();
    if (!window) return nullptr;
    GameObject& root = window->gameObject();
    auto* menu = root.AddComponent<UIUserMenu>();
    // The component sits on the window's own object and also keeps the panel, which ShowUserMenu
    // needs in order to show it.
    menu->window = window;
    GameObject& avatar = Child("Avatar", root, -200, 150);
    menu->avatar = &WidgetOn<w::Sprite>(avatar, 120, 120, 5);
    menu->nameLabel = &LabelAt("Name", root, 60, 150, 360);
    // Block and unblock share the place at y 60. This works because CheckBlockButtonState shows
    // exactly one of them at a time.
    menu->blockButton = &MenuButton(root, "Block", 60, ScriptLocalization::BlockUser(), *menu,
                                    &UIUserMenu::BlockUser);
    menu->unblockButton =
        &MenuButton(root, "Unblock", 60, ScriptLocalization::UnblockUserPopUpTitle(), *menu,
                    &UIUserMenu::UnblockUser);
    // The mail and copy buttons are not kept in fields, since the menu never hides or disables
    // them.
    MenuButton(root, "Mail", -10, ScriptLocalization::Translate("UserMenuMail"), *menu,
               &UIUserMenu::ComposeMessage);
    // Join, apply and invite all sit at y -80, so at most one may show. HandleJoinButton hides all
    // three before it picks one; a new path there has to keep to that.
    menu->joinAllianceButton = &MenuButton(root, "Join", -80, ScriptLocalization::Join(), *menu,
                                           &UIUserMenu::JoinAlliance);
    menu->applyAllianceButton =
        &MenuButton(root, "Apply", -80, ScriptLocalization::Translate("AllianceApply"), *menu,
                    &UIUserMenu::ApplyToAlliance);
    menu->inviteAllianceButton =
        &MenuButton(root, "Invite", -80, ScriptLocalization::Translate("UserMenuInvite"), *menu,
                    &UIUserMenu::InviteInAlliance);
    MenuButton(root, "Copy", -150, ScriptLocalization::Translate("UserMenuCopy"), *menu,
               &UIUserMenu::CopyMessage);
    return menu;
}

// Makes one row of the blocked list under the given parent. The list gets this function as its
// rowTemplate, so its signature has to fit that field.
GameObject* BlockedUserRow(GameObject& parent) {
    GameObject& row = Child("Blocked User", parent);
    // The row is 90 high in a grid cell of 100, which leaves a gap of 10 between rows.
    WidgetOn<w::Sprite>(row, 900, 90, 3).SetSpriteName("list_item_bg");
    auto* user = row.AddComponent<UIBlockedUser>();
    user->nameLabel = &LabelAt("Name", row, -150, 0, 500);
    user->unblockButton = &ButtonAt("Unblock", row, 330, 0, "button_red", 180);
    LabelAt("Label", user->unblockButton->gameObject(), 0, 0, 160)
        .SetText(ScriptLocalization::Translate("BlockedUsersUnblock"));
    return &row;
}

// Under the more windows, beside the sub-windows of the more menu.
void BuildBlockedUsers(GameManager& hub) {
    w::Panel* more = hub.uiWindows->moreWindows.get();
    // Without the more windows there is nowhere to put the list, and the rest of Build goes on
    // without it.
    if (!more) return;
    GameObject& root = Child("Blocked Users", more->gameObject());
    // The list is hidden before its component is added, so grid, row function and empty notice are
    // filled in while it is off.
    root.SetActive(false);
    GameObject& anchor = Child("Scroll View", root, 0, 0);
    // The view is 600 high, room for six cells of 100; longer lists scroll vertically.
    WidgetOn<w::Widget>(anchor, 940, 600, 1);
    auto* scroll = anchor.AddComponent<w::ScrollView>();
    scroll->SetMovement(w::Movement::Vertical);
    GameObject& list = Child("Grid", anchor, 0, 250);
    auto* grid = list.AddComponent<w::Grid>();
    grid->SetArrangement(w::Arrangement::Vertical);
    grid->SetCellWidth(900);
    grid->SetCellHeight(100);
    GameObject& empty = EmptyListNotice("No Blocked Users", root);
    auto* blocked = root.AddComponent<UIBlockedUsers>();
    blocked->grid = grid;
    blocked->rowTemplate = &BlockedUserRow;
    // The anchor is the object with the scroll view, not the grid inside it.
    blocked->anchorObject = &anchor;
    blocked->emptyListStatus = &empty;
}

}  // namespace

void UserMenuScene::Build(GameManager& hub) {
    // Both are needed: the helpers dereference uiWindows without a check of their own, and the
    // menu is stored in uiScripts.
    if (!hub.uiWindows || !hub.uiScripts) return;
    if (!hub.uiScripts->uiUserMenu) hub.uiScripts->uiUserMenu = BuildUserMenu(hub);
    // Unlike the menu, the list is not checked for first: every call adds another "Blocked Users"
    // object, so Build should run once per scene.
    BuildBlockedUsers(hub);
    // The lambda captures nothing and looks the menu up when called, so it keeps no pointer to
    // this hub or its menu. Its parameters are in the order of UIUserMenu::ShowUserMenu and have
    // to change together with it.
    AllianceHooks::ShowUserMenu = [](std::int32_t avatarId, std::string allianceAcronym,
                                     std::string userName, std::int32_t userId, PlayerSide side,
                                     std::string allianceStatus, std::int32_t allianceId,
                                     bool isMembersView, std::string messageToCopy) {
        GameManager* game = GameManager::Instance();
        UIUserMenu* menu = game && game->uiScripts ? game->uiScripts->uiUserMenu.get() : nullptr;
        if (!menu) return;
        menu->ShowUserMenu(avatarId, std::move(allianceAcronym), std::move(userName), userId,
                           side, std::move(allianceStatus), allianceId, isMembersView,
                           std::move(messageToCopy));
    };
}

}  // namespace zolt
