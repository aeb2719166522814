// A small window driven like a player would: taps by object path, typing, dragging, and its dump
// compared with a stored text.
#include "support/WidgetFixture.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

using namespace zolt::engine;
using namespace zolt::engine::widgets;

namespace {

// Binary mode keeps line ends as they are stored. A file that cannot be opened gives an empty
// string, so it shows up as a failed comparison and not as an error here.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Builds the same window for each test. The pointers only refer to objects made through the
// fixture's helpers and are not deleted here.
class WindowTest : public zolt::test::WidgetTest {
protected:
    GameObject* window = nullptr;
    Button* ok = nullptr;
    Button* cancel = nullptr;
    Input* name = nullptr;
    Slider* volume = nullptr;
    Toggle* music = nullptr;
    Toggle* sound = nullptr;
    int okClicks = 0;
    int cancelClicks = 0;
    // What Button::current() returned during each click on Ok.
    std::vector<Button*> currentDuringClick;

    void SetUp() override {
        window = &At("Window", nullptr);
        window->AddComponent<Panel>()->SetDepth(1);
        WidgetAt<Sprite>("Background", window, 0, 0, 400, 300).SetSpriteName("window_bg");
        auto& title = WidgetAt<Label>("Title", window, 0, 120, 300, 30, 1);
        title.SetText("Hello [ff0000]you[-]");

        auto& nameField = WidgetAt<Sprite>("Name", window, 0, 60, 200, 30, 1);
        nameField.SetSpriteName("input_bg");
        nameField.gameObject().AddComponent<BoxCollider>();
        name = nameField.gameObject().AddComponent<Input>();
        auto& nameLabel = WidgetAt<Label>("Label", &nameField.gameObject(), 0, 0, 190, 24, 2);
        // Set before SetLabel, which takes this text over as the placeholder.
        nameLabel.SetText("Your name");
        name->SetLabel(&nameLabel);
        name->SetCharacterLimit(12);

        auto& bar = WidgetAt<Sprite>("Volume", window, 0, 10, 200, 20, 1);
        bar.SetSpriteName("slider_bg");
        // The collider is the area a tap or drag can hit; the slider shares its object with the
        // sprite that draws the bar.
        bar.gameObject().AddComponent<BoxCollider>();
        volume = bar.gameObject().AddComponent<Slider>();
        // Five steps from 0 to 1 are 0, 0.25, 0.5, 0.75 and 1, so the starting 0.5 is one of them.
        volume->SetNumberOfSteps(5);
        volume->Set(0.5f, false);

        auto& toggles = At("Toggles", window, 0, -40);
        // The label is a C string, so the choice below compares it through std::string; == on two
        // pointers would compare addresses. The conditional yields the member itself, which is
        // then assigned.
        for (auto [label, x] : {std::pair{"Music", -60.0f}, std::pair{"Sound", 60.0f}}) {
            auto& box = WidgetAt<Sprite>(label, &toggles, x, 0, 40, 40, 1);
            box.SetSpriteName("checkbox");
            box.gameObject().AddComponent<BoxCollider>();
            (label == std::string("Music") ? music : sound) =
                box.gameObject().AddComponent<Toggle>();
        }
        // One group for both makes them exclusive. Music starts as the one that is on.
        music->SetGroup(3);
        sound->SetGroup(3);
        music->Set(true, false);

        auto& buttons = At("Buttons", window, 0, -100);
        ok = &ButtonAt("Ok", &buttons, -80, 0, "btn_green", &okClicks);
        // A second callback next to the counter that ButtonAt was given, so a click has to run
        // both.
        ok->onClick.Add([this] { currentDuringClick.push_back(Button::current()); });
        cancel = &ButtonAt("Cancel", &buttons, 80, 0, "btn_grey", &cancelClicks);
        cancel->SetDisabledSprite("btn_grey_off");
        cancel->SetIsEnabled(false);
        // One frame, so that every test starts with a window that is already set up.
        Step();
    }
};

TEST_F(WindowTest, AClickOnAnEnabledButtonRunsItsCallbacksOnceWithTheButtonAsCurrent) {
    EXPECT_EQ(Click(*window, "Buttons/Ok"), ClickResult::Clicked);
    EXPECT_EQ(okClicks, 1);
    ASSERT_EQ(currentDuringClick.size(), 1u);
    EXPECT_EQ(currentDuringClick[0], ok);
    // current() is only set while callbacks run and is null again afterwards.
    EXPECT_EQ(Button::current(), nullptr);
    // The root's own name may lead the path.
    EXPECT_EQ(Click(*window, "Window/Buttons/Ok"), ClickResult::Clicked);
    EXPECT_EQ(okClicks, 2);
}

TEST_F(WindowTest, ADisabledButtonDoesNothingAndShowsItsDisabledSprite) {
    // Missed, not Blocked: no other object took the tap, the button just did not react.
    EXPECT_EQ(Click(*window, "Buttons/Cancel"), ClickResult::Missed);
    EXPECT_EQ(cancelClicks, 0);
    EXPECT_EQ(cancel->gameObject().GetComponent<Sprite>()->spriteName(), "btn_grey_off");
    // Code that clicks on the player's behalf is refused as well.
    cancel->Click();
    EXPECT_EQ(cancelClicks, 0);

    cancel->SetIsEnabled(true);
    // Enabling restores the sprite the button had before, though nothing here sets it again.
    EXPECT_EQ(cancel->gameObject().GetComponent<Sprite>()->spriteName(), "btn_grey");
    EXPECT_EQ(Click(*window, "Buttons/Cancel"), ClickResult::Clicked);
    EXPECT_EQ(cancelClicks, 1);
}

TEST_F(WindowTest, ACoveringColliderTakesTheTapUntilItIsHidden) {
    // A full-screen blocker in a panel above the window, fully transparent: it still blocks.
    GameObject& blocker = At("Blocker", nullptr);
    // Depth 5 lies above the window's 1, so the cover gets the tap first.
    blocker.AddComponent<Panel>()->SetDepth(5);
    auto& cover = WidgetAt("Cover", &blocker, 0, 0, 2000, 2000);
    cover.SetAlpha(0);
    cover.gameObject().AddComponent<BoxCollider>();
    int coverTaps = 0;
    EventListener::Get(cover.gameObject()).onClick.Add([&](GameObject&) { ++coverTaps; });

    // Blocked still means that a tap was played: the cover in front received it, as its count
    // shows.
    EXPECT_EQ(Click(*window, "Buttons/Ok"), ClickResult::Blocked);
    EXPECT_EQ(okClicks, 0);
    EXPECT_EQ(coverTaps, 1);

    blocker.SetActive(false);
    EXPECT_EQ(Click(*window, "Buttons/Ok"), ClickResult::Clicked);
    EXPECT_EQ(okClicks, 1);
}

TEST_F(WindowTest, ClickReportsPathsThatCannotBeTapped) {
    // Has to exist before the first click, whose message it is to catch.
    LogCapture log;
    EXPECT_EQ(Click(*window, "Buttons/Missing"), ClickResult::NotFound);
    EXPECT_TRUE(log.Contains("Buttons/Missing"));
    window->Find("Buttons")->SetActive(false);
    // Ok itself is still active; its hidden parent is enough to make it Inactive.
    EXPECT_EQ(Click(*window, "Buttons/Ok"), ClickResult::Inactive);
    // Toggles only groups the two boxes and has no collider of its own, so there is nothing to
    // tap.
    EXPECT_EQ(Click(*window, "Toggles"), ClickResult::NoArea);
    EXPECT_EQ(okClicks, 0);
}

TEST_F(WindowTest, TypingGoesToTheInputATapSelected) {
    EXPECT_EQ(window->Find("Name/Label")->GetComponent<Label>()->text(), "Your name");
    Events::Type("ignored");  // nothing is selected yet
    EXPECT_EQ(name->value(), "");

    EXPECT_EQ(Click(*window, "Name"), ClickResult::Clicked);
    EXPECT_TRUE(name->isSelected());
    Events::Type("[ff0000]Ann Lee-Smith");
    // The tag typed by the player counts like other text: its 8 characters and the 4 of "Ann "
    // fill the limit.
    EXPECT_EQ(name->value(), "[ff0000]Ann ");  // 12 characters at most
    // The field's label reads markup, so it gets the escaped text and prints it as typed.
    EXPECT_EQ(window->Find("Name/Label")->GetComponent<Label>()->processedText(), "[ff0000]Ann ");

    // Tapping elsewhere takes the selection away.
    Click(*window, "Buttons/Ok");
    EXPECT_FALSE(name->isSelected());
}

TEST_F(WindowTest, TogglesOfAGroupAreExclusive) {
    int changes = 0;
    std::vector<Toggle*> current;
    // Both toggles report into the same list, which records the order of the changes as well as
    // their number.
    for (Toggle* t : {music, sound})
        t->onChange.Add([&] {
            ++changes;
            current.push_back(Toggle::current());
        });
    EXPECT_EQ(Click(*window, "Toggles/Sound"), ClickResult::Clicked);
    EXPECT_TRUE(sound->value());
    EXPECT_FALSE(music->value());
    EXPECT_EQ(changes, 2);
    // The option that goes off reports first, then the one that was tapped.
    EXPECT_EQ(current, (std::vector<Toggle*>{music, sound}));
    // The option that is on cannot be clicked off.
    Click(*window, "Toggles/Sound");
    EXPECT_TRUE(sound->value());
    EXPECT_EQ(changes, 2);
}

TEST_F(WindowTest, DraggingTheSliderSetsItsValueInSteps) {
    int changes = 0, finished = 0;
    volume->onChange.Add([&] {
        ++changes;
        EXPECT_EQ(Slider::current(), volume);
    });
    volume->onDragFinished.Add([&] { ++finished; });
    // The bar spans x -100 to 100 at y 10 of the window.
    Events::Drag({-90, 10, 0}, {35, 10, 0});
    // The drag ends at x 35, which is (35 + 100) / 200 = 0.675 of the bar.
    EXPECT_FLOAT_EQ(volume->value(), 0.75f);  // 0.675 to the nearest of 0, 0.25, ..., 1
    // The drag starts at x -90, or 0.05, whose nearest step is 0, and ends at 0.75. From 0.5 that
    // makes two changes at least; points in between may add more.
    EXPECT_GE(changes, 2);
    EXPECT_EQ(finished, 1);
}

TEST_F(WindowTest, DumpMatchesTheStoredText) {
    // These three actions and SetUp decide what the dump contains, so a change to either has to go
    // along with a change to the stored text.
    Click(*window, "Name");
    Events::Type("Ann");
    Click(*window, "Toggles/Sound");
    const std::string expected =
        ReadFile(std::string(ZOLT_TEST_DATA_DIR) + "/widgets/data/window.txt");
    const std::string actual = Dump(*window);
    // Prints the whole actual dump on failure, ready to be compared with the stored file.
    EXPECT_EQ(actual, expected) << "actual dump:\n" << actual;
}

TEST_F(WindowTest, DumpCanLeaveInactiveObjectsOutAndShowGeometry) {
    // Hides the group only; its two boxes have to disappear from the dump with it.
    window->Find("Toggles")->SetActive(false);
    DumpOptions options;
    options.includeInactive = false;
    options.geometry = true;
    const std::string text = Dump(*window, options);
    EXPECT_EQ(text.find("Toggles"), std::string::npos);
    // The position is relative to the parent: Ok is at (-80, 0) within Buttons, which itself sits
    // at y -100 in the window.
    EXPECT_NE(text.find("Ok [sprite \"btn_green\"] [collider] [button] @(-80,0) 120x40"),
              std::string::npos)
        << text;
}

}  // namespace
