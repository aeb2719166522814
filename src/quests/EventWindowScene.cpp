/*
 * Assembles the game events window, the list of event kinds and the main screen button that opens
 * that list. `Build` takes the event window already registered or adds one, puts the current-event
 * tab and toggles on it, and then passes the window to the list's buttons and the list to the main
 * screen button. Control later runs the other way: main button, list, kind button, event window.
 * Two callbacks are left behind, one telling the history tab which kind is shown and one checking
 * the button after login; both find their component through the running hub.
 */
#include "quests/EventWindowScene.h"

#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "engine/GameObject.h"
#include "quests/EventBlocksScene.h"
#include "quests/EventPointsScene.h"
#include "quests/EventWindowHooks.h"
#include "quests/UIEventTypePicker.h"
#include "quests/UIEventsListing.h"
#include "quests/UIGameEventAllianceMembers.h"
#include "quests/UIGameEventHowItWorks.h"
#include "quests/UIGameEventMainScreenButton.h"
#include "quests/UIGameEventWindow.h"
#include "ui/MainScene.h"
#include "ui/SceneBuilding.h"
#include "ui/SceneParts.h"
#include "ui/UIComponents.h"
#include "ui/UIScripts.h"
#include "ui/UIWindowButton.h"
#include "ui/UIWindows.h"

