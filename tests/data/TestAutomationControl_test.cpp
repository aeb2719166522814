/*
 * Wakes TestAutomationControl components against made-up command lines and reads the static
 * IsTestVersion flag they leave behind. The command line and the flag belong to the class, not to
 * one component, so the tests share them and the fixture puts them back. A test sets the arguments
 * first and then lets a component wake, because the flag changes at the wake and not when the
 * arguments are set.
 */
#include "data/TestAutomationControl.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using zolt::TestAutomationControl;

namespace {

class TestAutomationControlTest : public zolt::test::EngineTest {
protected:
    // The flag outlives a test, and a true left over would fail the checks that expect false
    // before a wake.
    TestAutomationControlTest() { TestAutomationControl::IsTestVersion = false; }
    ~TestAutomationControlTest() override {
        TestAutomationControl::ClearCommandLine();
        TestAutomationControl::IsTestVersion = false;
    }

    bool WakeWith(std::vector<std::string> args) {
        TestAutomationControl::SetCommandLine(std::move(args));
        MakeObject("TestAutomation").AddComponent<TestAutomationControl>();
        return TestAutomationControl::IsTestVersion;
    }
};

TEST_F(TestAutomationControlTest, OnlyAnArgumentExactlyEqualToTheMarkerSetsTheFlag) {
    struct Case {
        std::vector<std::string> args;
        bool on;
    };
    const std::vector<Case> cases = {
        {{"zolt-client"}, false},
        {{"zolt-client", "TEST_VERSION_2"}, false},
        {{"zolt-client", "--TEST_VERSION"}, false},
        {{"zolt-client", "NOT_TEST_VERSION"}, false},
        {{"zolt-client", "test_version"}, false},
        {{"zolt-client", "TEST_VERSION "}, false},
        {{"zolt-client", "TEST_VERSION=1"}, false},
        {{}, false},
        {{"zolt-client", "TEST_VERSION"}, true},
        {{"zolt-client", "--test-client", "TEST_VERSION", "x"}, true},
    };
    for (const Case& c : cases) {
        // Without this reset the last case would pass on the true left by the case before it, even
        // if its own wake wrote nothing.
        TestAutomationControl::IsTestVersion = false;
        EXPECT_EQ(WakeWith(c.args), c.on) << ::testing::PrintToString(c.args);
    }
}

TEST_F(TestAutomationControlTest, FalseUntilAComponentWakesAndEachWakeSetsItAgain) {
    TestAutomationControl::SetCommandLine({"zolt-client", "TEST_VERSION"});
    EXPECT_FALSE(TestAutomationControl::IsTestVersion);
    // A component added under an inactive object wakes only when the object becomes active.
    auto& holder = MakeObject("Holder");
    holder.SetActive(false);
    holder.AddChild("TestAutomation").AddComponent<TestAutomationControl>();
    EXPECT_FALSE(TestAutomationControl::IsTestVersion);
    holder.SetActive(true);
    EXPECT_TRUE(TestAutomationControl::IsTestVersion);

    // The flag is still true at this point, so a false result shows that a wake also lowers it.
    EXPECT_FALSE(WakeWith({"zolt-client"}));
}

TEST_F(TestAutomationControlTest, ReadsTheProcessCommandLineWhenNoneIsSet) {
    TestAutomationControl::ClearCommandLine();
    const std::vector<std::string> own = TestAutomationControl::CommandLine();
    ASSERT_FALSE(own.empty());
    // The first argument is the program itself, so the test binary must keep data_tests in its
    // name or path.
    EXPECT_NE(own.front().find("data_tests"), std::string::npos) << own.front();
    MakeObject("TestAutomation").AddComponent<TestAutomationControl>();
    EXPECT_FALSE(TestAutomationControl::IsTestVersion);

    const char* argv[] = {"zolt-client", "TEST_VERSION", nullptr};
    // The count of 2 leaves out the closing null, and exactly two strings come back.
    TestAutomationControl::SetCommandLine(2, argv);
    EXPECT_EQ(TestAutomationControl::CommandLine(),
              (std::vector<std::string>{"zolt-client", "TEST_VERSION"}));
}

}  // namespace
