// The window stack driven through its operations, the back key and the window buttons, with the
// scene of support/UIFixture.h.
#include "support/UIFixture.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindowButton.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace zolt;
using zolt::engine::GameObject;
using zolt::engine::KeyCode;
using Keys = zolt::engine::Input;
using Panel = zolt::engine::widgets::Panel;

namespace {

// One sequence of stack operations and what it leaves. Operations: "show A", "show A keep"
// (hideLauncherWindow false), "custom A B" (A with B as its way back), "clean A", "clean -" (no
// panel), "back", "backclean", "hide A", "checkhide A", "close", "closeall", "setactive A",
// "frame" (one frame), "destroy A".
struct StackCase {
    // Becomes the suffix of the test's name, so it has to be unique in the suite and made of
    // letters, digits and underscores only, or gtest refuses the instantiation.
    std::string name;
    std::vector<std::string> setup;  // before the events are recorded
    // Run one after another with no frame in between unless "frame" is listed, so work a window
    // operation puts off to the next frame is still pending when the results are read.
    std::vector<std::string> ops;
    // Joined with ", " in the order of arrival, repeats included: hiding the active B gives "close
    // B, close B", one from going back and one from the hide itself. Empty means that no event may
    // arrive.
    std::string events;     // OpenWindow / CloseWindow during ops
    // Names separated by spaces, without the active window. With CityView and A in the history and
    // B active, showing CityView takes it out of the list and puts B at the end, which gives "A
    // B".
    std::string history;    // oldest first
    std::string active;     // "-" for none
    // Differs from activeNextFrame where an operation leaves the old window on the screen until
    // the next frame. Showing A, B and C without a frame leaves "CityView A B C" here and "C" a
    // frame later, while CloseAll is expected to give an empty text in both.
    std::string activeNow;  // panels whose objects are active right after the ops
    std::string activeNextFrame;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of StackCase.
// Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const StackCase& c, std::ostream* os) {
    *os << c.name;
}

// Joins the scene fixture with the case parameter. The scene is not built in SetUp here; the test
// body does it as its first step, before any operation can look up a panel.
class WindowStackTest : public zolt::test::UITest, public ::testing::WithParamInterface<StackCase> {
protected:
    // Has to return void, because FAIL() expands to a plain return. An unknown verb therefore ends
    // this list of operations with a fatal failure, while the calling test body continues with its
    // own checks.
    void Run(const std::vector<std::string>& ops) {
        for (const std::string& op : ops) {
            std::istringstream words(op);
            std::string verb, a, b;
            // Words that are missing leave their strings empty. "show A" has an empty b, which is
            // not "keep", so the launcher window gets hidden; "show B keep" passes false.
            words >> verb >> a >> b;
            // Both "-" and a missing argument become a null panel, which is how "clean -" asks for
            // the root window. The lookup uses the map's operator[], so a misspelt name adds an
            // entry instead of failing at this point.
            Panel* first = a == "-" || a.empty() ? nullptr : panels[a].get();
            if (verb == "show")
                UIWindow::Show(first, b != "keep");
            else if (verb == "custom")
                UIWindow::ShowWithCustomBack(first, panels[b].get(), true);
            else if (verb == "clean")
                UIWindow::ShowClean(first, true);
            else if (verb == "back")
                UIWindow::GoBack();
            else if (verb == "backclean")
                UIWindow::GoBackClean();
            else if (verb == "hide")
                UIWindow::Hide(first);
            else if (verb == "checkhide")
                UIWindow::CheckAndHideWindow(first);
            else if (verb == "close")
                UIWindow::Close();
            else if (verb == "closeall")
                UIWindow::CloseAll();
            else if (verb == "setactive")
                UIWindow::SetActiveWindow(first);
            else if (verb == "frame")
                Step();
            else if (verb == "destroy")
                engine::Object::Destroy(&first->gameObject());
            else
                FAIL() << "unknown operation " << op;
        }
    }
    // The separator goes in front of every entry but the first, so the text can be compared
    // directly with StackCase::events and an empty record gives an empty text.
    std::string Events() {
        std::string out;
        for (const std::string& e : events) out += (out.empty() ? "" : ", ") + e;
        return out;
    }
};

}  // namespace