namespace zolt {

using sceneparts::ButtonAt;
using sceneparts::Child;
using sceneparts::LabelAt;
using sceneparts::SpriteOn;
using engine::GameObject;
using engine::Ref;
using Kind = GameEvent::EventType;
namespace w = engine::widgets;

namespace {

// The tab toggles share this group, which makes them exclusive: turning one on turns the other
// off, and each one's change callback shows or hides its own tab.
constexpr int kTabsGroup = 23;

// Looked up at each call, so a callback that outlives the scene it was set in gets the current
// component or null.
UIGameEventWindow* EventWindow() {
    GameManager* hub = GameManager::Instance();
    return hub && hub->uiScripts ? hub->uiScripts->uiGameEvent.get() : nullptr;
}

// A tab toggle that shows `tab` while it is on.
w::Toggle& TabToggle(const char* name, GameObject& parent, float x, GameObject& tab) {
    GameObject& o = Child(name, parent, x, 270);
    SpriteOn(o, "tab_bg", 300, 60, 4);
    // The collider is what lets the toggle receive clicks.
    o.AddComponent<w::BoxCollider>();
    auto* toggle = o.AddComponent<w::Toggle>();
    toggle->SetGroup(kTabsGroup);
    toggle->SetActiveSprite(&SpriteOn(Child("Active", o), "tab_active", 300, 60, 5));
    // The callback is stored in the toggle and can run long after this function returns, so it
    // holds references it can test instead of the bare `toggle` and `tab`.
    toggle->onChange.Add([held = Ref<w::Toggle>(toggle), shown = Ref<GameObject>(&tab)] {
        if (held && shown) shown->SetActive(held->value());
    });
    return *toggle;
}

void BuildCurrentEventTab(GameManager& hub, w::Panel& window) {
    GameObject& root = window.gameObject();
    auto* events = root.AddComponent<UIGameEventWindow>();
    // Registered with the hub so that `EventWindow` can find it; `Build` has already checked
    // `uiScripts`.
    hub.uiScripts->uiGameEvent = events;
    events->windowTitle = &LabelAt("Title", root, 0, 320, 600);

    GameObject& tab = Child("Current Event", root);
    WidgetOn<w::Widget>(tab, 960, 640, 1);
    GameObject& scroll = Child("Scroll View", tab, 0, -40);
    auto* panel = scroll.AddComponent<w::Panel>();
    panel->SetClipping(w::Clipping::SoftClip);
    // The region is centred on the scroll object at y -40, so it runs from -40 + 280 = 240 down to
    // -320. The toggles, 60 high at y 270, end at 240, so the blocks scroll right up to the tabs
    // without passing under them.
    panel->SetBaseClipRegion({0, 0}, {960, 560});
    auto* view = scroll.AddComponent<w::ScrollView>();
    view->SetMovement(w::Movement::Vertical);
    events->scrollView = view;

    // The toggles hang under the window's root and not under a tab, as hiding a tab would
    // otherwise hide the toggle that brings it back.
    events->currentEventToggle = &TabToggle("Current Event Tab", root, -160, tab);
    // The history tab is found by its object name, so it must be built before this and keep that
    // name. Without it the window has no history toggle and the current event is its only tab.
    if (GameObject* history = root.Find("Event History"))
        events->eventHistoryToggle = &TabToggle("Event History Tab", root, 160, *history);
    // Done once both toggles are in the group, so the window starts on the current event.
    events->currentEventToggle->Set(true, false);

    // Title and difficulty use the same block function. All the templates are functions that build
    // a block on demand, so nothing is stacked in the scroll view yet.
    events->titleTemplate = &EventBlocksScene::Description;
    events->difficultyTemplate = &EventBlocksScene::Description;
    events->howItWorksTemplate = &EventBlocksScene::HowItWorks;
    events->headerTemplate = &EventBlocksScene::Header;
    events->pointsTemplate = &EventBlocksScene::Points;
    events->timerTemplate = &EventBlocksScene::Timer;
    events->scorePointsTemplate = &EventBlocksScene::ScorePoints;
    events->prizesTemplate = &EventBlocksScene::Prizes;
    events->leadersTemplate = &EventBlocksScene::Leaders;
    events->participationTemplate = &EventBlocksScene::MembersParticipation;
    // Either result is null when the window could not be added, so users of these two fields must
    // allow for that.
    events->eventHowItWorks = EventPointsScene::HowItWorksWindow(hub);
    events->eventAllianceMembers = EventPointsScene::AllianceMembersWindow(hub);

    // Gives None without a component, the same answer `ShownKind` gives for an empty slot, so the
    // history tab has one case to handle.
    EventWindowHooks::EventType = [] {
        UIGameEventWindow* shown = EventWindow();
        return shown ? shown->eventType : Kind::None;
    };
}

// One kind's button of the list: it picks the kind, then its window button shows `window`.
w::Button& EventButton(const char* name, GameObject& parent, float y, Kind kind, w::Panel* window,
                       Ref<w::Label>& timeLeft) {
    w::Button& button = ButtonAt(name, parent, 0, y, "btn_event", 600);
    GameObject& o = button.gameObject();
    LabelAt("Label", o, 0, 15, 560).SetText(name);
    // `timeLeft` refers to a field of the listing, so the label is stored there directly while the
    // button itself is returned.
    timeLeft = &LabelAt("Time Left", o, 0, -15, 560);
    // The picker goes on before the opener, in the order a click needs them: first the kind, then
    // the window that shows it.
    o.AddComponent<UIEventTypePicker>()->GameEventType = kind;
    auto* opener = o.AddComponent<UIWindowButton>();
    opener->window = window;
    opener->action = UIWindowButton::Action::Show;
    return button;
}

w::Panel* BuildEventsListing(GameManager& hub, w::Panel* eventWindow) {
    w::Panel* window = MainScene::AddWindow(hub, "EventsListing");
    // A null result is passed on to the main screen button, which is then built with no window to
    // open.
    if (!window) return nullptr;
    GameObject& root = window->gameObject();
    auto* listing = root.AddComponent<UIEventsListing>();
    // The listing must exist before its buttons, because each call writes a time label into one of
    // its fields.
    listing->userEventButton = &EventButton("User Event Button", root, 150, Kind::UserEvent,
                                            eventWindow, listing->userEventTimeLeftLabel);
    listing->allianceEventButton =
        &EventButton("Alliance Event Button", root, 0, Kind::AllianceEvent, eventWindow,
                     listing->allianceEventTimeLeftLabel);
    listing->kvkEventButton = &EventButton("KvK Event Button", root, -150, Kind::KVKEvent,
                                           eventWindow, listing->kvkEventTimeLeftLabel);
    return window;
}

void BuildMainScreenButton(GameManager& hub, w::Panel* listing) {
    GameObject* o = hub.uiComponents ? hub.uiComponents->eventsButton.get() : nullptr;
    // Without the main screen's events button there is nothing to attach to, and the login slot
    // below stays as it was.
    if (!o) return;
    o->transform().SetLocalPosition({560, 100, 0});  // the screen's right edge, clear of the city
    o->AddComponent<w::BoxCollider>();
    auto* opener = o->AddComponent<UIWindowButton>();
    opener->window = listing;
    opener->action = UIWindowButton::Action::Show;
    auto* button = o->AddComponent<UIGameEventMainScreenButton>();
    hub.uiScripts->eventsMainScreenButton = button;

    GameObject& background = Child("Background", *o);
    SpriteOn(background, "event_button_bg", 100, 100, 4);
    // The component keeps the separate parts so it can switch them on and off one by one.
    button->normalEventBackground = &background;
    GameObject& normal = Child("Normal Icon", *o);
    SpriteOn(normal, "event_icon", 80, 80, 6);
    button->normalEventIcon = &normal;
    GameObject& seasonal = Child("Halloween Icon", *o);
    SpriteOn(seasonal, "event_icon_halloween", 80, 80, 6);
    // Both icons sit at the same place and depth, so only one should be active at a time; the
    // normal one is the starting state.
    seasonal.SetActive(false);
    button->halloweenEventIcon = &seasonal;
    GameObject& status = Child("Event Status", *o, 0, -70);
    GameObject& timerBackground = Child("Timer Background", status);
    SpriteOn(timerBackground, "event_timer_bg", 160, 50, 4);
    button->normalEventTimerBackground = &timerBackground;
    button->statusLabel = &LabelAt("Status", status, 0, 12, 150);
    button->timerLabel = &LabelAt("Timer", status, 0, -12, 150);
    // Hiding the parent hides the timer background and both labels together, so one call on
    // `eventStatus` shows or hides the whole group.
    status.SetActive(false);
    button->eventStatus = &status;

    // Assigning replaces whatever the slot held, so building the scene again does not add a second
    // check.
    HubHooks::AfterLoginSlot(HubHooks::AfterLoginButton::EventsButton) = [] {
        GameManager* running = GameManager::Instance();
        // The hub is fetched anew at login, and each step is tested because the holder or the
        // button may be gone by then.
        if (auto* shown = running && running->uiScripts
                              ? running->uiScripts->eventsMainScreenButton.get()
                              : nullptr)
            shown->CheckEvents();
    };
}

}  // namespace

void EventWindowScene::Build(GameManager& hub) {
    UIWindows* windows = hub.uiWindows;
    if (!windows || !hub.uiScripts) return;
    // A window that is already registered is kept, since the history tab may be on it; adding
    // another would split the two tabs.
    if (!windows->eventWindow) windows->eventWindow = MainScene::AddWindow(hub, "EventWindow");
    if (!windows->eventWindow) return;
    BuildCurrentEventTab(hub, *windows->eventWindow);
    // The list is built first, as the argument, because the main button's opener needs its window.
    BuildMainScreenButton(hub, BuildEventsListing(hub, windows->eventWindow.get()));
}

}  // namespace zolt
