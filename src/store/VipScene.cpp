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

#include <string>
#include <utility>

namespace zolt {

namespace {

using engine::GameObject;
namespace w = engine::widgets;

GameObject& Node(std::string name, GameObject& parent, float x = 0, float y = 0) {
    GameObject& o = GameObject::Create(std::move(name), &parent);
    o.transform().SetLocalPosition({x, y, 0});
    return o;
}

template <typename W>
W& Part(std::string name, GameObject& parent, float x, float y, int width, int height) {
    return WidgetOn<W>(Node(std::move(name), parent, x, y), width, height, 14);
}

w::Sprite& Look(std::string name, GameObject& parent, int size, std::string sprite) {
    auto& look = Part<w::Sprite>(std::move(name), parent, 0, 0, size, size);
    look.SetSpriteName(std::move(sprite));
    return look;
}

w::Button& ButtonAt(std::string name, GameObject& parent, float x, float y, const char* sprite) {
    auto& look = Part<w::Sprite>(std::move(name), parent, x, y, 240, 64);
    look.SetSpriteName(sprite);
    look.gameObject().AddComponent<w::BoxCollider>();
    return *look.gameObject().AddComponent<w::Button>();
}

// A clipped list: the view with its panel, and the grid under it.
std::pair<w::ScrollView*, w::Grid*> List(GameObject& parent, std::string name, float y, int width,
                                         int height, w::Movement movement) {
    GameObject& scroll = Node(std::move(name), parent, 0, y);
    WidgetOn<w::Widget>(scroll, width, height, 13);
    scroll.AddComponent<w::Panel>();
    auto* view = scroll.AddComponent<w::ScrollView>();
    view->SetMovement(movement);
    auto* grid = Node("Grid", scroll).AddComponent<w::Grid>();
    grid->SetArrangement(movement == w::Movement::Horizontal ? w::Arrangement::Horizontal
                                                             : w::Arrangement::Vertical);
    return {view, grid};
}

GameObject* Bullet(GameObject& under) {
    GameObject& o = Node("Level", under);
    WidgetOn<w::Widget>(o, 110, 110, 15);
    o.AddComponent<w::BoxCollider>();
    o.AddComponent<w::CenterOnClick>();
    auto* bullet = o.AddComponent<UIVIPLevelBullet>();
    bullet->availableLook = &Look("Available", o, 100, "vip_bullet_available").gameObject();
    bullet->currentLook = &Look("Current", o, 100, "vip_bullet_current").gameObject();
    bullet->activeLook = &Look("Active", o, 100, "vip_bullet_active").gameObject();
    bullet->lockedLook = &Look("Locked", o, 100, "vip_bullet_locked").gameObject();
    bullet->levelLabel = &Part<w::Label>("Level", o, 0, 0, 80, 40);
    bullet->notFocusedOverlay = &Look("Not Focused", o, 110, "vip_bullet_dim").gameObject();
    auto* scale = o.AddComponent<engine::TweenScale>();
    scale->to = {1.2f, 1.2f, 1.2f};
    scale->duration = 0.2f;
    scale->SetEnabled(false);
    bullet->scaleTween = scale;
    return &o;
}

GameObject* BenefitRow(GameObject& under) {
    GameObject& o = Node("Benefit", under);
    WidgetOn<w::Widget>(o, 800, 50, 15);
    auto* row = o.AddComponent<UIBenefitListing>();
    row->nameLabel = &Part<w::Label>("Name", o, -120, 0, 540, 40);
    row->amountLabel = &Part<w::Label>("Amount", o, 300, 0, 200, 40);
    return &o;
}

UIVIPView& BuildWindow(GameObject& holder) {
    GameObject& o = holder.AddChild("Activate VIP Modal");
    o.AddComponent<w::Panel>()->SetDepth(12);
    WidgetOn<w::Widget>(o, 1000, 720, 11);
    o.SetActive(false);
    auto* view = o.AddComponent<UIVIPView>();
    view->vipLevel = &Part<w::Label>("VIP Level", o, -200, 320, 400, 40);
    view->vipPoints = &Part<w::Label>("VIP Points", o, 250, 320, 400, 40);
    auto& track = Part<w::Sprite>("Progress Bar", o, 0, 280, 900, 24);
    track.SetSpriteName("bar_bg");
    auto& fill = Part<w::Sprite>("Foreground", track.gameObject(), 0, 0, 900, 24);
    fill.SetSpriteName("bar_fill");
    view->progressBar = track.gameObject().AddComponent<w::ProgressBar>();
    view->progressBar->SetForegroundWidget(&fill);
    view->nextLoginStatusLabel = &Part<w::Label>("Next Login", o, 0, 240, 900, 30);
    view->currentLoginStreakLabel = &Part<w::Label>("Login Streak", o, 0, 205, 900, 30);

    const auto [levels, levelGrid] = List(o, "Levels", 110, 900, 150, w::Movement::Horizontal);
    levelGrid->SetCellWidth(120);
    view->levelsScrollView = levels;
    view->levelsGrid = levelGrid;
    view->levelsCenter = levelGrid->gameObject().AddComponent<w::CenterOnChild>();
    view->bulletTemplate = [](GameObject& under) { return Bullet(under); };

    const auto [benefits, benefitGrid] = List(o, "Benefits", -120, 800, 280, w::Movement::Vertical);
    benefitGrid->SetCellHeight(50);
    benefitGrid->SetHideInactive(true);
    view->benefitsScrollView = benefits;
    view->benefitsGrid = benefitGrid;
    view->benefitTemplate = [](GameObject& under) { return BenefitRow(under); };
    if (auto* panel = benefits->gameObject().GetComponent<w::Panel>()) {
        auto* fade = benefits->gameObject().AddComponent<engine::TweenAlpha>(*panel);
        fade->from = 1;
        fade->to = 0;
        fade->duration = 0.25f;
        fade->SetEnabled(false);
        view->benefitsAlpha = fade;
    }

    engine::Ref<UIVIPView> held(view);
    auto& points = ButtonAt("Get VIP Points", o, -250, -310, "btn_green");
    points.onClick.Add([held] {
        if (held) held->OpenGetPointsWindow();
    });
    auto& time = ButtonAt("Get VIP Time", o, 250, -310, "btn_yellow");
    view->activateVIPButtonLabel = &Part<w::Label>("Label", time.gameObject(), 0, 0, 220, 40);
    view->activateVIPStatusLabel = &Part<w::Label>("Status", o, 250, -260, 400, 30);
    time.onClick.Add([held] {
        if (held) held->OpenGetTimeWindow();
    });
    auto& close = ButtonAt("Close", o, 460, 330, "btn_close");
    close.onClick.Add([object = engine::Ref<GameObject>(&o)] {
        if (object) UIModal::Hide(object.get(), 0);
    });
    return *view;
}

UIVipScreenIndicator& BuildBadge(GameObject& screen) {
    GameObject& o = Node("VIP Indicator", screen, -520, 260);
    WidgetOn<w::Widget>(o, 90, 90, 6);
    o.AddComponent<w::BoxCollider>();
    auto* badge = o.AddComponent<UIVipScreenIndicator>();
    auto& standing = Look("Default", o, 90, "vip_badge");
    badge->defaultLook = &standing.gameObject();
    badge->levelLabel = &Part<w::Label>("Level", standing.gameObject(), 0, -20, 60, 30);
    auto& active = Look("Active", o, 90, "vip_badge_active");
    badge->activeLook = &active.gameObject();
    badge->activeLevelLabel = &Part<w::Label>("Level", active.gameObject(), 0, -20, 60, 30);
    active.gameObject().SetActive(false);
    o.AddComponent<w::Button>()->onClick.Add([] {
        if (GameManager* current = GameManager::Instance()) current->LaunchActivateVIPWindow();
    });
    return *badge;
}

}  // namespace

void VipScene::Build(GameManager& hub) {
    if (!hub.uiComponents || !hub.uiScripts || !hub.uiModals) return;
    if (GameObject* holder = hub.uiComponents->uiModalHolder.get()) {
        UIVIPView& view = BuildWindow(*holder);
        hub.uiModals->activateVIPModal = view.gameObject().GetComponent<w::Panel>();
    }
    GameObject* screen = hub.uiComponents->mainUi ? hub.uiComponents->mainUi.get()
                                                  : hub.uiComponents->uiRoot.get();
    if (!screen) return;
    UIVipScreenIndicator& badge = BuildBadge(*screen);
    hub.uiScripts->uiVipIndicator = &badge;
    QuestHooks::UpdateVipScreenIndicator = [held = engine::Ref<UIVipScreenIndicator>(&badge)] {
        if (held) held->UpdateInformation();
    };
}

}  // namespace zolt