// Setup runs before the recorder is attached, so only what ops cause is compared. The history and
// the active window are read before the extra frame, and the panels on both sides of it.
TEST_P(WindowStackTest, LeavesTheHistoryTheActiveWindowAndTheEventsItShould) {
    const StackCase& c = GetParam();
    BuildScene();
    Run(c.setup);
    RecordWindowEvents();
    Run(c.ops);
    EXPECT_EQ(Events(), c.events);
    EXPECT_EQ(Names(UIWindow::history()), c.history);
    // Close and CloseAll leave no active window, so null is an expected result here and is written
    // as "-".
    Panel* active = UIWindow::current();
    EXPECT_EQ(active ? active->gameObject().name() : "-", c.active);
    EXPECT_EQ(ActivePanels(), c.activeNow);
    // A single frame has to be enough for every deferred deactivation; a window that lingers
    // longer fails the next check.
    Step();
    EXPECT_EQ(ActivePanels(), c.activeNextFrame);
}

// The cases differ mostly in whether setup ends with a frame. In
// GoBackClosesCAndRestoresBWithoutOpen it does not, so all four windows are still active after the
// step back, and B returns without an open event. GoBackDropsDestroyedPanels starts from the
// history CityView, A, B with B destroyed: going back passes over B, lands on A and leaves
// CityView. With "custom B X" the history receives X in place of A, the window being left.
// "setactive A" only changes which window counts as active, so B stays the visible one after
// "clean A".
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowStackTest,
    ::testing::Values(StackCase{"ShowTheActiveWindowDoesNothing",
                                {"show A"},
                                {"show A"},
                                "",
                                "CityView",
                                "A",
                                "CityView A",
                                "A"},
                      StackCase{"ShowABC",
                                {},
                                {"show A", "show B", "show C"},
                                "open A, open B, open C",
                                "CityView A B",
                                "C",
                                "CityView A B C",
                                "C"},
                      StackCase{"GoBackClosesCAndRestoresBWithoutOpen",
                                {"show A", "show B", "show C"},
                                {"back"},
                                "close C",
                                "CityView A",
                                "B",
                                "CityView A B C",
                                "B"},
                      StackCase{"ShowOfAWindowJustLeftKeepsItOnTheScreen",
                                {"show A", "show B", "frame"},
                                {"back", "show B"},
                                "close B, open B",
                                "CityView A",
                                "B",
                                "A B",
                                "B"},
                      StackCase{"ShowKeepingTheLauncherVisible",
                                {"show A", "frame"},
                                {"show B keep"},
                                "open B",
                                "CityView A",
                                "B",
                                "A B",
                                "A B"},
                      StackCase{"ShowOfAWindowInTheHistoryTakesItOut",
                                {"clean -", "show A", "show B", "frame"},
                                {"show CityView"},
                                "open CityView",
                                "A B",
                                "CityView",
                                "CityView B",
                                "CityView"},
                      StackCase{"ShowCleanClosesTheStackNewestFirst",
                                {"show A", "show B", "show C", "frame"},
                                {"clean X"},
                                "close C, close B, close A, open X",
                                "CityView",
                                "X",
                                "X",
                                "X"},
                      StackCase{"ShowCleanWithoutPanelReturnsToTheRoot",
                                {"show A", "show B"},
                                {"clean -"},
                                "close B, close A, open CityView",
                                "",
                                "CityView",
                                "CityView",
                                "CityView"},
                      StackCase{"ShowCleanOfTheActiveWindowOnlyTakesItFromTheHistory",
                                {"show A", "show B", "frame", "setactive A"},
                                {"clean A"},
                                "",
                                "CityView",
                                "A",
                                "B",
                                "B"},
                      StackCase{"HideOfTheActiveWindowGoesBackAndClosesItTwice",
                                {"show A", "show B"},
                                {"hide B"},
                                "close B, close B",
                                "CityView",
                                "A",
                                "CityView A B",
                                "A"},
                      StackCase{"HideWithAnEmptyHistoryClosesOnceAndStays",
                                {"clean -"},
                                {"hide CityView"},
                                "close CityView",
                                "",
                                "CityView",
                                "CityView",
                                "CityView"},
                      StackCase{"HideOfAnInactiveWindowOnlyAnnouncesIt",
                                {"show A", "show B", "frame"},
                                {"hide A"},
                                "close A",
                                "CityView A",
                                "B",
                                "B",
                                "B"},
                      StackCase{"CheckAndHideIgnoresAnInactiveWindow",
                                {"show A", "show B", "frame"},
                                {"checkhide A"},
                                "",
                                "CityView A",
                                "B",
                                "B",
                                "B"},
                      StackCase{"GoBackDropsDestroyedPanels",
                                {"show A", "show B", "show C", "destroy B", "frame"},
                                {"back"},
                                "close C",
                                "CityView",
                                "A",
                                "A C",
                                "A"},
                      StackCase{"GoBackWithAnEmptyHistoryKeepsTheWindow",
                                {"clean -"},
                                {"back"},
                                "",
                                "",
                                "CityView",
                                "CityView",
                                "CityView"},
                      StackCase{"CloseLetsTheWindowGoNextFrame",
                                {"show A", "frame"},
                                {"close"},
                                "close A",
                                "",
                                "-",
                                "A",
                                ""},
                      StackCase{"CloseAllDeactivatesAtOnce",
                                {"show A", "frame"},
                                {"closeall"},
                                "close A",
                                "",
                                "-",
                                "",
                                ""},
                      StackCase{"ShowWithCustomBackPutsTheGivenWindowInTheHistory",
                                {"show A", "frame"},
                                {"custom B X"},
                                "open B",
                                "CityView X",
                                "B",
                                "A B",
                                "B"}),
    [](const auto& info) { return info.param.name; });

