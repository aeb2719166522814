/*
 * Builds the alliance gifts window and the main screen's button that opens it, and registers both
 * with the UI scripts. The window is made first because the button needs it as its target. Rows
 * are not built here: the window component receives two template functions and its grid. The last
 * step ties the profile hook to the badge, so a profile update reaches it without the caller
 * knowing the widget.
 */
#include "alliance/AllianceGiftsScene.h"

#include "alliance/UIAllianceGift.h"
#include "alliance/UIAllianceGifts.h"
#include "alliance/UIAllianceGiftsNotify.h"
#include "core/GameManager.h"
#include "core/ProfileHooks.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "ui/MainScene.h"
#include "ui/SceneBuilding.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIScripts.h"
#include "ui/UIWindowButton.h"

#include <string>
#include <utility>

namespace zolt {

using engine::GameObject;
namespace w = engine::widgets;

namespace {

// A part of a row or window at a place under `parent`, with a widget of kind W.
template <typename W>
W& Part(std::string name, GameObject& parent, engine::Vector3 at, int width, int height) {
    GameObject& o = GameObject::Create(std::move(name), &parent);
    // The place is local to the parent, so the badge at 35, 35 moves along with the button it
    // hangs on.
    o.transform().SetLocalPosition(at);
    return WidgetOn<W>(o, width, height, 6);
}

// A tappable part: its sprite, collider and button.
w::Button& Tappable(std::string name, GameObject& parent, engine::Vector3 at, const char* sprite) {
    // The sprite, the collider and the button share one object, so hiding that object removes both
    // the look and the tap area. The button is returned so that callers can add a handler or hang
    // a label under it.
    auto& look = Part<w::Sprite>(std::move(name), parent, at, 150, 50);
    look.SetSpriteName(sprite);
    look.gameObject().AddComponent<w::BoxCollider>();
    return *look.gameObject().AddComponent<w::Button>();
}

// Makes one gift row with its fixed texts set and the gift's own texts left blank, and wires its
// widgets to the UIAllianceGift on the same object.
GameObject* GiftRow(GameObject& parent) {
    GameObject& row = GameObject::Create("Alliance Gift", &parent);
    auto& background = WidgetOn<w::Sprite>(row, 1000, 130, 3);
    background.SetSpriteName("list_row");
    auto* gift = row.AddComponent<UIAllianceGift>();
    gift->background = &background;
    gift->giftIcon = &Part<w::Sprite>("Icon", row, {-430, 0, 0}, 100, 100);
    gift->nameLabel = &Part<w::Label>("Name", row, {-100, 40, 0}, 520, 30);
    gift->rewardLabel = &Part<w::Label>("Reward", row, {-100, 5, 0}, 520, 30);
    gift->packInfoLabel = &Part<w::Label>("Pack Info", row, {-100, -30, 0}, 520, 30);
    gift->pointsLabel = &Part<w::Label>("Points", row, {250, 40, 0}, 200, 30);
    gift->timerLabel = &Part<w::Label>("Timer", row, {250, -30, 0}, 240, 30);
    auto& status = Part<w::Sprite>("Status", row, {-380, 40, 0}, 36, 36);
    status.SetSpriteName("expired_icon");
    // Hidden at first, since the sprite is the expired icon and a new row has no gift to judge
    // yet.
    status.gameObject().SetActive(false);
    gift->statusIcon = &status;
    gift->openButton = &Tappable("Open", row, {420, 0, 0}, "btn_green");
    Part<w::Label>("Label", gift->openButton->gameObject(), {0, 0, 0}, 140, 40)
        .SetText(ScriptLocalization::Translate("AllianceGiftOpen"));
    auto& clear = Tappable("Clear", row, {420, 0, 0}, "btn_red");
    Part<w::Label>("Label", clear.gameObject(), {0, 0, 0}, 140, 40)
        .SetText(ScriptLocalization::Translate("AllianceGiftClear"));
    // Clear lies on the same spot as Open, 420, 0, so it starts inactive; with both active they
    // would cover each other.
    clear.gameObject().SetActive(false);
    gift->clearButton = &clear;
    return &row;
}

// This row shows one fixed text and carries no script, so nothing on it needs filling in after it
// is made.
GameObject* InfoRow(GameObject& parent) {
    GameObject& row = GameObject::Create("Info", &parent);
    WidgetOn<w::Widget>(row, 900, 80, 3);
    Part<w::Label>("Text", row, {0, 0, 0}, 880, 70).SetText(ScriptLocalization::AllianceGift());
    return &row;
}

// Adds the component to the window's own root and then fills its fields piece by piece, returning
// it for registration.
UIAllianceGifts& BuildWindow(w::Panel& window) {
    GameObject& root = window.gameObject();
    auto* gifts = root.AddComponent<UIAllianceGifts>();
    gifts->giftLevelLabel = &Part<w::Label>("Gift Level", root, {-350, 280, 0}, 400, 30);
    gifts->giftPointsLabel = &Part<w::Label>("Gift Points", root, {250, 300, 0}, 300, 30);
    auto& track = Part<w::Sprite>("Gift Progress", root, {250, 270, 0}, 300, 16);
    track.SetSpriteName("bar_bg");
    // The fill is a child of the track, at its centre and with the same 300 by 16 size, so a full
    // bar covers the track exactly.
    auto& fill = Part<w::Sprite>("Foreground", track.gameObject(), {0, 0, 0}, 300, 16);
    fill.SetSpriteName("bar_fill");
    gifts->progressBar = track.gameObject().AddComponent<w::ProgressBar>();
    gifts->progressBar->SetForegroundWidget(&fill);
    // The fill is created at its full width, so starting from 0 keeps the bar from looking
    // complete before the points are known.
    gifts->progressBar->SetValue(0);

    GameObject& scroll = GameObject::Create("Scroll View", &root);
    scroll.transform().SetLocalPosition({0, 200, 0});
    scroll.AddComponent<w::Panel>();
    gifts->scrollView = scroll.AddComponent<w::ScrollView>();
    gifts->scrollView->SetMovement(w::Movement::Vertical);
    auto* grid = GameObject::Create("Grid", &scroll).AddComponent<w::Grid>();
    grid->SetArrangement(w::Arrangement::Vertical);
    grid->SetCellWidth(1000);
    // A gift row is 130 high, so a cell of 140 leaves a gap of 10 between neighbours; the info
    // row, 80 high, takes a cell of the same height.
    grid->SetCellHeight(140);
    grid->SetHideInactive(true);  // a cleared row is hidden until the next build
    gifts->grid = grid;
    // Templates are functions and not finished objects, so each call makes a fresh row under the
    // parent it is given.
    gifts->giftTemplate = [](GameObject& parent) { return GiftRow(parent); };
    gifts->infoTemplate = [](GameObject& parent) { return InfoRow(parent); };

    gifts->clearButton = &Tappable("Clear Gifts", root, {-200, -290, 0}, "btn_red");
    engine::Ref<UIAllianceGifts> held(gifts);
    Tappable("Collect All", root, {200, -290, 0}, "btn_green").onClick.Add([held] {
        if (held) held->CollectAllGifts();
    });
    return *gifts;
}

// The main screen's gifts button: it opens the window and carries the badge, whose count sits
// on the badge's background (the part that fades and pulses).
UIAllianceGiftsNotify* BuildButton(GameManager& hub, w::Panel& window) {
    GameObject* mainUi = hub.uiComponents ? hub.uiComponents->mainUi.get() : nullptr;
    // Without a main screen there is nowhere to put the button; the null result tells Build to
    // leave out the badge.
    if (!mainUi) return nullptr;
    auto& look = Part<w::Sprite>("Alliance Gifts Button", *mainUi, {-500, -200, 0}, 100, 100);
    look.SetSpriteName("alliance_gifts");
    GameObject& opener = look.gameObject();
    opener.AddComponent<w::BoxCollider>();
    auto* show = opener.AddComponent<UIWindowButton>();
    // Opening needs no handler here: the UIWindowButton is given the window and the Show action.
    show->window = &window;
    show->action = UIWindowButton::Action::Show;
    auto& badge = Part<w::Sprite>("Badge", opener, {35, 35, 0}, 40, 40);
    badge.SetSpriteName("notification_badge");
    // The badge is made invisible by its alpha and stays active, so raising the alpha is enough to
    // show it; the object need not be switched on.
    badge.SetAlpha(0);
    auto* notify = opener.AddComponent<UIAllianceGiftsNotify>();
    notify->numberLabel = &Part<w::Label>("Count", badge.gameObject(), {0, 0, 0}, 40, 30);
    notify->holder = &badge.gameObject();
    return notify;
}

}  // namespace

// Registers in steps, so an early return keeps what was already built. Unlike the two tests before
// it, the missing-badge test comes after the window has been registered.
void AllianceGiftsScene::Build(GameManager& hub) {
    if (!hub.uiScripts) return;
    w::Panel* window = MainScene::AddWindow(hub, "AllianceGifts");
    if (!window) return;
    hub.uiScripts->uiAllianceGifts = &BuildWindow(*window);
    UIAllianceGiftsNotify* badge = BuildButton(hub, *window);
    // Without a badge the gifts window still works through uiScripts, and the profile hook keeps
    // its previous value.
    if (!badge) return;
    hub.uiScripts->uiAllianceGiftsNotify = badge;
    engine::Ref<UIAllianceGiftsNotify> held(badge);
    // The hook is assigned, not added to like an onClick list. It captures a Ref and tests it,
    // since the hook is not owned by the badge and may be called after the badge is gone.
    ProfileHooks::AllianceGiftsNotifyOnUpdateEvent = [held] {
        if (held) held->OnUpdateEvent();
    };
}

}  // namespace zolt
