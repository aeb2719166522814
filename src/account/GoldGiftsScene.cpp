/*
 * Builds the collect-gold button and window out of scene objects and hands them to the hub. Build
 * checks the hub's holders, lets the button build itself, then has BuildWindow create the panel,
 * its labels, gift list, step images and action buttons. Each part is stored in a field of the
 * window component, which drives them afterwards. The window is registered with the hub last, once
 * its parts are wired and its state is reset.
 */
#include "account/GoldGiftsScene.h"

#include "account/UICollectGold.h"
#include "account/UICollectGoldButton.h"
#include "account/UIReceivedGoldListing.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Widgets.h"
#include "ui/MainScene.h"
#include "ui/SceneParts.h"
#include "ui/UIScripts.h"
#include "ui/UIWindows.h"

namespace zolt {

namespace {

using engine::GameObject;
namespace w = engine::widgets;

using sceneparts::ButtonAt;
using sceneparts::Child;
using sceneparts::LabelAt;
using sceneparts::RowListAt;
using sceneparts::SpriteOn;

// One gift row, transparent until its sender's details arrive.
GameObject* GiftRow(GameObject& grid) {
    GameObject& row = Child("Gift", grid);
    // The listing keeps this widget as its `row`, so it can reveal the row by raising the alpha
    // from 0.
    auto& widget = WidgetOn<w::Widget>(row, 900, 110, 3);
    widget.SetAlpha(0);
    auto* listing = row.AddComponent<UIReceivedGoldListing>();
    listing->row = &widget;
    SpriteOn(Child("Background", row), "row_bg", 900, 110, 3);
    listing->avatar = &WidgetOn<w::Texture>(Child("Avatar", row, -380, 0), 90, 90, 4);
    listing->title = &LabelAt("Title", row, 0, 20, 600, 5);
    listing->expireStatus = &LabelAt("ExpireStatus", row, 0, -25, 600, 5);
    auto& collected = SpriteOn(Child("CollectStatus", row, 380, 0), "check_icon", 60, 60, 5);
    collected.SetEnabled(false);
    listing->collectStatus = &collected;
    return &row;
}

void BuildWindow(GameManager& hub) {
    // A registered window means the work is done, so a repeated call adds no second panel.
    if (hub.uiScripts->uiCollectGold) return;
    w::Panel* panel = MainScene::AddWindow(hub, "CollectGold");
    // Leaving here registers nothing, so the check above lets a later call try again.
    if (!panel) {
        engine::Log::Warning("GoldGiftsScene: no window holder; no collect-gold window");
        return;
    }
    GameObject& root = panel->gameObject();
    // The component sits on a child object, while the labels, list and buttons below hang directly
    // from the panel's root as its siblings.
    auto* window = Child("Collect Gold", root).AddComponent<UICollectGold>();
    window->step1 = &LabelAt("Step1", root, -300, 320, 200);
    window->step2 = &LabelAt("Step2", root, 0, 320, 200);
    window->step3 = &LabelAt("Step3", root, 300, 320, 200);
    window->step1->SetText("1");
    window->step2->SetText("2");
    window->step3->SetText("3");
    window->sectionTitle = &LabelAt("SectionTitle", root, 0, 270, 800);
    window->sectionDescription = &LabelAt("SectionDescription", root, 0, 230, 800);
    window->collectLimit = &LabelAt("CollectLimit", root, 0, 190, 600);
    window->goldRewardAmount = &LabelAt("GoldRewardAmount", root, 300, -300, 200);
    const sceneparts::RowList rows = RowListAt("Gifts", root, -20, 120, 116);
    rows.grid->SetSorting(w::Sorting::Alphabetic);
    window->grid = rows.grid;
    window->scrollView = rows.view;
    // Only the function is stored here; no row is made until the window uses it.
    window->rowTemplate = &GiftRow;
    GameObject& preloader = Child("Preloader", root);
    SpriteOn(preloader, "preloader", 80, 80, 8);
    window->preloader = &preloader;
    window->bigPreloader = &SpriteOn(Child("BigPreloader", root), "preloader", 200, 200, 20);
    GameObject& images = Child("StepImages", root, 0, -150);
    window->stepImagesHolder = &images;
    GameObject& step2 = Child("Step2Image", images);
    SpriteOn(step2, "gift_friends", 300, 200, 4);
    window->step2image = &step2;
    GameObject& step3 = Child("Step3Image", images);
    SpriteOn(step3, "invite_friends", 300, 200, 4);
    window->step3image = &step3;

    // The click handlers keep a reference they can test, so a click after the window is destroyed
    // does nothing. A captured raw pointer would dangle.
    const engine::Ref<UICollectGold> self(window);
    // The three action buttons share the position 0, -300 and the size 220, so they cover one
    // another unless the window shows one at a time.
    auto& collectAll = ButtonAt("CollectAll", root, 0, -300, "button_green", 220);
    collectAll.onClick.Add([self] {
        if (self) self->CollectGoldReceived();
    });
    window->collectAllButton = &collectAll;
    auto& giftAll = ButtonAt("GiftAll", root, 0, -300, "button_green", 220);
    giftAll.onClick.Add([self] {
        if (self) self->GiftAll();
    });
    window->giftAllButton = &giftAll;
    auto& invite = ButtonAt("InviteFriends", root, 0, -300, "button_blue", 220);
    invite.onClick.Add([self] {
        if (self) self->OpenFriendsNotPlaying();
    });
    window->inviteFriendsButton = &invite;
    // The reset comes after all the wiring above, so every part it might touch is already in
    // place.
    window->ResetState();

    hub.uiWindows->collectGold = panel;
    // This field is the one tested at the top of BuildWindow, so it is set only when the window is
    // complete.
    hub.uiScripts->uiCollectGold = self;
}

}  // namespace

void GoldGiftsScene::Build(GameManager& hub) {
    // BuildWindow uses both holders without testing them, so this check has to come first.
    if (!hub.uiWindows || !hub.uiScripts) return;
    UICollectGoldButton::Build(hub);
    BuildWindow(hub);
}

}  // namespace zolt