namespace {

// The helpers are public because the arrange functions of BackKeyCase are lambdas outside the
// class and call them through a WindowTest reference.
class WindowTest : public zolt::test::UITest {
public:
    // Each test starts with CityView active, an empty history and no modal displayed.
    void SetUp() override { BuildScene(); }
    // The key is handled in the frame that follows, so every press also moves the clock on by 1/16
    // s. Tests that measure time have to count that frame.
    void PressBack() {
        Keys::PressKey(KeyCode::Escape);
        Step();
    }
    // Lists the views in the order modalHistory() holds them, separated by spaces; an empty text
    // means that no modal is displayed.
    std::string Modals() {
        std::string out;
        for (GameObject* v : UIModal::modalHistory()) out += (out.empty() ? "" : " ") + v->name();
        return out;
    }
    // Only names that BuildScene puts into views work here, that is TileDetails and Rewards. Any
    // other name makes operator[] insert a null pointer and pass it on.
    void ShowModal(const char* view) {
        UIModal::Show(views[view], 0, true);
        Step();
    }
    double Now() { return app.clock().time(); }
};

// One state of the interface, built by arrange, and what a single press of the back key leaves of
// it.
struct BackKeyCase {
    std::string name;
    // Runs in the test body after the scene is built and the promotion hooks are set, so it may
    // use panels and views and may replace hooks the fixture has installed.
    std::function<void(WindowTest&)> arrange;
    std::string modalsAfter;  // displayed after the press's frame
    // The test reads the name through current() without a null check, so every case has to end
    // with an active window.
    std::string activeAfter;
    std::string historyAfter;
    // Serves as input and as expectation: true makes a promotion visible before the press and
    // demands that the hide hook runs, false keeps it invisible and demands that the hook is not
    // called.
    bool promoHidden = false;
};

void PrintTo(const BackKeyCase& c, std::ostream* os) {
    *os << c.name;
}

class BackKeyTest : public WindowTest, public ::testing::WithParamInterface<BackKeyCase> {};

}  // namespace

// One press may have one effect only, so modals, active window, history and promotion are all
// compared in each case, including those that should be untouched.
TEST_P(BackKeyTest, DoesTheFirstThingThatApplies) {
    const BackKeyCase& c = GetParam();
    bool promoVisible = false, promoHidden = false;
    // Both hooks capture locals by reference and are valid only while this body runs; the
    // fixture's destructor resets the hooks. The hide hook merely records the call, so
    // promoVisible stays true.
    UIHooks::SetPromoDisplay([&] { return promoVisible; }, [&] { promoHidden = true; });
    if (c.promoHidden) promoVisible = true;
    c.arrange(*this);
    PressBack();
    EXPECT_EQ(Modals(), c.modalsAfter);
    EXPECT_EQ(UIWindow::current()->gameObject().name(), c.activeAfter);
    EXPECT_EQ(Names(UIWindow::history()), c.historyAfter);
    EXPECT_EQ(promoHidden, c.promoHidden);
}

