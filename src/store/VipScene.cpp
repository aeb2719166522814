/*
 * Assembles the VIP window and the main screen's badge object by object and stores the pieces in
 * the components that drive them. `Build` attaches each result to the hub: the window's panel as a
 * modal, the badge as a script reference and as the target of a quest hook. Bullets and benefit
 * rows are not created here; the view receives functions that make one copy per call. Handlers
 * that reach the view, window or badge hold an `engine::Ref` and test it first, so a call that
 * comes after the object is gone does nothing.
 */
#include "store/VipScene.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Tweener.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "items/ItemRowTemplates.h"
#include "quests/QuestHooks.h"
#include "store/UIBenefitListing.h"
#include "store/UIVIPLevelBullet.h"
#include "store/UIVIPView.h"
#include "store/UIVipScreenIndicator.h"
#include "ui/SceneBuilding.h"
#include "ui/UIComponents.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"

#include <utility>

namespace zolt {

namespace {

using engine::GameObject;
using Rows = ItemRowTemplates;
namespace w = engine::widgets;

// Shared by the row object, the grid's cell height and the start offset in `List`, so a change
// here keeps rows flush and the first one at the top.
constexpr int kBenefitHeight = 50;

// Returns the object rather than the sprite, because callers switch a whole look on or off, or
// hang further children under it.
GameObject& Look(GameObject& parent, const char* name, const char* sprite) {
    auto* look = Rows::Add<w::Sprite>(parent, name);
    look->SetSpriteName(sprite);
    return look->gameObject();
}

// A clipped list of the given size: the view with its panel, and the grid under it.
std::pair<w::ScrollView*, w::Grid*> List(GameObject& parent, const char* name, int width,
                                         int height, w::Movement movement) {
    GameObject& scroll = parent.AddChild(name);
    auto* panel = scroll.AddComponent<w::Panel>();
    panel->SetClipping(w::Clipping::SoftClip);
    panel->SetBaseClipRegion({0, 0}, {static_cast<float>(width), static_cast<float>(height)});
    auto* view = scroll.AddComponent<w::ScrollView>();
    view->SetMovement(movement);
    // For the 280 high benefit list the grid sits at 280/2 - 50/2 = 115. The first row is centred
    // there and spans 90 to 140, and 140 is the top edge of a region centred on 0. The offset
    // assumes rows of `kBenefitHeight`, so a vertical list with another row height needs its own.
    auto* grid = Rows::Add<w::Grid>(scroll, "Grid");
    // The first row's top at the region's top: the list starts at clip offset 0.
    if (movement == w::Movement::Vertical)
        grid->gameObject().transform().SetLocalPosition(
            {0, static_cast<float>(height) / 2 - kBenefitHeight / 2, 0});
    grid->SetArrangement(movement == w::Movement::Horizontal ? w::Arrangement::Horizontal
                                                             : w::Arrangement::Vertical);
    return {view, grid};
}

// Makes one level bullet, with every look as a separate child so that the bullet's component can
// switch between them.
GameObject* Bullet(GameObject& under) {
    GameObject& o = under.AddChild("Level");
    WidgetOn<w::Widget>(o, 110, 110, 15);
    o.AddComponent<w::BoxCollider>();
    o.AddComponent<w::CenterOnClick>();
    auto* bullet = o.AddComponent<UIVIPLevelBullet>();
    bullet->availableLook = &Look(o, "Available", "vip_bullet_available");
    bullet->currentLook = &Look(o, "Current", "vip_bullet_current");
    bullet->activeLook = &Look(o, "Active", "vip_bullet_active");
    bullet->lockedLook = &Look(o, "Locked", "vip_bullet_locked");
    bullet->levelLabel = Rows::Add<w::Label>(o, "Level");
    bullet->notFocusedOverlay = &Look(o, "Not Focused", "vip_bullet_dim");
    // At full scale the 110 high bullet becomes 132, still inside the level list's clip height of
    // 150.
    auto* scale = o.AddComponent<engine::TweenScale>();
    scale->to = {1.2f, 1.2f, 1.2f};
    scale->duration = 0.2f;
    // Off at creation, so a new bullet stays at normal size until the tween is started.
    scale->SetEnabled(false);
    bullet->scaleTween = scale;
    return &o;
}

GameObject* BenefitRow(GameObject& under) {
    GameObject& o = Rows::RowObject(under, "Benefit", kBenefitHeight);
    auto* row = o.AddComponent<UIBenefitListing>();
    row->nameLabel = &WidgetOn<w::Label>(o.AddChild("Name"), 540, 40, 16);
    row->amountLabel = &WidgetOn<w::Label>(o.AddChild("Amount"), 200, 40, 16);
    return &o;
}

// Builds the window with its parts already wired into the view, and leaves it hidden.
UIVIPView& BuildWindow(GameObject& holder) {
    GameObject& o = holder.AddChild("Activate VIP Modal");
    // `Build` looks this panel up again to register the window as a modal, so it must stay on the
    // window's root object.
    o.AddComponent<w::Panel>()->SetDepth(12);
    WidgetOn<w::Widget>(o, 1000, 720, 11);
    // Switched off before `UIVIPView` is added: the view does its filling in OnEnable, which
    // belongs to the moment the window is shown, when all the parts set below are in place.
    o.SetActive(false);
    auto* view = o.AddComponent<UIVIPView>();
    view->vipLevel = Rows::Add<w::Label>(o, "VIP Level");
    view->vipPoints = Rows::Add<w::Label>(o, "VIP Points");
    GameObject& track = Look(o, "Progress Bar", "bar_bg");
    auto* fill = Rows::Add<w::Sprite>(track, "Foreground");
    fill->SetSpriteName("bar_fill");
    view->progressBar = track.AddComponent<w::ProgressBar>();
    view->progressBar->SetForegroundWidget(fill);
    view->nextLoginStatusLabel = Rows::Add<w::Label>(o, "Next Login");
    view->currentLoginStreakLabel = Rows::Add<w::Label>(o, "Login Streak");

    const auto [levels, levelGrid] = List(o, "Levels", 900, 150, w::Movement::Horizontal);
    // Cells of 120 leave a gap of 10 between bullets 110 wide, and the 900 wide list shows 7.5 of
    // them at once.
    levelGrid->SetCellWidth(120);
    view->levelsScrollView = levels;
    view->levelsGrid = levelGrid;
    view->levelsCenter = levelGrid->gameObject().AddComponent<w::CenterOnChild>();
    view->bulletTemplate = [](GameObject& under) { return Bullet(under); };

    const auto [benefits, benefitGrid] = List(o, "Benefits", 800, 280, w::Movement::Vertical);
    benefitGrid->SetCellHeight(kBenefitHeight);
    benefitGrid->SetHideInactive(true);
    view->benefitsScrollView = benefits;
    view->benefitsGrid = benefitGrid;
    view->benefitTemplate = [](GameObject& under) { return BenefitRow(under); };
    // The tween fades the list's panel, not single rows, so it also covers rows that are created
    // later. It starts disabled to keep the list visible until a refresh plays it.
    if (auto* panel = benefits->gameObject().GetComponent<w::Panel>()) {
        auto* fade = benefits->gameObject().AddComponent<engine::TweenAlpha>(*panel);
        fade->from = 1;
        fade->to = 0;
        fade->duration = 0.25f;
        fade->SetEnabled(false);
        view->benefitsAlpha = fade;
    }

    engine::Ref<UIVIPView> held(view);
    Rows::CaptionedButton(o, "Get VIP Points")->onClick.Add([held] {
        if (held) held->OpenGetPointsWindow();
    });
    w::Button* time = Rows::CaptionedButton(o, "Get VIP Time");
    // The window is already inactive here, so the search has to include inactive objects to find
    // the button's caption.
    view->activateVIPButtonLabel =
        time->gameObject().GetComponentInChildren<w::Label>(engine::Inactive::Include);
    view->activateVIPStatusLabel = Rows::Add<w::Label>(o, "Status");
    time->onClick.Add([held] {
        if (held) held->OpenGetTimeWindow();
    });
    Rows::ButtonOn(o, "Close")->onClick.Add([object = engine::Ref<GameObject>(&o)] {
        if (object) UIModal::Hide(object.get(), 0);
    });
    return *view;
}

// Each level label is a child of its look and therefore appears and disappears with it.
UIVipScreenIndicator& BuildBadge(GameObject& screen) {
    GameObject& o = screen.AddChild("VIP Indicator");
    o.transform().SetLocalPosition({-430, 250, 0});  // beside the hero, off the map's middle
    WidgetOn<w::Widget>(o, 90, 90, 6);
    o.AddComponent<w::BoxCollider>();
    auto* badge = o.AddComponent<UIVipScreenIndicator>();
    badge->defaultLook = &Look(o, "Default", "vip_badge");
    badge->levelLabel = Rows::Add<w::Label>(*badge->defaultLook, "Level");
    badge->activeLook = &Look(o, "Active", "vip_badge_active");
    badge->activeLevelLabel = Rows::Add<w::Label>(*badge->activeLook, "Level");
    // Starts on the default look; `UpdateInformation` later picks the one that fits the state.
    badge->activeLook->SetActive(false);
    // The manager is looked up at each tap instead of being captured, so the button holds no
    // pointer to it.
    o.AddComponent<w::Button>()->onClick.Add([] {
        if (GameManager* current = GameManager::Instance()) current->LaunchActivateVIPWindow();
    });
    return *badge;
}

}  // namespace

// Does nothing unless all three hub parts exist. Beyond that, window and badge are independent: a
// missing modal holder skips only the window, a missing screen only the badge and its hook.
void VipScene::Build(GameManager& hub) {
    if (!hub.uiComponents || !hub.uiScripts || !hub.uiModals) return;
    if (GameObject* holder = hub.uiComponents->uiModalHolder.get()) {
        UIVIPView& view = BuildWindow(*holder);
        hub.uiModals->activateVIPModal = view.gameObject().GetComponent<w::Panel>();
    }
    GameObject* screen =
        hub.uiComponents->mainUi ? hub.uiComponents->mainUi.get() : hub.uiComponents->uiRoot.get();
    if (!screen) return;
    UIVipScreenIndicator& badge = BuildBadge(*screen);
    hub.uiScripts->uiVipIndicator = &badge;
    // The hook is static, so building another scene replaces the earlier badge's function with the
    // new one.
    QuestHooks::UpdateVipScreenIndicator = [held = engine::Ref<UIVipScreenIndicator>(&badge)] {
        if (held) held->UpdateInformation();
    };
}

}  // namespace zolt
