/*
 * Runs two small components in a widget scene, stepping frames by hand: one cycles the language of
 * a localization package, the other pushes a slider to its end. Both act in the frames after they
 * are added, so each test adds the component, steps, and then reads the package, the slider or the
 * log.
 */
#include "data/TestLocalization.h"
#include "data/testSlider.h"

#include "engine/LocalizationManager.h"
#include "engine/Log.h"
#include "widgets/support/WidgetFixture.h"

#include <gtest/gtest.h>

using zolt::TestLocalization;
using zolt::engine::LocalizationManager;
using zolt::engine::LogCapture;
using namespace zolt::engine::widgets;

namespace {

class TestComponentsTest : public zolt::test::WidgetTest {};

TEST_F(TestComponentsTest, TestLocalizationLogsAndSwitchesEveryThreeSeconds) {
    app.SetFrameDelta(0.5);
    LocalizationManager package("");
    ASSERT_TRUE(package.AddTerms(
        "Term\tEnglish [en]\tRomanian [ro]\tGerman [de]\nHi\tHi\tSalut\tHallo\n", "test"));
    package.SetCurrentLanguage("German");
    LogCapture log;
    MakeObject("Localization").AddComponent<TestLocalization>(package);

    RunFor(3.0);  // it starts in the first frame, at t = 0.5
    EXPECT_EQ(log.Count("Language: "), 0u);
    Step();  // t = 3.5
    EXPECT_TRUE(log.Contains("Language: German"));
    // The log line names the language being left: German at 3.5, English at 6.5, Romanian at 9.5.
    EXPECT_EQ(package.CurrentLanguage(), "English");
    RunFor(3.0);
    EXPECT_TRUE(log.Contains("Language: English"));
    EXPECT_EQ(package.CurrentLanguage(), "Romanian");
    RunFor(3.0);
    EXPECT_TRUE(log.Contains("Language: Romanian"));
    // From Romanian it goes back to English; German, the third column, is not part of the cycle.
    EXPECT_EQ(package.CurrentLanguage(), "English");
    EXPECT_EQ(log.Count("Language: "), 3u);
}

TEST_F(TestComponentsTest, TestSliderMovesItsSliderToTheEnd) {
    auto& slider = *MakeObject("Volume").AddComponent<Slider>();
    slider.SetValue(0.25f);
    int changes = 0;
    slider.onChange.Add([&changes] { ++changes; });
    slider.gameObject().AddComponent<zolt::testBug::testSlider>();
    Step();
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
    // The listener was added after the value was set to 0.25, so the one change is the jump to 1.
    EXPECT_EQ(changes, 1);

    // Pointed at another object's slider; and, with none, a warning and nothing else.
    auto& other = *MakeObject("Other").AddComponent<Slider>();
    auto* pointed = MakeObject("Driver").AddComponent<zolt::testBug::testSlider>();
    // This comes after AddComponent but before the step in which the component uses its slider.
    pointed->slider = &other;
    LogCapture log;
    MakeObject("Lonely").AddComponent<zolt::testBug::testSlider>();
    Step();
    EXPECT_FLOAT_EQ(other.value(), 1.0f);
    EXPECT_EQ(log.Count("testSlider: no slider on 'Lonely'"), 1u);
}

}  // namespace
