// A game scene's interface in miniature for the window-stack, modal, toast, blocker and language
// tests: a UI root with five window panels (CityView as the root window, A, B, C and X), the
// modal holder with the dim overlay, the confirmation dialog and the information box, the toast
// keeper, the blocker and the bottom loader; the hub's holders point at them. Frames are 1/16 s
// (every time the tests name is exact). Each test starts with the UI slots and the hub's flags
// at their defaults and leaves them so.
#pragma once

#include "core/GameManager.h"
#include "data/TestAutomationControl.h"
#include "engine/widgets/Widgets.h"
#include "ui/FullScreenPreloader.h"
#include "ui/UIComponents.h"
#include "ui/UIGeneralModal.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIHooks.h"
#include "ui/UIModal.h"
#include "ui/UIModalOverlay.h"
#include "ui/UIModals.h"
#include "ui/UINotification.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"
#include "widgets/support/WidgetFixture.h"

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace zolt::engine::widgets {
// The names are indexed by the enum's value, so their order has to follow the enumerators and a
// new one needs an entry here. It stands in the enum's namespace because gtest finds it by
// argument-dependent lookup.
inline void PrintTo(ClickResult r, std::ostream* os) {
    static const char* const names[] = {"Clicked",  "Blocked",  "Missed",
                                        "NotFound", "Inactive", "NoArea"};
    *os << names[static_cast<int>(r)];
}
}  // namespace zolt::engine::widgets

namespace zolt::test {

// All of this is static state shared by the tests of one process. A flag that a test changes has
// to be restored here, or it carries over into the next test.
inline void ResetUiState() {
    UIHooks::Reset();
    GameManager::inCityView = true;
    GameManager::ViewMapMode = ViewMapMode::Normal2D;
    GameManager::ExecuteAfterHideAll = GameManager::QueueAction::None;
    GameManager::isUIBlocked = false;
    TestAutomationControl::IsTestVersion = false;
}

// The using declarations for RunFor and Step make them public, so that helpers and lambdas outside
// the class can advance the frames.
class UITest : public WidgetTest {
public:
    using GameObject = engine::GameObject;
    using Panel = engine::widgets::Panel;
    using WidgetTest::RunFor;
    using WidgetTest::Step;

    UITest() {
        ResetUiState();
        // A sixteenth is exact in binary, so frame times add up without rounding: 0.5 s is 8
        // frames and 3 s is 48.
        app.SetFrameDelta(1.0 / 16);
    }
    ~UITest() override {
        // The events are static and outlive the fixture, while the recorders capture this; a
        // recorder left behind would write into a destroyed object.
        UIWindow::OpenWindow.RemoveAll();
        UIWindow::CloseWindow.RemoveAll();
        ResetUiState();
    }