// The cases together fix the precedence: a promotion goes before a modal, a modal before the
// history, and the exit offer comes only when nothing else is left. AHistoryGoesBack ends without
// Confirmation, which shows that its press was spent on the history and not on the offer.
INSTANTIATE_TEST_SUITE_P(
    Cases, BackKeyTest,
    ::testing::Values(
        BackKeyCase{"AModalOpenHidesOnlyTheNewest",
                    [](WindowTest& t) {
                        // The window has to be shown before the modals, since changing the window
                        // hides every open modal.
                        UIWindow::Show(t.panels["A"].get(), true);
                        t.ShowModal("TileDetails");
                        t.ShowModal("Rewards");
                    },
                    "TileDetails", "A", "CityView"},
        BackKeyCase{"AHistoryGoesBack", [](WindowTest&) { UIWindow::Show(nullptr, true); }, "",
                    "CityView", ""},
        BackKeyCase{"ANonEmptyHistoryGoesBack",
                    [](WindowTest& t) {
                        // Two windows are needed to see a single step: the history goes from
                        // CityView, A to CityView, and A becomes active again. A second step in
                        // the same press would end at CityView with an empty history.
                        UIWindow::Show(t.panels["A"].get(), true);
                        UIWindow::Show(t.panels["B"].get(), true);
                    },
                    "", "A", "CityView"},
        BackKeyCase{"AnEmptyHistoryOffersToLeaveTheGame", [](WindowTest&) {}, "Confirmation",
                    "CityView", ""},
        BackKeyCase{"APromotionIsHiddenFirst", [](WindowTest& t) { t.ShowModal("Rewards"); },
                    "Rewards", "CityView", "", true},
        BackKeyCase{"NothingWhileAnOnboardingStepShows",
                    [](WindowTest& t) {
                        // Gives the press something it would otherwise close; Rewards still being
                        // there proves that the key was ignored.
                        t.ShowModal("Rewards");
                        // Replaces the Idle state that BuildScene installs, which is what lets the
                        // back key work in the other cases.
                        UIHooks::SetOnboardingState([] { return OnboardingStep::Active; });
                    },
                    "Rewards", "CityView", ""},
        BackKeyCase{"NothingWithoutTheOnboardingHolder",
                    [](WindowTest& t) {
                        t.ShowModal("Rewards");
                        UIHooks::SetOnboardingState(nullptr);  // the holder is not set
                    },
                    "Rewards", "CityView", ""},
        BackKeyCase{"NothingWithoutTheHub",
                    [](WindowTest& t) {
                        t.ShowModal("Rewards");
                        UIHooks::SetOnboardingState(nullptr);
                        // The only difference from the previous case. The hub goes last, once the
                        // modal is already displayed.
                        UIHooks::ClearHub();
                    },
                    "Rewards", "CityView", ""}),
    [](const auto& info) { return info.param.name; });

// Counted from the first offer at t, the second press falls at t + 1/16 and closes the dialog, and
// the third at t + 2/16 is ignored. The wait then covers the remaining 0.375 s, and the next press
// comes one frame later, at t + 9/16.
TEST_F(WindowTest, TheExitOfferComesOncePerHalfSecondAndItsButtonsQuitOrClose) {
    int quits = 0;
    UIHooks::SetQuit([&] { ++quits; });
    PressBack();
    // Read after the press's frame, so it is the time at which the offer appeared.
    const double offered = Now();
    ASSERT_EQ(Modals(), "Confirmation");
    EXPECT_EQ(confirmation->headerLabel->text(), ScriptLocalization::CloseGameTitlePopUp());
    EXPECT_EQ(confirmation->statementLabel->text(), ScriptLocalization::CloseGameMessagePopUp());
    EXPECT_EQ(confirmation->okButtonLabel->text(), ScriptLocalization::Ok());
    // Compares with a literal as well, since the checks above would also hold if the label and the
    // localization were wrong in the same way, for instance both empty.
    EXPECT_EQ(confirmation->headerLabel->text(), "Leave Game");

    PressBack();  // a modal is open: it goes
    EXPECT_EQ(Modals(), "");
    PressBack();  // within 0.5 s of the offer: ignored
    EXPECT_EQ(Modals(), "");
    RunFor(offered + 0.5 - Now());
    PressBack();  // offered again
    ASSERT_EQ(Modals(), "Confirmation");

    // The path consists of object names below uiRoot, so it depends on the names given in
    // BuildScene and BuildConfirmation.
    EXPECT_EQ(engine::widgets::Click(*uiRoot, "Modals/Confirmation/Cancel"),
              engine::widgets::ClickResult::Clicked);
    Step();
    EXPECT_EQ(Modals(), "");
    EXPECT_FALSE(confirmation->gameObject().activeSelf());
    EXPECT_EQ(quits, 0);

    // The second offer started a new half second of its own; without this wait the press could be
    // ignored like the third one.
    RunFor(0.5);
    PressBack();
    ASSERT_EQ(Modals(), "Confirmation");
    EXPECT_EQ(engine::widgets::Click(*uiRoot, "Modals/Confirmation/Ok"),
              engine::widgets::ClickResult::Clicked);
    // No frame runs between the click and this check, so the quit hook has to be called from
    // within the click.
    EXPECT_EQ(quits, 1);
}

