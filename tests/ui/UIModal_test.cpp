// The modal stack, the modal buttons and the shared dialogs, with the scene of support/UIFixture.h.
#include "support/UIFixture.h"

#include "data/AutoClicker.h"
#include "engine/Tween.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModalButton.h"
#include "ui/UIPopUp.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace zolt;
using zolt::engine::GameObject;
using zolt::engine::widgets::ClickResult;

namespace {

// Common base for the modal suites. SetUp builds a new scene for each test, and the helpers read
// back what the static UIModal calls did: the stack as text, the overlay sprite and the engine
// time. Tests move time forward only through Step and RunFor, so every expected delay is counted
// on the engine clock.
class ModalTest : public zolt::test::UITest {
public:
    void SetUp() override { BuildScene(); }
    // Joins the names with single spaces in the order of the history, oldest first, so one string
    // comparison checks membership, order and duplicates together. Showing TileDetails and then
    // Rewards gives "TileDetails Rewards"; an empty stack gives "".
    std::string Modals() {
        std::string out;
        for (GameObject* v : UIModal::modalHistory()) out += (out.empty() ? "" : " ") + v->name();
        return out;
    }
    engine::widgets::Sprite& Overlay() { return *modals.modalOverlay; }
    double Now() { return app.clock().time(); }
};

// A show and what happens while it waits.
struct ShowCase {
    std::string name;
    float delay;
    bool useOverlay;
    // Runs once, after the first Step, when the show is already waiting. It gets the fixture so
    // that it can move time on or destroy a view; null means that nothing happens.
    std::function<void(ModalTest&)> duringTheWait;
    // Whether the modal must appear at some point up to one second after its delay.
    bool shown;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// ShowCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ShowCase& c, std::ostream* os) {
    *os << c.name;
}

class ModalShowTest : public ModalTest, public ::testing::WithParamInterface<ShowCase> {};

}  // namespace

