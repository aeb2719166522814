/*
 * Builds the game scene's object tree in code and connects the hub's hooks to it. Build installs
 * the hooks, creates the holders, then adds the layers under one root, recording in the holders
 * the objects that other code must reach; GameManager comes last and is pointed at the filled
 * holders. The hooks keep no scene object: they ask UIHooks::Hub() at the time of the call and
 * mostly do nothing when there is no hub or the object is gone. AddWindow and the top bar
 * functions work on a scene that has already been built.
 */
#include "ui/MainScene.h"

#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/ProfileHooks.h"
#include "core/SocialHooks.h"
#include "core/UIPowerDisplay.h"
#include "core/UIResources.h"
#include "core/UsernameLabelTA.h"
#include "data/AutoClicker.h"
#include "data/Constants.h"
#include "data/TestAutomationControl.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/widgets/EventCamera.h"
#include "engine/widgets/Widgets.h"
#include "ui/ContainerLoadOptimizer.h"
#include "ui/FillPanels.h"
#include "ui/FullScreenPreloader.h"
#include "ui/ResizeCameraRect.h"
#include "ui/SceneBuilding.h"
#include "ui/UIComponents.h"
#include "ui/UIComponentsSpecific.h"
#include "ui/UIGeneralModal.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIHooks.h"
#include "ui/UIModal.h"
#include "ui/UIModalOverlay.h"
#include "ui/UIModals.h"
#include "ui/UINotification.h"
#include "ui/UINotificationItem.h"
#include "ui/UINotificationItemWRewards.h"
#include "ui/UIScripts.h"
#include "ui/UISwitchViewButton.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowButton.h"
#include "ui/UIWindows.h"

#include <string>
#include <utility>

