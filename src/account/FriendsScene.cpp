/*
 * Builds the widget trees of the gold mine's friend panel and of the invitations window, and wires
 * their parts into the window components. Each build first checks that the hub has the holders it
 * needs and otherwise leaves its part out. Rows are not built here: the windows get a pointer to a
 * row-making function and call it for a parent of their choice. Finished windows are published on
 * the hub, where the handlers find them later. Handlers that reach a component hold a Ref and test
 * it before use.
 */
#include "account/FriendsScene.h"

#include "account/AccountHooks.h"
#include "account/UIFBFriendListing.h"
#include "account/UIFacebookFriendSelector.h"
#include "account/UIFacebookInviteFriends.h"
#include "account/UIGoldMineWindow.h"
#include "city/UIBuildingDetails.h"
#include "core/GameManager.h"
#include "data/ActionExtensions.h"
#include "engine/Log.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Texture.h"
#include "engine/widgets/Toggle.h"
#include "ui/MainScene.h"
#include "ui/SceneParts.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIPreloaderButton.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

namespace zolt {

namespace {

namespace w = engine::widgets;
using sceneparts::ButtonAt;
using sceneparts::Child;
using sceneparts::LabelAt;
using engine::GameObject;

// Shared by the listing row's widget and the gold mine's row list, so that the list's spacing and
// the row's height stay equal.
constexpr int kRowHeight = 120;

w::Texture& AvatarAt(GameObject& row, float x) {
    return WidgetOn<w::Texture>(Child("Avatar", row, x, 0), 100, 100, 4);
}

// Makes one gold mine row and hands its parts to the UIFBFriendListing on it. The parts are plain
// pointers into the same row, so they must not be used after the row is gone.
GameObject* MakeFriendListing(GameObject& parent) {
    GameObject& row = Child("Friend", parent);
    WidgetOn<w::Widget>(row, 900, kRowHeight, 2);
    auto* listing = row.AddComponent<UIFBFriendListing>();
    listing->avatar = &AvatarAt(row, -380);
    listing->userName = &LabelAt("Name", row, -100, 0, 400);
    w::Button& gift = ButtonAt("Gift Button", row, 330, 0, "btn_green", 180);
    // The spinner component gets both the label and the preloader of the gift button; the
    // preloader starts inactive, so a new row shows no pending request.
    auto* spinner = gift.gameObject().AddComponent<UIPreloaderButton>();
    spinner->buttonLabel = &LabelAt("Label", gift.gameObject(), 0, 0, 160);
    GameObject& preloader = Child("Preloader", gift.gameObject());
    preloader.SetActive(false);
    spinner->preloader = &preloader;
    listing->helpButton = &gift;
    // The status label has the same position as the gift button (330, 0), so showing both at once
    // would draw one over the other.
    listing->helpStatus = &LabelAt("Status", row, 330, 0, 220);
    return &row;
}

// Makes one cell of the invitations grid: avatar, name and a checkbox whose change is passed to
// the selector.
GameObject* MakeFriendSelector(GameObject& parent) {
    GameObject& row = Child("Friend", parent);
    WidgetOn<w::Widget>(row, 280, 200, 2);
    auto* selector = row.AddComponent<UIFacebookFriendSelector>();
    selector->friendAvatar = &AvatarAt(row, 0);
    selector->friendName = &LabelAt("Name", row, 0, -70, 260);
    GameObject& check = Child("Toggle", row, 100, 70);
    WidgetOn<w::Sprite>(check, 40, 40, 5).SetSpriteName("checkbox");
    check.AddComponent<w::BoxCollider>();
    auto* toggle = check.AddComponent<w::Toggle>();
    // The handler holds a Ref and tests it, so a change that arrives after the selector is gone
    // does nothing.
    engine::Ref<UIFacebookFriendSelector> self(selector);
    toggle->onChange.Add([self] { if (self) self->ToggleSelectFriend(); });
    selector->toggle = toggle;
    return &row;
}

// Fills the gold mine panel of the building details. Any missing link in the chain from uiScripts
// to the panel ends in a null panel and an early return, so a panel that is found also proves that
// uiScripts is set, which the last line relies on.
void BuildGoldMine(GameManager& hub) {
    UIBuildingDetails* details = hub.uiScripts ? hub.uiScripts->uiBuildingDetails.get() : nullptr;
    GameObject* panel = details ? details->contentType.goldMine.get() : nullptr;
    // A panel that already carries the window is left as it is; a second build would otherwise add
    // duplicate children and handlers.
    if (!panel || panel->GetComponent<UIGoldMineWindow>()) return;
    auto* window = panel->AddComponent<UIGoldMineWindow>();
    engine::Ref<UIGoldMineWindow> self(window);

    GameObject& status = Child("Status", *panel, 0, 160);
    window->status.description = &LabelAt("Description", status, -100, 0, 700);
    window->status.goldRewardAmount = &LabelAt("Gold Reward", status, 420, 0, 160);
    // The connect and the invite button share one position (420, -60), so they are meant to be
    // shown one at a time.
    w::Button& connect = ButtonAt("Connect Button", status, 420, -60, "btn_blue", 200);
    connect.onClick.Add([] { ActionExtensions::Fire(AccountHooks::ShowFacebookLinkModal); });
    window->status.connectButton = &connect.gameObject();
    w::Button& invite = ButtonAt("Invite Button", status, 420, -60, "btn_green", 200);
    // Looks the hub and the overlay up at the click instead of capturing them: the invitations
    // window is built after this panel, so the overlay may not exist yet while this handler is
    // being wired.
    invite.onClick.Add([] {
        GameManager* running = GameManager::Instance();
        if (running && running->uiWindows && running->uiWindows->inviteFriendsOverlay)
            UIWindow::Show(running->uiWindows->inviteFriendsOverlay.get(), false);
    });
    window->status.inviteButton = &invite.gameObject();

    const sceneparts::RowList list = sceneparts::RowListAt("Friends", *panel, -40, 60, kRowHeight);
    list.grid->SetSorting(w::Sorting::Alphabetic);
    window->playingFriendsDisplay.grid = list.grid;
    // A function is stored, not a built object, so no template row has to sit hidden in the scene.
    window->playingFriendsDisplay.friendTemplate = &MakeFriendListing;
    GameObject& anchor = Child("Anchor", list.view->gameObject());
    WidgetOn<w::Widget>(anchor, 900, 10, 0);
    window->playingFriendsDisplay.anchor = &anchor;

    GameObject& preloader = Child("Preloader", *panel);
    preloader.SetActive(false);
    window->preloader = &preloader;
    w::Button& giftAll = ButtonAt("Gift All Button", *panel, 0, -180, "btn_green", 240);
    giftAll.onClick.Add([self] { if (self) self->GiftAll(); });
    giftAll.SetIsEnabled(false);  // until a listed friend can be gifted
    window->giftAllButton = &giftAll;
    hub.uiScripts->uiGoldMineWindow = self;
}

}  // namespace

// Returns null when a holder is missing; the check comes before AddWindow, so no half-wired window
// is left behind.
UIFacebookInviteFriends* UIFacebookInviteFriends::Build(GameManager& hub) {
    if (!hub.uiWindows || !hub.uiScripts) return nullptr;
    w::Panel* panel = MainScene::AddWindow(hub, "InviteFriends");
    if (!panel) {
        engine::Log::Warning("FriendsScene: no window holder; no invitations window");
        return nullptr;
    }
    GameObject& root = panel->gameObject();
    auto* window = root.AddComponent<UIFacebookInviteFriends>();
    engine::Ref<UIFacebookInviteFriends> self(window);
    window->description = &LabelAt("Description", root, 0, 300, 900);
    window->friendsInvited = &LabelAt("Friends Invited", root, -250, 240, 400);

    GameObject& all = Child("Select All", root, 300, 240);
    WidgetOn<w::Sprite>(all, 40, 40, 5).SetSpriteName("checkbox");
    all.AddComponent<w::BoxCollider>();
    auto* toggle = all.AddComponent<w::Toggle>();
    // Ticked before the handler is added, so setting the initial state cannot call
    // ToggleSelectedFriends.
    toggle->Set(true, false);
    toggle->onChange.Add([self] { if (self) self->ToggleSelectedFriends(); });
    window->selectAllToggle = toggle;

    GameObject& search = Child("Search", root, 0, 180);
    WidgetOn<w::Sprite>(search, 600, 50, 4).SetSpriteName("input_field");
    search.AddComponent<w::BoxCollider>();
    auto* input = search.AddComponent<w::Input>();
    input->SetLabel(&LabelAt("Label", search, 0, 0, 580, 5));
    input->SetDefaultText(ScriptLocalization::Translate("InviteFriendsSearch"));
    window->searchFriendInput = input;

    const sceneparts::RowList list = sceneparts::RowListAt("Friends", root, -40, 120, 200);
    // Three cells of 300 fill a line of 900; a selector is 280 wide, which leaves 20 between
    // neighbours, and its height of 200 matches the row height given to the list. Change these
    // sizes together.
    list.grid->SetMaxPerLine(3);
    list.grid->SetHideInactive(true);
    list.grid->SetCellWidth(300);
    list.grid->SetArrangement(w::Arrangement::Horizontal);
    window->grid = list.grid;
    window->scrollView = list.view;
    window->friendSelector = &MakeFriendSelector;
    window->noResultsHolder = &sceneparts::EmptyListNotice("No Results", root);

    GameObject& preloader = Child("Preloader", root);
    preloader.SetActive(false);
    window->preloader = &preloader;
    window->inviteButton = &ButtonAt("Invite Button", root, 0, -300, "btn_green", 240);
    LabelAt("Label", window->inviteButton->gameObject(), 0, 0, 220, 6)
        .SetText(ScriptLocalization::InviteFriends());

    // Published last, once every part is wired: the gold mine's invite button opens the window
    // through inviteFriendsOverlay and does nothing while that is null.
    hub.uiWindows->inviteFriendsOverlay = panel;
    hub.uiScripts->uiFacebookInviteFriends = self;
    return window;
}

// The two parts are independent: either can be left out for want of its holder without stopping
// the other.
void FriendsScene::Build(GameManager& hub) {
    BuildGoldMine(hub);
    UIFacebookInviteFriends::Build(hub);
}

}  // namespace zolt