    // Builds the scene and lets its components start.
    void BuildScene() {
        uiRoot = &At("UI Root", nullptr);
        uiRoot->AddComponent<engine::widgets::Panel>();
        GameObject& holder = At("Windows", uiRoot);
        // The tests refer to the panels by these names, and ActivePanels repeats the same list; a
        // new window has to be added in both places.
        for (const char* name : {"CityView", "A", "B", "C", "X"}) {
            GameObject& o = At(name, &holder);
            Panel* p = o.AddComponent<Panel>();
            WidgetAt<engine::widgets::Sprite>("Background", &o, 0, 0, 1280, 720)
                .SetSpriteName("window_bg");
            panels[name] = p;
            // Leaves only the root window active, which is the state the expected panel lists
            // start from.
            o.SetActive(std::string(name) == "CityView");
        }
        windows.windowHolder = holder.AddComponent<Panel>();
        windows.cityView = panels["CityView"];
        windows.store = panels["A"];

        GameObject& modalHolder = At("Modals", uiRoot);
        // The depths set the stacking: modal holder 10, simple views 11, dialogs 12 and the
        // blocker 100, above them all.
        modalHolder.AddComponent<Panel>()->SetDepth(10);
        modalKeeper = modalHolder.AddComponent<UIModal>();
        auto& overlay =
            WidgetAt<engine::widgets::Sprite>("Overlay", &modalHolder, 0, 0, 4000, 4000);
        overlay.SetSpriteName("black");
        overlay.SetColor({0, 0, 0, 1});
        overlay.gameObject().AddComponent<engine::widgets::BoxCollider>();
        overlay.gameObject().AddComponent<UIModalOverlay>();
        // The overlay starts hidden, and so do the modal views, the blocker and the bottom loader;
        // otherwise its 4000 by 4000 collider would lie over the windows from the start.
        overlay.gameObject().SetActive(false);
        modals.modalOverlay = &overlay;
        BuildConfirmation(modalHolder);
        BuildGeneralModal(modalHolder);
        for (const char* name : {"TileDetails", "Rewards"}) {
            GameObject& v = At(name, &modalHolder);
            v.AddComponent<Panel>()->SetDepth(11);
            WidgetAt<engine::widgets::Sprite>("Frame", &v, 0, 0, 600, 400, 1)
                .SetSpriteName("frame");
            v.SetActive(false);
            views[name] = &v;
        }

        GameObject& toasts = At("Notifications", uiRoot, 0, 300);
        toasts.AddComponent<engine::widgets::Widget>()->SetDimensions(1000, 100);
        notifications = toasts.AddComponent<UINotification>();

        blocker = &At("FullScreenPreloader", uiRoot);
        blocker->AddComponent<Panel>()->SetDepth(100);
        auto& cover = WidgetAt<engine::widgets::Widget>("Cover", blocker, 0, 0, 4000, 4000);
        cover.gameObject().AddComponent<engine::widgets::BoxCollider>();
        blocker->AddComponent<FullScreenPreloader>();
        blockerWidget = blocker->AddComponent<engine::widgets::Widget>();
        blocker->SetActive(false);
        bottomLoader = &At("BottomLeftPreloader", uiRoot);
        bottomLoader->SetActive(false);
        components.uiRoot = uiRoot;
        components.fullScreenPreloader = blocker;
        components.bottomLeftPreloader = bottomLoader;
        components.uiModalHolder = &modalHolder;
        components.notificationHolder = &toasts;

        // The hub receives the addresses of fixture members. The destructor's body resets the UI
        // state before those members are destroyed, so this order has to be kept.
        UIHooks::SetHub({&windows, &modals, &scripts, &components, nullptr});
        // The back key does nothing without an onboarding state, so an idle one is installed by
        // default.
        UIHooks::SetOnboardingState([] { return OnboardingStep::Idle; });
        // Makes CityView the active window and leaves the history empty. Later expectations such
        // as "CityView A" count on this start.
        UIWindow::Add(panels["CityView"].get());
        Step();  // Start: the modal keeper registers
    }

    // Records OpenWindow / CloseWindow as "open A", "close B", ...
    void RecordWindowEvents() {
        // Call it once per test, after any setup whose events should not count. A second call
        // would attach a second pair of recorders and double each entry, and nothing here empties
        // the list.
        UIWindow::OpenWindow.Add(Delegate<Panel*>::From(
            [this](Panel* p) { events.push_back("open " + p->gameObject().name()); }));
        UIWindow::CloseWindow.Add(Delegate<Panel*>::From(
            [this](Panel* p) { events.push_back("close " + p->gameObject().name()); }));
    }

    // Keeps the order of the list and writes a null panel as "-", so a gap in a history is visible
    // in the result.
    static std::string Names(const std::vector<Panel*>& list) {
        std::string out;
        for (Panel* p : list) {
            if (!out.empty()) out += ' ';
            out += p ? p->gameObject().name() : "-";
        }
        return out;
    }
    // Walks a fixed list, so the result has the order of creation however the windows were
    // activated. It looks at each panel's own flag and not at that of its parents.
    std::string ActivePanels() {
        std::string out;
        for (const char* name : {"CityView", "A", "B", "C", "X"}) {
            Panel* p = panels[name].get();
            // A panel may have been destroyed by the test, so null is passed over like an inactive
            // one.
            if (!p || !p->gameObject().activeSelf()) continue;
            if (!out.empty()) out += ' ';
            out += name;
        }
        return out;
    }