namespace zolt {

using engine::GameObject;
using engine::widgets::Panel;

namespace {

// Owns the hub's holders for as long as the hub's object lives.
class MainSceneHolders final : public engine::Component {
public:
    // Their addresses are handed out twice, to UIHooks in Awake and to GameManager at the end of
    // Build, so the holders have to stay in place for as long as this component exists.
    UIWindows windows;
    UIModals modals;
    UIScripts scripts;
    UIComponents components;
    UIComponentsSpecific specific;

protected:
    void Awake() override {
        // Publishes addresses, not contents: what Build puts into the holders afterwards is seen
        // through the same hub.
        UIHooks::SetHub({&windows, &modals, &scripts, &components, &specific});
    }
    void OnDestroy() override {
        const UIHolders* hub = UIHooks::Hub();
        // Withdraws the hub only while it is still this one. If another scene has published its
        // holders before this object is destroyed, clearing without the comparison would take the
        // new scene's hub away.
        if (hub && hub->uiWindows == &windows) UIHooks::ClearHub();
    }
};

GameObject& Child(std::string name, GameObject* parent) {
    return GameObject::Create(std::move(name), parent);
}

// Draw and touch order of the game scene's layers (panel depths): the base views at the bottom,
// the main screen over both of them, the windows (depth 0, as the panels inside them) on top.
constexpr int kBaseViewDepth = -2;
constexpr int kMainScreenDepth = -1;

// A full-screen window panel with its background, inactive until shown.
Panel* Window(std::string name, GameObject& holder, bool active = false) {
    GameObject& o = Child(std::move(name), &holder);
    Panel* panel = o.AddComponent<Panel>();
    GameObject& background = Child("Background", &o);
    WidgetOn<engine::widgets::Sprite>(background, 1280, 720, 0).SetSpriteName("window_bg");
    // Comes after the background is in place. Build passes true for the city view alone, the view
    // the scene opens on; the other windows wait for something to show them.
    o.SetActive(active);
    return panel;
}

// A button that runs a window action on `window`.
GameObject& WindowButton(std::string name, GameObject& parent, Panel* window,
                         UIWindowButton::Action action, float x, float y) {
    GameObject& o = Child(std::move(name), &parent);
    o.transform().SetLocalPosition({x, y, 0});
    WidgetOn<engine::widgets::Sprite>(o, 120, 60, 5).SetSpriteName("btn_blue");
    o.AddComponent<engine::widgets::BoxCollider>();
    auto* button = o.AddComponent<UIWindowButton>();
    // For a GoBack button this is the window the button sits in; for a Show button on the main
    // screen it is the window to open.
    button->window = window;
    button->action = action;
    button->hideLauncher = false;  // the city stays under the window
    return o;
}

// The object's name counts as well as its place: TopBarText later finds the bar's labels by these
// names.
engine::widgets::Label& LabelOn(std::string name, GameObject& parent, float x) {
    GameObject& o = Child(std::move(name), &parent);
    o.transform().SetLocalPosition({x, 0, 0});
    return WidgetOn<engine::widgets::Label>(o, 140, 40, 6);
}

// A resource's label of the top bar; a tap opens the resource items window on it.
engine::widgets::Label& TappableResource(std::string name, GameObject& parent, float x,
                                         std::int32_t resourceType) {
    engine::widgets::Label& label = LabelOn(std::move(name), parent, x);
    label.gameObject().AddComponent<engine::widgets::BoxCollider>();
    // The resource type is captured by value, because the handler runs long after this function
    // has returned and its parameters are gone.
    label.gameObject().AddComponent<engine::widgets::Button>()->onClick.Add(
        [resourceType] { UIResources::OnResourceClick(resourceType); });
    return label;
}

// The city's top bar: gold (shown by the store's gold button), the five resources, the power and
// the player's name.
GameObject& BuildTopBar(GameObject& parent) {
    GameObject& bar = Child("TopBar", &parent);
    bar.transform().SetLocalPosition({0, 330, 0});
    bar.SetActive(false);  // wired first, then shown, so every part starts with its labels
    // The store's gold button takes this label over.
    LabelOn("Gold", bar, -560);
    auto* resources = bar.AddComponent<UIResources>();
    resources->m_StoneLabel = &TappableResource("Stone", bar, -400, 1);
    resources->m_WoodLabel = &TappableResource("Wood", bar, -260, 2);
    // The object named "Iron" carries the ore label. TopBarText looks for "Iron", so renaming the
    // object here without changing the list there would make that entry read "-".
    resources->m_OreLabel = &TappableResource("Iron", bar, -120, 3);
    resources->m_FoodLabel = &TappableResource("Food", bar, 20, 4);
    resources->m_SilverLabel = &TappableResource("Silver", bar, 160, 5);
    auto* power = bar.AddComponent<UIPowerDisplay>();
    power->powerAmountLabel = &LabelOn("Power", bar, 320);
    auto* name = bar.AddComponent<UsernameLabelTA>();
    name->username = &LabelOn("Name", bar, 480);
    bar.SetActive(true);
    return bar;
}

// A bare object with a sized sprite, for holder fields whose object other code only needs to
// switch or place. It has no collider and no handler, so a tap does nothing through it.
GameObject& Marker(std::string name, GameObject& parent, bool active) {
    GameObject& o = Child(std::move(name), &parent);
    WidgetOn<engine::widgets::Sprite>(o, 100, 100, 5);
    o.SetActive(active);
    return o;
}

// A button with its sprite and label.
engine::widgets::Button& ButtonOn(std::string name, GameObject& parent, float x, float y,
                                  const char* sprite, engine::widgets::Label*& label) {
    GameObject& o = Child(std::move(name), &parent);
    o.transform().SetLocalPosition({x, y, 0});
    WidgetOn<engine::widgets::Sprite>(o, 160, 50, 4).SetSpriteName(sprite);
    o.AddComponent<engine::widgets::BoxCollider>();
    // Handed back through the reference, since the return value is the button and callers store
    // the two in separate fields. Depth 5 draws the text over the button's sprite at 4.
    label = &WidgetOn<engine::widgets::Label>(Child("Label", &o), 140, 40, 5);
    return *o.AddComponent<engine::widgets::Button>();
}

// The shared OK/cancel dialog: header, statement, the OK button with its icon, the cancel button.
void BuildConfirmation(MainSceneHolders& h, GameObject& holder) {
    GameObject& d = Child("GeneralModalWithConfirmation", &holder);
    // Above the modal holder's own panel at 10, which draws the dark overlay, so the dialog stays
    // bright and in front of it.
    d.AddComponent<Panel>()->SetDepth(12);
    WidgetOn<engine::widgets::Sprite>(Child("Frame", &d), 640, 400, 1).SetSpriteName("frame");
    auto* dialog = d.AddComponent<UIGeneralModalWithConfirmation>();
    GameObject& header = Child("Header", &d);
    header.transform().SetLocalPosition({0, 150, 0});
    dialog->headerLabel = &WidgetOn<engine::widgets::Label>(header, 560, 40, 3);
    GameObject& statement = Child("Statement", &d);
    statement.transform().SetLocalPosition({0, 40, 0});
    dialog->statementLabel = &WidgetOn<engine::widgets::Label>(statement, 560, 140, 3);
    engine::widgets::Label* okLabel = nullptr;
    engine::widgets::Button& ok = ButtonOn("Ok", d, 130, -140, "btn_green", okLabel);
    dialog->okButton = &ok;
    dialog->okButtonLabel = okLabel;
    // ButtonOn puts the sprite on the button's own object, so it is fetched from there and not
    // from a child.
    dialog->okButtonBackground = ok.gameObject().GetComponent<engine::widgets::Sprite>();
    GameObject& icon = Child("Icon", &ok.gameObject());
    icon.transform().SetLocalPosition({-55, 0, 0});
    dialog->okButtonIcon = &WidgetOn<engine::widgets::Sprite>(icon, 36, 36, 6);
    engine::widgets::Label* cancelLabel = nullptr;
    dialog->cancelButton = &ButtonOn("Cancel", d, -130, -140, "btn_grey", cancelLabel);
    dialog->cancelButtonLabel = cancelLabel;
    // Stays below the assignments above, so that the dialog already has its labels and buttons
    // when its values are cleared.
    dialog->SetValues(nullptr, nullptr, {}, {});
    d.SetActive(false);
    h.modals.generalModalWithConfirmation = dialog;
}

// The toast templates: a plain toast (title, text, icon) and a toast with a grid of rewards,
// each starting transparent and below its place, so the keeper's fade and slide bring it in.
// Both have the background, the tap area, the icon and the title.
template <typename Item>
Item& Toast(std::string name, GameObject& parent, int height, float titleY) {
    GameObject& toast = Child(std::move(name), &parent);
    toast.transform().SetLocalPosition({0, -60, 0});
    auto& background = WidgetOn<engine::widgets::Sprite>(toast, 980, height, 20);
    background.SetSpriteName("notification_bg");
    background.SetAlpha(0);
    toast.AddComponent<engine::widgets::BoxCollider>();
    // `Item` may be any component with `icon` and `title` fields. The parts lie at depth 21 over
    // the background's 20, and the callers add their own text or rewards at 21 and 22.
    auto* item = toast.AddComponent<Item>();
    GameObject& icon = Child("Icon", &toast);
    icon.transform().SetLocalPosition({-430, 0, 0});
    item->icon = &WidgetOn<engine::widgets::Sprite>(icon, 70, 70, 21);
    GameObject& title = Child("Title", &toast);
    title.transform().SetLocalPosition({40, titleY, 0});
    item->title = &WidgetOn<engine::widgets::Label>(title, 820, 30, 21);
    return *item;
}

// Title and text share the 90 high background without touching: measured from their centres, the
// title spans 7 to 37 (22 with a height of 30) and the text -34 to 6 (-14 with a height of 40).
GameObject& PlainToast(GameObject& parent) {
    auto& item = Toast<UINotificationItem>("Toast", parent, 90, 22);
    GameObject& text = Child("Text", &item.gameObject());
    text.transform().SetLocalPosition({40, -14, 0});
    item.description = &WidgetOn<engine::widgets::Label>(text, 820, 40, 21);
    return item.gameObject();
}

GameObject& RewardsToast(GameObject& parent) {
    auto& item = Toast<UINotificationItemWRewards>("RewardsToast", parent, 130, 40);
    GameObject& grid = Child("Grid", &item.gameObject());
    grid.transform().SetLocalPosition({-300, -10, 0});
    item.grid = grid.AddComponent<engine::widgets::Grid>();
    item.grid->SetMaxPerLine(3);
    // Builds one reward cell under the object it is given and returns its root. It captures
    // nothing, so it can be called long after this function has ended. The amount sits 50 to the
    // right of the 40 wide icon.
    item.rewardItemTemplate = [](GameObject& under) {
        GameObject& row = Child("Reward", &under);
        WidgetOn<engine::widgets::Sprite>(row, 40, 40, 22);
        GameObject& amount = Child("Amount", &row);
        amount.transform().SetLocalPosition({50, 0, 0});
        WidgetOn<engine::widgets::Label>(amount, 100, 30, 22);
        return &row;
    };
    return item.gameObject();
}

void BuildModals(MainSceneHolders& h, GameObject& root) {
    GameObject& holder = Child("Modals", &root);
    holder.AddComponent<Panel>()->SetDepth(10);
    holder.AddComponent<UIModal>();
    GameObject& overlayObject = Child("Overlay", &holder);
    // Far larger than the 1280 by 720 windows, so that wider or taller screens are darkened to
    // their edges too. The collider added below makes the overlay a tap target, and it stays
    // hidden until a modal needs it.
    auto& overlay = WidgetOn<engine::widgets::Sprite>(overlayObject, 4000, 4000, 0);
    overlay.SetSpriteName("black");
    overlay.SetColor({0, 0, 0, 1});
    overlayObject.AddComponent<engine::widgets::BoxCollider>();
    overlayObject.AddComponent<UIModalOverlay>();
    overlayObject.SetActive(false);
    h.modals.modalOverlay = &overlay;
    h.components.uiModalHolder = &holder;

    GameObject& general = Child("GeneralModal", &holder);
    general.AddComponent<Panel>()->SetDepth(12);
    // These labels are not assigned to the modal's fields here. They are created under fixed names
    // ahead of the BindChildren call below, so both the names and the order must be kept.
    for (const char* name : {"1. Title Label", "2. Description", "Message Label"})
        WidgetOn<engine::widgets::Label>(Child(name, &general), 500, 60, 3);
    GameObject& ok = Child("Close", &general);
    ok.transform().SetLocalPosition({0, -150, 0});
    WidgetOn<engine::widgets::Sprite>(ok, 120, 40, 4).SetSpriteName("btn_green");
    ok.AddComponent<engine::widgets::BoxCollider>();
    ok.AddComponent<engine::widgets::Button>()->onClick.Add([] { UIModal::HideLast(); });
    auto* generalModal = general.AddComponent<UIGeneralModal>();
    generalModal->BindChildren();
    general.SetActive(false);
    h.modals.generalModal = generalModal;
    BuildConfirmation(h, holder);
}

// The cameras (the toolkit's, which the right-to-left mirror takes as the main camera, the
// canvas UI's and the city's), the letterbox of tall screens, the map panels the view switch
// moves between and the switch itself, in a bottom menu that stays over both views.
void BuildViews(MainSceneHolders& h, GameObject& root, GameObject& windowHolder) {
    // Needs cityView and kingdomView in the holder already, because the city's scroll view and the
    // map's top menu are hung under them. Build therefore creates the windows before it calls
    // this.
    UIComponents& c = h.components;
    UIWindows& w = h.windows;
    const auto camera = [](std::string name, GameObject* parent) -> engine::Camera& {
        auto* cam = Child(std::move(name), parent).AddComponent<engine::Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 1;
        return *cam;
    };
    engine::Camera& ui = camera("UI Camera", &root);
    // Only this camera gets the tag. The SetCameraMirrored hook asks for Camera::main(), so moving
    // the tag would mirror a different camera.
    ui.gameObject().SetTag(std::string(engine::Camera::kMainCameraTag));
    ui.gameObject().AddComponent<engine::widgets::EventCamera>();
    c.widgetCamera = &ui.gameObject();
    // This camera and the city's have no parent, so switching the UI root off and on, as the
    // RefreshUIRoot hook does, leaves them running.
    c.canvasCamera = &camera("Canvas Camera", nullptr).gameObject();
    c.cityCamera = &camera("City Camera", nullptr).gameObject();
    Child("FillPanels", nullptr).AddComponent<FillPanels>();
    ui.gameObject().AddComponent<ResizeCameraRect>()->mCamera = &ui;

    w.specialPackDisplay = Window("SpecialPackDisplay", windowHolder);
    // A child of the city view, so it disappears with that view and needs no switching of its own.
    // It gets the same base depth, which keeps it under the main screen.
    GameObject& scroll = Child("CityScrollView", &w.cityView->gameObject());
    w.cityScrollView = scroll.AddComponent<Panel>();
    w.cityScrollView->SetDepth(kBaseViewDepth);
    c.cityScrollView = &scroll;
    // At the top of the screen, under the top bar: its buttons stay off the map's middle, where
    // the map centres what it jumps to.
    c.kingdomViewTopMenu = &Marker("KingdomTopMenu", w.kingdomView->gameObject(), false);
    c.kingdomViewTopMenu->transform().SetLocalPosition({0, 250, 0});
    c.highlightRecommendedQuest = &Marker("Highlight Recommended Quest", root, true);
    c.quickSearchOnMapButton = &Marker("Quick Search On Map Button", root, false);
    c.quickSearchOnMapPopup = &Marker("Quick Search On Map Popup", root, false);

    GameObject& bottom = Child("Bottom Menu", &root);
    GameObject& switcher = Child("Switch View Button", &bottom);
    switcher.transform().SetLocalPosition({0, -300, 0});
    WidgetOn<engine::widgets::Widget>(switcher, 120, 120, 5);
    WidgetOn<engine::widgets::Sprite>(Child("Icon", &switcher), 80, 80, 6)
        .SetSpriteName(UISwitchViewButton::kMapFaceSprite);
    WidgetOn<engine::widgets::Label>(Child("Caption", &switcher), 120, 30, 7);
    switcher.AddComponent<engine::widgets::BoxCollider>();
    auto* button = switcher.AddComponent<UISwitchViewButton>();
    switcher.AddComponent<engine::widgets::Button>()->onClick.Add(
        [view = engine::Ref<UISwitchViewButton>(button)] {
            // The reference turns null once the component is destroyed; a captured raw pointer
            // would give no sign of that.
            if (view) view->SwitchGameView();
        });
    c.switchViewButton = &switcher;
}

}  // namespace

GameManager* MainScene::Build() {
    // Comes first, so the hooks are in place for any component that calls one while the tree is
    // being built. They can be installed before a hub exists because each looks it up only when
    // called.
    InstallHubHooks();
    ContainerLoadOptimizer::RegisterDummyTemplate();
    GameObject& hubObject = GameObject::Create("GameManager");
    // The holders are attached now and GameManager only at the end, so that there is a place to
    // record each object as it is made.
    auto* holders = hubObject.AddComponent<MainSceneHolders>();
    UIComponents& c = holders->components;
    UIWindows& w = holders->windows;

    GameObject& root = GameObject::Create("UI Root");
    root.SetTag(std::string(Constants::TAG_MAIN_ROOT_UI));
    root.AddComponent<Panel>();
    c.uiRoot = &root;

    GameObject& windowHolder = Child("Windows", &root);
    w.windowHolder = windowHolder.AddComponent<Panel>();
    w.cityView = Window("CityView", windowHolder, true);
    c.cityView = &w.cityView->gameObject();
    w.kingdomView = Window("KingdomView", windowHolder);
    c.kingdomView = &w.kingdomView->gameObject();
    w.arKingdomView = Window("ArKingdomView", windowHolder);
    c.arKingdomView = &w.arKingdomView->gameObject();
    // Window leaves the depth alone, which would put these three level with the ordinary windows
    // at 0. Depth -2 takes them below those and below the main screen at -1.
    for (Panel* view : {w.cityView.get(), w.kingdomView.get(), w.arKingdomView.get()})
        view->SetDepth(kBaseViewDepth);
    w.store = Window("Store", windowHolder);
    w.moreWindows = Window("MoreWindows", windowHolder);
    w.dailyRewardsModal = Window("DailyRewards", windowHolder);
    w.selectPlayerSide = Window("SelectPlayerSide", windowHolder);
    // Each of these gets a back button in its top right corner: centred at 560, 300 and 120 by 60
    // in size, it spans 500 to 620 and 270 to 330, inside the half extents of 640 and 360. The
    // base views get none.
    for (Panel* window :
         {w.store.get(), w.moreWindows.get(), w.dailyRewardsModal.get(), w.selectPlayerSide.get()})
        WindowButton("Close", window->gameObject(), window, UIWindowButton::Action::GoBack, 560,
                     300);

    // The main screen: one layer over the city and the map alike and under the windows, shown
    // for as long as the game scene is (only the map's full-screen mode fades it out).
    GameObject& mainUi = Child("MainUI", &root);
    mainUi.AddComponent<Panel>()->SetDepth(kMainScreenDepth);
    // Its panel is a layer, not a window: the window buttons on it must not make it the current
    // window (a later window shown over it would fade the whole main screen out).
    mainUi.AddComponent<NotAnActiveWindow>();
    c.mainUi = &mainUi;
    // The returned bar is not stored anywhere; TopBarOf finds it again under the main screen by
    // the name "TopBar".
    BuildTopBar(mainUi);
    // The city's own part of the top, which the view switch trades for the map's top menu.
    c.cityViewTopMenu = &Child("CityTopMenu", &mainUi);
    // The same place as the map's top menu in BuildViews, since one stands in for the other when
    // the view changes.
    c.cityViewTopMenu->transform().SetLocalPosition({0, 250, 0});
    // The chat strip's layer, beside the main screen: the strip files every pushed message, so
    // it stays enabled under windows and in the map's full screen too (faded out there).
    GameObject& chatDisplay = Child("MainGameChatDisplay", &root);
    chatDisplay.AddComponent<Panel>()->SetDepth(kMainScreenDepth);
    chatDisplay.AddComponent<NotAnActiveWindow>();
    c.mainGameChatDisplay = &chatDisplay;
    // The window pointers are passed as they are now, so the windows have to be created before the
    // buttons that open them.
    WindowButton("Store Button", mainUi, w.store.get(), UIWindowButton::Action::Show, -500, -300);
    WindowButton("More Button", mainUi, w.moreWindows.get(), UIWindowButton::Action::Show, 500,
                 -300);
    // Round the screen's edges: over the map the main screen takes the taps it covers, so its
    // middle stays free for the map.
    const auto button = [&mainUi](std::string name, float x, float y) {
        GameObject& o = Marker(std::move(name), mainUi, false);
        o.transform().SetLocalPosition({x, y, 0});
        return &o;
    };
    // All seven start hidden. InstallHubHooks provides a switch for each of them except the march
    // menu button, which it can only hide.
    c.helpAllButton = button("Help All Button", -380, -200);
    c.marchMenuButton = button("March Menu Button", 380, -200);
    c.freeGoldButton = button("Free Gold Button", -240, -300);
    c.incomingMarchButton = button("Incoming March Button", 240, -200);
    c.collectGoldButton = button("Collect Gold Button", -240, -200);
    c.eventsButton = button("Events Button", 560, 100);
    c.jumpToKvKButton = button("Jump To KvK Button", 400, 250);

    BuildViews(*holders, root, windowHolder);
    BuildModals(*holders, root);

    GameObject& toasts = Child("Notifications", &root);
    toasts.transform().SetLocalPosition({0, 300, 0});
    WidgetOn<engine::widgets::Widget>(toasts, 1000, 100, 0);
    auto* keeper = toasts.AddComponent<UINotification>();
    // The template is a function, not a stored object: each call builds a new toast under the
    // parent it is given, so toasts on screen together share no widgets.
    keeper->notificationItemGeneralTemplate = [](GameObject& parent) {
        return &PlainToast(parent);
    };
    keeper->notificationItemWRewardsTemplate = [](GameObject& parent) {
        return &RewardsToast(parent);
    };
    c.notificationHolder = &toasts;

    GameObject& blocker = Child("FullScreenPreloader", &root);
    // Above every other panel depth used here, the modals' 10 and 12 included, so that the cover's
    // collider takes the taps meant for anything underneath while the preloader is active.
    blocker.AddComponent<Panel>()->SetDepth(100);
    GameObject& cover = Child("Cover", &blocker);
    WidgetOn<engine::widgets::Widget>(cover, 4000, 4000, 0);
    cover.AddComponent<engine::widgets::BoxCollider>();
    blocker.AddComponent<FullScreenPreloader>();
    blocker.AddComponent<engine::widgets::Widget>();
    blocker.SetActive(false);
    c.fullScreenPreloader = &blocker;
    c.bottomLeftPreloader = &Marker("BottomLeftPreloader", root, false);

    // The city view was made active directly and not through UIWindow::Show, so it is entered with
    // the window code by hand.
    UIWindow::Add(w.cityView.get());

    auto* hub = hubObject.AddComponent<GameManager>();
    // These pointers are set only after AddComponent has returned, so nothing GameManager does
    // while it is being added can rely on them.
    hub->uiComponents = &holders->components;
    hub->uiScripts = &holders->scripts;
    hub->uiWindows = &holders->windows;
    hub->uiModals = &holders->modals;
    hub->uiComponentsSpecific = &holders->specific;
    // The automatic tapper exists in test versions only. It reads uiModalHolder, which BuildModals
    // fills, so this block has to stay below that call.
    if (TestAutomationControl::IsTestVersion) {
        auto* tapper = hubObject.AddComponent<AutoClicker>();
        tapper->MainUI = &mainUi;
        tapper->CityView = &w.cityView->gameObject();
        tapper->Modals = c.uiModalHolder.get();
    }
    return hub;
}

// Makes a window in the same way as Build does, hidden and with a back button, but records it in
// no holder field: the returned pointer is the caller's way to reach it. Null means that the hub
// has no windows holder or that its panel is gone.
engine::widgets::Panel* MainScene::AddWindow(GameManager& hub, std::string name) {
    Panel* holder = hub.uiWindows ? hub.uiWindows->windowHolder.get() : nullptr;
    if (!holder) return nullptr;
    Panel* window = Window(std::move(name), holder->gameObject());
    WindowButton("Close", window->gameObject(), window, UIWindowButton::Action::GoBack, 560, 300);
    return window;
}

// Depends on the name given in BuildTopBar. Null when the main screen is gone or has no such
// child.
GameObject* MainScene::TopBarOf(const UIComponents& components) {
    GameObject* mainUi = components.mainUi.get();
    return mainUi ? mainUi->Find("TopBar") : nullptr;
}

// Uses the hub published at the time of the call, so the result is null before a scene is built
// and after its holders are destroyed.
GameObject* MainScene::TopBar() {
    const UIHolders* hub = UIHooks::Hub();
    return hub && hub->uiComponents ? TopBarOf(*hub->uiComponents) : nullptr;
}

// One line of text for the whole bar, in the order of the list below and not of the objects. With
// an empty gold label and 120 stone it begins "Gold - | Stone 120 | ". A missing object, a missing
// label and an empty text all read "-"; the result is empty only when there is no bar.
std::string MainScene::TopBarText() {
    GameObject* bar = TopBar();
    if (!bar) return {};
    std::string line;
    for (const char* part : {"Gold", "Stone", "Wood", "Iron", "Food", "Silver", "Power", "Name"}) {
        GameObject* o = bar->Find(part);
        auto* label = o ? o->GetComponent<engine::widgets::Label>() : nullptr;
        if (!line.empty()) line += " | ";
        line += part;
        line += ' ';
        line += label && !label->text().empty() ? label->text() : "-";
    }
    return line;
}

// Fills the function slots through which other code reaches the UI. A second call simply
// overwrites them, and as the closures hold no scene object they keep working when a new scene
// replaces the old one.
void MainScene::InstallHubHooks() {
    HubHooks::BlockUI = [] { FullScreenPreloader::BlockUI(); };
    HubHooks::UnBlockUI = [] { FullScreenPreloader::UnBlockUI(); };
    HubHooks::ManageBottomLoader = [](bool show) { FullScreenPreloader::ManageBottomLoader(show); };
    HubHooks::ShowGeneralModal = [](const std::string& title, const std::string& subtitle,
                                    const std::string& description, bool hideExisting) {
        const UIHolders* hub = UIHooks::Hub();
        UIGeneralModal* modal = hub && hub->uiModals ? hub->uiModals->generalModal.get() : nullptr;
        // The message would otherwise vanish unnoticed, so its title goes to the log.
        if (!modal) {
            engine::Log::Warning("GameManager: no general modal to show \"{}\"", title);
            return;
        }
        // Hiding empties the texts of a modal it disables: this one's are set afterwards.
        if (hideExisting) UIModal::HideAll();
        modal->SetValues(title, subtitle, description);
        UIModal::Show(&modal->gameObject(), 0, true);
    };
    HubHooks::ShowNotification = [](const std::string& title, const std::string& text,
                                    const std::string& icon) {
        // Without a toast keeper the notification is dropped, with no log entry.
        if (auto* toasts = UINotification::Instance()) toasts->Show(title, text, icon);
    };
    HubHooks::UnwindToBaseWindow = [] { UIWindow::ShowClean(nullptr, true); };
    // The city view object is active while the city is the base view.
    HubHooks::IsCityViewActive = [] {
        const UIHolders* hub = UIHooks::Hub();
        const GameObject* city =
            hub && hub->uiComponents ? hub->uiComponents->cityView.get() : nullptr;
        // Reads the object's own flag and not its state in the hierarchy, so a UI root that is
        // switched off does not make the city look closed. When there is no city object,
        // GameManager's flag answers instead.
        return city ? city->activeSelf() : GameManager::inCityView;
    };
    HubHooks::SwitchToCityView = [] {
        const UIHolders* hub = UIHooks::Hub();
        const GameObject* o =
            hub && hub->uiComponents ? hub->uiComponents->switchViewButton.get() : nullptr;
        if (auto* view = o ? o->GetComponent<UISwitchViewButton>() : nullptr) view->OpenCityView();
    };
    HubHooks::SetCameraMirrored = [](bool mirrored) {
        if (engine::Camera* main = engine::Camera::main()) main->SetProjectionMirrored(mirrored);
    };
    HubHooks::ClearWindowHistory = [] { UIWindow::ClearHistory(); };
    HubHooks::HideSignInOverlay = [] {
        if (Panel* overlay = UIHooks::SignInOverlay()) overlay->gameObject().SetActive(false);
    };
    HubHooks::KeepsSessionOverPause = [] {
        const UIHolders* hub = UIHooks::Hub();
        if (!hub || !hub->uiWindows) return false;
        // Here the state in the hierarchy counts: a window under a disabled parent is not on
        // screen. An empty reference means not shown, which covers moreMenu, a field that Build
        // leaves unset.
        const auto shown = [](const engine::Ref<Panel>& p) {
            return p && p->gameObject().activeInHierarchy();
        };
        if (shown(hub->uiWindows->store) || shown(hub->uiWindows->moreWindows) ||
            shown(hub->uiWindows->moreMenu))
            return true;
        Panel* overlay = UIHooks::SignInOverlay();
        return overlay && overlay->gameObject().activeInHierarchy();
    };
    // Takes a pointer to a holder's field and not a window, so the panel is looked up at each call
    // and one destroyed in the meantime is skipped.
    const auto showWindow = [](engine::Ref<Panel> UIWindows::*field) {
        const UIHolders* hub = UIHooks::Hub();
        Panel* window = hub && hub->uiWindows ? (hub->uiWindows->*field).get() : nullptr;
        if (window) UIWindow::Show(window, false);  // over the city, which stays shown
    };
    HubHooks::ShowDailyRewardsWindow = [showWindow] { showWindow(&UIWindows::dailyRewardsModal); };
    HubHooks::ShowPlayerSideSelector = [showWindow] { showWindow(&UIWindows::selectPlayerSide); };
    HubHooks::IsRightToLeft = [] { return engine::LocalizationManager::Instance().IsRight2Left(); };
    HubHooks::RefreshUIRoot = [] {
        const UIHolders* hub = UIHooks::Hub();
        GameObject* root = hub && hub->uiComponents ? hub->uiComponents->uiRoot.get() : nullptr;
        if (!root) return;
        // Off and on again within one call makes the active components below the root go through
        // their disable and enable steps, so those that fill their texts in OnEnable, as
        // LanguageOptions does, fill them again.
        root->SetActive(false);
        root->SetActive(true);
    };
    HubHooks::HideResetButtons = [] {
        const UIHolders* hub = UIHooks::Hub();
        if (!hub || !hub->uiComponents) return;
        // Hides the map view along with the two buttons; entries whose object is gone are skipped.
        for (GameObject* o :
             {hub->uiComponents->kingdomView.get(), hub->uiComponents->helpAllButton.get(),
              hub->uiComponents->marchMenuButton.get()})
            if (o) o->SetActive(false);
    };
    // The main-screen buttons of the scene, switched only when their state changes.
    const auto button = [](engine::Ref<GameObject> UIComponents::*field) {
        // Works in two steps: the outer call fixes which field is meant, and the returned function
        // finds the object in it on each use. That is why the setters below can be made before any
        // scene exists.
        return [field](bool show) {
            const UIHolders* hub = UIHooks::Hub();
            GameObject* o = hub && hub->uiComponents ? (hub->uiComponents->*field).get() : nullptr;
            if (o && o->activeSelf() != show) o->SetActive(show);
        };
    };
    HubHooks::ShowFreeGoldButton = button(&UIComponents::freeGoldButton);
    ProfileHooks::SetHelpAllButtonActive = button(&UIComponents::helpAllButton);
    ProfileHooks::SetEventsButtonActive = button(&UIComponents::eventsButton);
    ProfileHooks::SetJumpToKvKButtonActive = button(&UIComponents::jumpToKvKButton);
    SocialHooks::ShowIncomingMarchButton = button(&UIComponents::incomingMarchButton);
    // This slot takes no argument, so it can only show the button: a setter is made for the field
    // and called with true at once.
    SocialHooks::ShowCollectGoldButton = [button] {
        button (&UIComponents::collectGoldButton)(true);
    };

    UIHooks::SetInitGame([] {
        // Looks the manager up at the call, so a request made while none exists is ignored.
        if (auto* hub = GameManager::Instance()) hub->InitGame(std::nullopt, true);
    });
    // The tapper's two questions are collected first and handed over as one set. They are
    // installed in every version, although Build adds the tapper itself only in test versions.
    AutoClickerHooks tapper;
    tapper.loadingOverlayActive = [] { return GameManager::isUIBlocked; };
    tapper.openModals = [] { return UIModal::modalHistory(); };
    AutoClicker::SetHooks(std::move(tapper));
}

}  // namespace zolt