TEST_F(WindowTest, EveryWindowChangeHidesTheModalsButShowingTheActiveWindowDoesNot) {
    // The queued action shows whether the modals were hidden as a whole: a window change resets it
    // to None, while showing the window that is already active must leave it alone.
    GameManager::ExecuteAfterHideAll = GameManager::QueueAction::OpenTilePopup;
    ShowModal("TileDetails");
    UIWindow::Show(UIWindow::current(), true);
    EXPECT_EQ(Modals(), "TileDetails");
    EXPECT_EQ(GameManager::ExecuteAfterHideAll, GameManager::QueueAction::OpenTilePopup);
    // Removes the modal kept by the first half, so that each round of the loop starts with none.
    UIModal::HideAll();
    // The order matters, as each change works on the stack left by the one before: showing A gives
    // GoBack something to return to, and Close and CloseAll come last because they leave no active
    // window. X is inactive when it is hidden, which shows that even this hides the modals.
    const std::vector<std::function<void()>> changes = {
        [&] { UIWindow::Show(panels["A"].get(), true); },
        [&] { UIWindow::GoBack(); },
        [&] { UIWindow::ShowClean(panels["B"].get(), true); },
        [&] { UIWindow::Hide(panels["X"].get()); },
        [&] { UIWindow::Close(); },
        [&] { UIWindow::CloseAll(); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        ShowModal("TileDetails");
        // Stops the test if the modal did not open, because the checks after the change would then
        // pass without proving anything.
        ASSERT_EQ(Modals(), "TileDetails");
        GameManager::ExecuteAfterHideAll = GameManager::QueueAction::OpenTilePopup;
        changes[i]();
        EXPECT_EQ(Modals(), "") << i;
        // Checked without a frame in between, so the view has to be inactive as soon as the change
        // returns.
        EXPECT_FALSE(views["TileDetails"]->activeSelf()) << i;
        EXPECT_EQ(GameManager::ExecuteAfterHideAll, GameManager::QueueAction::None) << i;
    }
}

// GoBackClean is the request here. The calls come at start, start + 1 and start + 2, and each one
// restarts the wait, so the unload is due at start + 5 and not at start + 3.
TEST_F(WindowTest, UnusedAssetsAreUnloadedOnce3SecondsAfterTheLastRequest) {
    std::vector<double> unloads;
    UIHooks::SetAssetUnloader([&] { unloads.push_back(Now()); });
    const double start = Now();
    for (int i = 0; i < 3; ++i) {
        UIWindow::GoBackClean();
        RunFor(1);
    }
    // The loop ends at start + 3, so this runs on to just before the due time, where an unload
    // counted from the first or second request would already have happened.
    RunFor(start + 4.9 - Now());
    EXPECT_TRUE(unloads.empty());
    RunFor(1);
    ASSERT_EQ(unloads.size(), 1u);
    EXPECT_GE(unloads[0], start + 5.0);
    EXPECT_LE(unloads[0], start + 5.5);  // checked every 0.5 s
    // Long enough for several more waits of 3 s, so a request that was not cleared after its
    // unload would show up as a second entry.
    RunFor(10);
    EXPECT_EQ(unloads.size(), 1u);
    EXPECT_FALSE(UIWindow::keeper()->UnloadPending);

    UIWindow::CloseAll();  // a later request waits 3 s of its own
    // Covers the 3 s wait, up to 0.5 s until the next check and a small margin.
    RunFor(3.6);
    EXPECT_EQ(unloads.size(), 2u);
}

// Three writes give two entries: the first leaves CityView, the second leaves A, and the third
// leaves no window and so logs nothing.
TEST_F(WindowTest, TheActiveWindowWriteLogsTheScreenItLeaves) {
    std::vector<std::string> screens;
    // Each name is copied into a string, because the view is only sure to be valid during the
    // call.
    UIHooks::SetScreenLogger([&](std::string_view s) { screens.emplace_back(s); });
    UIWindow::SetCurrent(panels["A"].get());
    UIWindow::SetCurrent(nullptr);
    UIWindow::SetCurrent(panels["B"].get());
    EXPECT_EQ(screens, (std::vector<std::string>{"CityView", "A"}));
    EXPECT_EQ(UIWindow::current(), panels["B"].get());
    EXPECT_FALSE(panels["B"]->gameObject().activeSelf());  // no activation, no event
}

TEST_F(WindowTest, WindowButtonsRegisterTheirWindowAndActAtTheEndOfTheFrame) {
    // Clears the window registered by BuildScene, so that a later non-null value can only come
    // from a button.
    UIWindow::SetActiveWindow(nullptr);
    GameObject& marked = At("Marked", uiRoot);
    marked.AddComponent<Panel>();
    marked.AddComponent<NotAnActiveWindow>();
    ButtonAt("Open", &marked, 0, 0, "btn").gameObject().AddComponent<UIWindowButton>();
    // Components start in a frame, so a button has no chance to register its window before this
    // step.
    Step();
    EXPECT_EQ(UIWindow::current(), nullptr);  // a marked panel is never registered

    GameObject& cityView = panels["CityView"]->gameObject();
    auto* open =
        ButtonAt("OpenA", &cityView, 0, -200, "btn").gameObject().AddComponent<UIWindowButton>();
    open->action = UIWindowButton::Action::Show;
    // Set before the frame in which the button starts, as is the action above.
    open->window = panels["A"];
    Step();
    EXPECT_EQ(UIWindow::current(), panels["CityView"].get());  // registered when it starts

    RecordWindowEvents();
    EXPECT_EQ(engine::widgets::Click(*uiRoot, "Windows/CityView/OpenA"),
              engine::widgets::ClickResult::Clicked);
    EXPECT_TRUE(events.empty());  // acts at the end of the frame
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"open A"}));
    EXPECT_EQ(Names(UIWindow::history()), "CityView");

    auto* back = ButtonAt("Back", &panels["A"]->gameObject(), 0, -200, "btn")
                     .gameObject()
                     .AddComponent<UIWindowButton>();
    back->action = UIWindowButton::Action::GoBack;
    // Makes the button act inside the click itself, which is why the last check needs no frame
    // after it, unlike the click on OpenA.
    back->executeOnEndOfFrame = false;
    Step();
    EXPECT_EQ(engine::widgets::Click(*uiRoot, "Windows/A/Back"),
              engine::widgets::ClickResult::Clicked);
    EXPECT_EQ(UIWindow::current(), panels["CityView"].get());  // at once
}