    GameObject* uiRoot = nullptr;
    // Held through engine::Ref and not as raw pointers, since tests destroy single panels while
    // the map lives on.
    std::map<std::string, engine::Ref<Panel>> panels;
    // Holds only the plain views, TileDetails and Rewards; the two dialogs are reached through
    // their own pointers below.
    std::map<std::string, GameObject*> views;
    UIModal* modalKeeper = nullptr;
    UIGeneralModalWithConfirmation* confirmation = nullptr;
    UIGeneralModal* generalModal = nullptr;
    UINotification* notifications = nullptr;
    GameObject* blocker = nullptr;
    engine::widgets::Widget* blockerWidget = nullptr;
    GameObject* bottomLoader = nullptr;
    std::vector<std::string> events;

    UIWindows windows;
    UIModals modals;
    UIScripts scripts;
    UIComponents components;

private:
    // The object names form the click paths used by the tests, such as "Modals/Confirmation/Ok",
    // so renaming one breaks those clicks.
    void BuildConfirmation(GameObject& holder) {
        GameObject& d = At("Confirmation", &holder);
        d.AddComponent<Panel>()->SetDepth(12);
        confirmation = d.AddComponent<UIGeneralModalWithConfirmation>();
        confirmation->headerLabel =
            &WidgetAt<engine::widgets::Label>("Header", &d, 0, 150, 500, 40, 3);
        confirmation->statementLabel =
            &WidgetAt<engine::widgets::Label>("Statement", &d, 0, 50, 500, 120, 3);
        engine::widgets::Button& ok = ButtonAt("Ok", &d, 120, -120, "btn_green");
        confirmation->okButton = &ok;
        // Taken from the button's own object, so ButtonAt has to put a Sprite there; the icon and
        // the label are separate children.
        confirmation->okButtonBackground = ok.GetComponent<engine::widgets::Sprite>();
        confirmation->okButtonLabel =
            &WidgetAt<engine::widgets::Label>("Label", &ok.gameObject(), 0, 0, 100, 30, 3);
        auto& icon = WidgetAt<engine::widgets::Sprite>("Icon", &ok.gameObject(), -40, 0, 30, 30, 3);
        confirmation->okButtonIcon = &icon;
        engine::widgets::Button& cancel = ButtonAt("Cancel", &d, -120, -120, "btn_grey");
        confirmation->cancelButton = &cancel;
        confirmation->cancelButtonLabel =
            &WidgetAt<engine::widgets::Label>("Label", &cancel.gameObject(), 0, 0, 100, 30, 3);
        // Hidden only after all parts are wired, so the dialog is complete when a test first shows
        // it.
        d.SetActive(false);
        modals.generalModalWithConfirmation = confirmation;
    }
    void BuildGeneralModal(GameObject& holder) {
        GameObject& g = At("GeneralModal", &holder);
        g.AddComponent<Panel>()->SetDepth(12);
        WidgetAt<engine::widgets::Label>("1. Title Label", &g, 0, 150, 500, 40, 3);
        WidgetAt<engine::widgets::Label>("2. Description", &g, 0, 100, 500, 40, 3);
        auto& message = WidgetAt<engine::widgets::Label>("Message Label", &g, 0, 0, 500, 120, 3);
        message.topAnchor.Set(&g, 1, -40);
        generalModal = g.AddComponent<UIGeneralModal>();
        // Takes no arguments and so has to find the labels below the object itself, which is why
        // they are created first.
        generalModal->BindChildren();
        g.SetActive(false);
        modals.generalModal = generalModal;
    }
};

}  // namespace zolt::test