// Polls frame by frame and keeps the first moment at which a modal is listed, then compares that
// moment with the delay. The cases that expect no modal go through the same loop, so a late show
// would be caught too.
TEST_P(ModalShowTest, ShowsAfterItsDelayUnlessTheViewChanged) {
    const ShowCase& c = GetParam();
    // A Ref and not a raw pointer, because one case destroys the view during the wait and the
    // checks below still ask about it.
    engine::Ref<GameObject> view = views["Rewards"];
    const double start = Now();
    UIModal::Show(view.get(), c.delay, c.useOverlay);
    // Holds for a delay of 0 as well: Show only schedules, and nothing is listed before the frame
    // ends.
    EXPECT_FALSE(UIModal::HasDisplayedModals());
    Step();  // the end of this frame, then the delay
    if (c.duringTheWait) c.duringTheWait(*this);
    std::optional<double> shownAt;
    // Goes on for a second past the delay, to 1.6 s for a delay of 0.6. That catches unwanted
    // shows and also leaves the grow and fade animations time to finish before the final values
    // are compared.
    while (Now() < start + c.delay + 1) {
        if (!shownAt && UIModal::HasDisplayedModals()) shownAt = Now();
        Step();
    }
    // Has to be an ASSERT: the lines after it dereference shownAt, which is empty when nothing was
    // shown.
    ASSERT_EQ(shownAt.has_value(), c.shown);
    if (!c.shown) {
        // The Ref is tested first, since it is false for the destroyed view and activeSelf must
        // not be reached then.
        EXPECT_FALSE(view && view->activeSelf());
        return;
    }
    // With a delay of 0.6 the accepted window is 0.6 to 0.73 s after the call.
    EXPECT_GE(*shownAt, start + c.delay);
    EXPECT_LE(*shownAt, start + c.delay + 0.13);  // the end of the next frame, then the delay
    EXPECT_TRUE(view->activeSelf());
    EXPECT_EQ(Overlay().gameObject().activeSelf(), c.useOverlay);
    if (c.useOverlay) EXPECT_FLOAT_EQ(Overlay().alpha(), 0.7f);
    EXPECT_EQ(view->transform().localScale(), engine::Vector3::One());
    EXPECT_FLOAT_EQ(view->GetComponent<engine::widgets::Panel>()->alpha(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ModalShowTest,
    ::testing::Values(ShowCase{"AtTheEndOfTheFrameWithTheOverlay", 0, true, nullptr, true},
                      ShowCase{"AfterItsDelayWithoutTheOverlay", 0.6f, false, nullptr, true},
                      ShowCase{"NeverAfterASwitchToTheMap", 0.6f, true,
                               [](ModalTest&) { GameManager::inCityView = false; }, false},
                      ShowCase{"WhenTheViewSwitchedBackInTime", 0.6f, true,
                               [](ModalTest& t) {
                                   // Away from the city for 0.2 s of the 0.6 s wait, then back.
                                   // The modal still shows, so what counts is the view at the end
                                   // of the wait and not a switch in between.
                                   GameManager::inCityView = false;
                                   t.RunFor(0.2);
                                   GameManager::inCityView = true;
                               },
                               true},
                      ShowCase{"NeverForADestroyedView", 0.6f, true,
                               [](ModalTest& t) { engine::Object::Destroy(t.views["Rewards"]); },
                               false},
                      ShowCase{"EvenAfterAHideAllDuringTheWait", 0.6f, true,
                               [](ModalTest&) { UIModal::HideAll(); }, true}),
    [](const auto& info) { return info.param.name; });

// Checks both ends of the animation and one frame in between: scale 0.8 to 1, and overlay alpha 0
// to 0.7.
TEST_F(ModalTest, AShowGrowsTheViewAndFadesItInOverAFifthOfASecond) {
    GameObject* view = views["Rewards"];
    UIModal::Show(view, 0);
    // One Step reaches the end of the frame, where the view is listed but still has its starting
    // scale and alpha. A second Step here would already be part of the fade.
    Step();
    ASSERT_TRUE(UIModal::HasDisplayedModals());
    EXPECT_EQ(view->transform().localScale(), (engine::Vector3{0.8f, 0.8f, 0.8f}));
    EXPECT_FLOAT_EQ(view->GetComponent<engine::widgets::Panel>()->alpha(), 0);
    EXPECT_FLOAT_EQ(Overlay().alpha(), 0);
    Step();
    // Strict bounds on both sides: an overlay that jumped straight to 0.7, or that had not begun
    // to fade, fails here.
    EXPECT_GT(Overlay().alpha(), 0);
    EXPECT_LT(Overlay().alpha(), 0.7f);
    RunFor(0.2);
    EXPECT_FLOAT_EQ(Overlay().alpha(), 0.7f);
    EXPECT_EQ(view->transform().localScale(), engine::Vector3::One());

    UIModal::Show(view, 0);  // a view shown twice is listed twice
    Step();
    EXPECT_EQ(Modals(), "Rewards Rewards");
}

// There is no Step after HideLast, so the view must leave the list and be inactive as soon as the
// call returns. The overlay goes as well, although TileDetails was also shown with it.
TEST_F(ModalTest, HideLastHidesTheNewerAndTheOverlayAndKeepsTheOlder) {
    UIModal::Show(views["TileDetails"], 0);
    UIModal::Show(views["Rewards"], 0);
    Step();
    UIModal::HideLast();
    EXPECT_EQ(Modals(), "TileDetails");
    EXPECT_TRUE(views["TileDetails"]->activeSelf());
    EXPECT_FALSE(views["Rewards"]->activeSelf());
    EXPECT_FALSE(Overlay().gameObject().activeSelf());
}

// Hides the older of two modals, which shows that Hide removes the view it is given and not the
// newest one.
TEST_F(ModalTest, TheHideRoutineWaitsItsDelayAndTheEndOfThatFrame) {
    UIModal::Show(views["TileDetails"], 0);
    UIModal::Show(views["Rewards"], 0);
    Step();
    const double start = Now();
    UIModal::Hide(views["TileDetails"], 0.5f);
    // At 0.4 s of the 0.5 s delay both are still listed; the further 0.1 s completes the delay.
    RunFor(0.4);
    EXPECT_EQ(Modals(), "TileDetails Rewards");
    RunFor(0.1);
    EXPECT_EQ(Modals(), "Rewards");
    // RunFor moves in whole frames and can end slightly past the time asked for, so the bound
    // leaves 0.07 s above the delay.
    EXPECT_LE(Now(), start + 0.57);
    EXPECT_FALSE(Overlay().gameObject().activeSelf());  // also while another stays
}

// When the hide routine empties the stack and ExecuteAfterHideAll is OpenTilePopup, the hook is
// asked for the selected tile's button and that button's modal opens. HideAll drops the queued
// action without asking.
TEST_F(ModalTest, TheLastHideReopensTheSelectedTileOnlyAfterATileAction) {
    GameObject& tile = At("Tile", uiRoot);
    auto* tileButton = tile.AddComponent<UIModalButton>();
    tileButton->view = views["TileDetails"];
    // Replaces the default delay of 0.6 s, so the tile's modal can be expected after a single
    // further frame.
    tileButton->delayModal = 0;
    std::vector<ViewMapMode> asked;
    // Records the mode of each request, so the final comparison proves both which mode was passed
    // on and that each hide asked just once.
    UIHooks::SetSelectedMapTileButton([&](ViewMapMode mode) {
        asked.push_back(mode);
        return tileButton;
    });

    for (ViewMapMode mode : {ViewMapMode::Normal2D, ViewMapMode::AugmentedReality}) {
        GameManager::ViewMapMode = mode;
        UIModal::Show(views["Rewards"], 0);
        Step();
        // Queued while Rewards is on the stack, so the Hide below is the one that finds it.
        GameManager::ExecuteAfterHideAll = GameManager::QueueAction::OpenTilePopup;
        UIModal::Hide(views["Rewards"], 0);
        Step();
        // The action is already cleared before the tile's modal appears, so it works once and
        // hiding that modal later does not open it again.
        EXPECT_EQ(GameManager::ExecuteAfterHideAll, GameManager::QueueAction::None);
        Step();  // the tile's modal shows at the end of the next frame
        EXPECT_EQ(Modals(), "TileDetails");
        // Empties the stack for the next pass. With TileDetails left on it, hiding Rewards would
        // not be the last hide and nothing would reopen.
        UIModal::HideAll();
    }
    EXPECT_EQ(asked,
              (std::vector<ViewMapMode>{ViewMapMode::Normal2D, ViewMapMode::AugmentedReality}));

    UIModal::Show(views["Rewards"], 0);
    Step();
    GameManager::ExecuteAfterHideAll = GameManager::QueueAction::OpenTilePopup;
    UIModal::HideAll();  // never reopens
    RunFor(0.5);
    EXPECT_EQ(Modals(), "");
    // Still the two requests from the loop: HideAll cleared the action and never called the hook.
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(GameManager::ExecuteAfterHideAll, GameManager::QueueAction::None);
}

// Takes one button through its three actions by changing mAction between presses. Each press also
// runs the callbacks in onClick, whatever the action is.
TEST_F(ModalTest, ModalButtonsShowHideAndRunTheirCallbacks) {
    auto& show = ButtonAt("ShowRewards", &panels["CityView"]->gameObject(), 0, 0, "btn");
    auto* button = show.gameObject().AddComponent<UIModalButton>();
    button->view = views["Rewards"];
    int callbacks = 0;
    button->onClick.Add([&] { ++callbacks; });
    GameObject& bare = At("Bare", uiRoot);
    // This one has neither a view nor a callback; the component alone is enough for
    // HasClickHandler.
    bare.AddComponent<UIModalButton>();
    EXPECT_TRUE(AutoClicker::HasClickHandler(bare));  // the test tapper finds modal buttons
    // A leftover tile action, set so that the check after the click can show that pressing a modal
    // button clears it.
    GameManager::ExecuteAfterHideAll = GameManager::QueueAction::OpenTilePopup;
    const double start = Now();
    ASSERT_EQ(engine::widgets::Click(*uiRoot, "Windows/CityView/ShowRewards"),
              ClickResult::Clicked);
    // No Step has run since the click: the callback and the clearing of the action happen within
    // the click, and only the modal waits for its delay.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(GameManager::ExecuteAfterHideAll, GameManager::QueueAction::None);
    while (!UIModal::HasDisplayedModals() && Now() < start + 2) Step();
    EXPECT_GE(Now(), start + 0.6);  // the default delay
    EXPECT_LE(Now(), start + 0.7);
    EXPECT_FALSE(Overlay().gameObject().activeSelf());  // without the dim overlay by default

    button->mAction = UIModalButton::ModalAction::Hide;
    button->delayModal = 0;
    button->OnClick();
    Step();
    EXPECT_EQ(Modals(), "");

    UIModal::Show(views["TileDetails"], 0);
    Step();
    // The two halves happen at different times. The existing modal is gone when OnClick returns,
    // and the new one is listed only at the end of the frame, so the stack is empty in between.
    button->mAction = UIModalButton::ModalAction::HideExistingAndShow;
    button->darkOverlay = true;
    button->OnClick();
    EXPECT_EQ(Modals(), "");
    Step();
    EXPECT_EQ(Modals(), "Rewards");
    EXPECT_TRUE(Overlay().gameObject().activeSelf());
    // One count for each press: the click by path and the two direct OnClick calls.
    EXPECT_EQ(callbacks, 3);

    ASSERT_EQ(engine::widgets::Click(*uiRoot, "Modals/Overlay"), ClickResult::Clicked);
    EXPECT_EQ(Modals(), "");  // a tap on the overlay closes them all
}

// SetValues restores labels, icon and button colour before it fills in the texts, while
// SetCustomValues leaves the customization alone. A Customize call therefore has to come after
// SetValues, but may come before SetCustomValues.
TEST_F(ModalTest, SetValuesPutsTheConfirmationBackToItsDefaults) {
    int oks = 0;
    confirmation->SetValues([&] { ++oks; }, nullptr, "Speed up?", "It takes 5 minutes");
    confirmation->CustomizeForSpeedUp();
    EXPECT_EQ(confirmation->okButtonLabel->text(), ScriptLocalization::SpeedUp());
    EXPECT_EQ(confirmation->cancelButtonLabel->text(), ScriptLocalization::Wait());
    EXPECT_TRUE(confirmation->okButtonIcon->gameObject().activeSelf());
    EXPECT_EQ(confirmation->okButtonIcon->spriteName(), "speedup_s");
    // Red is far from the default teal, so the later colour check proves that SetValues restores
    // the background too.
    confirmation->okButtonBackground->SetColor({1, 0, 0, 1});
    confirmation->okButton->Click();
    EXPECT_EQ(oks, 1);

    confirmation->SetValues(nullptr, nullptr, "Again", "");
    EXPECT_EQ(confirmation->okButtonLabel->text(), ScriptLocalization::Ok());
    EXPECT_EQ(confirmation->cancelButtonLabel->text(), ScriptLocalization::Cancel());
    EXPECT_FALSE(confirmation->okButtonIcon->gameObject().activeSelf());
    const engine::Color teal = confirmation->okButtonBackground->color();
    // Colour channels are floats from 0 to 1, so 70 of 255 is about 0.2745. Scaling back and
    // allowing 0.01 absorbs the rounding.
    EXPECT_NEAR(teal.r * 255, 70, 0.01);
    EXPECT_NEAR(teal.g * 255, 141, 0.01);
    EXPECT_NEAR(teal.b * 255, 144, 0.01);
    EXPECT_EQ(teal.a, 1);
    // The new OK action is null: the click must do nothing, and in particular must not run the one
    // from the first SetValues.
    confirmation->okButton->Click();
    EXPECT_EQ(oks, 1);  // the old action is gone

    confirmation->CustomizeForAskToBuyGold();
    confirmation->SetCustomValues(nullptr, nullptr, "Custom", "Kept");
    EXPECT_EQ(confirmation->okButtonLabel->text(), ScriptLocalization::GetItem());
    EXPECT_EQ(confirmation->okButtonIcon->spriteName(), "gold_s");
    EXPECT_EQ(confirmation->headerLabel->text(), "Custom");
    confirmation->CustomizeForNoCommander();
    EXPECT_EQ(confirmation->okButtonLabel->text(), ScriptLocalization::AddMyLord());
    EXPECT_EQ(confirmation->cancelButtonLabel->text(), ScriptLocalization::Continue());
}

// Disabling the dialog normally clears it. The final true given to SetValues lets the contents
// survive one disabling, so a dialog that closes itself can be shown again with the same texts and
// actions.
TEST_F(ModalTest, AConfirmationShownFromItselfKeepsItsSettingsThroughOneDisabling) {
    int oks = 0;
    // The cancel action closes the dialog it belongs to, and that closing is the first disabling.
    confirmation->SetValues([&] { ++oks; }, [this] { confirmation->CloseModal(); }, "Title",
                            "Statement", true);
    UIModal::Show(&confirmation->gameObject(), 0);
    Step();
    ASSERT_EQ(engine::widgets::Click(*uiRoot, "Modals/Confirmation/Cancel"), ClickResult::Clicked);
    Step();
    EXPECT_FALSE(confirmation->gameObject().activeSelf());
    EXPECT_EQ(confirmation->headerLabel->text(), "Title");  // kept through the first disabling

    // Shown again without another SetValues, so the title and the OK action are still those from
    // the start.
    UIModal::Show(&confirmation->gameObject(), 0);
    Step();
    confirmation->okButton->Click();
    EXPECT_EQ(oks, 1);
    UIModal::HideAll();  // the second disabling resets it
    EXPECT_EQ(confirmation->headerLabel->text(), "");
    EXPECT_EQ(confirmation->statementLabel->text(), "");
    // The reset removed the action along with the texts, so the count stays at 1.
    confirmation->okButton->Click();
    EXPECT_EQ(oks, 1);
}

// The message's top anchor depends on whether there is a description: -55 with one and -40
// without, a difference of 15 units.
TEST_F(ModalTest, TheInformationBoxPlacesItsMessageByTheDescriptionAndEmptiesWhenDisabled) {
    generalModal->SetValues("Title", "A description", "The message");
    EXPECT_EQ(generalModal->messageLabel->topAnchor.absolute, -55);
    EXPECT_EQ(generalModal->titleLabel->text(), "Title");
    generalModal->SetValues("Title", "", "The message");
    EXPECT_EQ(generalModal->messageLabel->topAnchor.absolute, -40);
    UIModal::Show(&generalModal->gameObject(), 0);
    Step();
    EXPECT_EQ(generalModal->messageLabel->text(), "The message");
    UIModal::HideAll();
    EXPECT_EQ(generalModal->titleLabel->text(), "");
    EXPECT_EQ(generalModal->messageLabel->text(), "");
}

namespace {

// A popup with the tap targets a case asks for.
struct PopupCase {
    std::string name;
    bool withCancel;
    // Copied to enableCoverCancel; when false, a tap on the cover gives no answer and the popup
    // stays.
    bool coverCancels;
    std::string tapped;  // "Submit", "Cancel" or "Cover"
    // Compared with all answers joined together, so answering twice would give "SUBMITSUBMIT" and
    // fail.
    std::string answer;  // "SUBMIT", "CANCEL" or "" for none
};

void PrintTo(const PopupCase& c, std::ostream* os) {
    *os << c.name;
}

class PopupTest : public ModalTest, public ::testing::WithParamInterface<PopupCase> {};

}  // namespace

// Taps one target twice, then follows the popup through its fade. An answered popup must be gone
// after about half a second, and an unanswered one must stay fully visible.
TEST_P(PopupTest, AnswersOnceFadesAndGoes) {
    const PopupCase& c = GetParam();
    GameObject& popup = At("Popup", uiRoot);
    popup.AddComponent<engine::widgets::Panel>()->SetDepth(50);
    auto* p = popup.AddComponent<UIPopUp>();
    // The test on name[1] picks the depth: only "Cover" has an 'o' as its second letter and gets
    // 0, while "Submit" and "Cancel" get 2. The cover spans 2000 by 2000 units and lies under both
    // buttons, so the higher depth lets them take their own taps. Another target with 'o' in that
    // place would also get depth 0.
    auto listener = [&](const char* name, float x, float y, int w, int h) {
        auto& widget =
            WidgetAt<engine::widgets::Sprite>(name, &popup, x, y, w, h, name[1] == 'o' ? 0 : 2);
        widget.gameObject().AddComponent<engine::widgets::BoxCollider>();
        return &engine::widgets::EventListener::Get(widget.gameObject());
    };
    p->coverButton = listener("Cover", 0, 0, 2000, 2000);
    p->submitButton = listener("Submit", 100, -100, 100, 40);
    if (c.withCancel) p->cancelButton = listener("Cancel", -100, -100, 100, 40);
    p->mainLabel = &WidgetAt<engine::widgets::Label>("Main", &popup, 0, 100, 300, 40, 2);
    p->mainText = "Leave the alliance?";
    p->enableCoverCancel = c.coverCancels;
    std::vector<UIPopupState> answers;
    p->SetClickDelegate([&](UIPopupState s) { answers.push_back(s); });
    // The popup copies mainText to its label during a frame, so the label is read only after this
    // Step.
    Step();
    EXPECT_EQ(p->mainLabel->text(), "Leave the alliance?");

    // The point for the cover, 300 units up, is well clear of the buttons, which are 40 units high
    // and centred at y -100.
    const engine::Vector3 at = c.tapped == "Cover"    ? engine::Vector3{0, 300, 0}
                               : c.tapped == "Submit" ? engine::Vector3{100, -100, 0}
                                                      : engine::Vector3{-100, -100, 0};
    engine::widgets::Events::Tap(at);
    engine::widgets::Events::Tap(at);  // a second tap during the fade changes nothing
    std::string answer;
    for (UIPopupState s : answers) answer += s == UIPopupState::SUBMIT ? "SUBMIT" : "CANCEL";
    EXPECT_EQ(answer, c.answer);
    // Turns false once the popup is destroyed, which makes it possible to ask about the object
    // afterwards.
    engine::Ref<GameObject> alive(popup);
    RunFor(0.4);
    // The popup outlives its answer: it is still there at 0.4 s and must be gone by about 0.55 s.
    // The label is read only if it stayed.
    EXPECT_TRUE(alive);
    RunFor(0.15);
    EXPECT_EQ(static_cast<bool>(alive), c.answer.empty());
    if (alive) EXPECT_FLOAT_EQ(p->mainLabel->alpha(), 1);
}

// Without a cancel button a tap on the cover counts as SUBMIT, not as CANCEL. With
// enableCoverCancel off the same tap does nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, PopupTest,
    ::testing::Values(PopupCase{"Submit", true, true, "Submit", "SUBMIT"},
                      PopupCase{"Cancel", true, true, "Cancel", "CANCEL"},
                      PopupCase{"CoverWithACancelButtonCancels", true, true, "Cover", "CANCEL"},
                      PopupCase{"CoverWithoutOneSubmits", false, true, "Cover", "SUBMIT"},
                      PopupCase{"CoverDisabledDoesNothing", true, false, "Cover", ""}),
    [](const auto& info) { return info.param.name; });