namespace {
// A file that cannot be opened gives an empty text, so the comparison fails and prints the whole
// dump. Binary mode keeps the line endings exactly as stored.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

// Any change to the object names, positions, texts or components built here or in the fixture may
// alter the dump, and the stored text then has to be changed with it.
TEST_F(WindowTest, DumpOfTheStackWithOneWindowAndOneModalMatchesTheStoredText) {
    GameObject& store = panels["A"]->gameObject();
    WidgetAt<engine::widgets::Label>("Title", &store, 0, 300, 400, 40, 1).SetText("Gold Store");
    ButtonAt("Close", &store, 600, 300, "btn_close").gameObject().AddComponent<UIWindowButton>();
    // Comes before the modal is shown, since a window change would hide it again.
    UIWindow::Show(panels["A"].get(), true);
    // One text carries a colour tag, while the other passes its brackets and quotes through
    // EscapeSymbols, so the dump holds both forms.
    confirmation->SetValues([] {}, [] {}, "Buy [ffcc00]100 gold[-]?",
                            engine::widgets::EscapeSymbols("Pay [1] \"now\""));
    confirmation->CustomizeForAskToBuyGold();
    UIModal::Show(&confirmation->gameObject(), 0);
    RunFor(0.5);  // the window change settles and the modal's fades end

    // The keeper's object is dumped first and the interface second; the stored text depends on
    // this order.
    const std::string dump =
        engine::widgets::Dump(UIWindow::keeper()->gameObject()) + engine::widgets::Dump(*uiRoot);
    const std::string stored =
        ReadFile(std::string(ZOLT_TEST_DATA_DIR) + "/ui/data/window_stack.txt");
    EXPECT_EQ(dump, stored) << dump;
}
