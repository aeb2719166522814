// The top bar's power figure and the player's name label.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/UIPowerDisplay.h"
#include "core/User.h"
#include "core/UsernameLabelTA.h"
#include "core/support/ModelFixture.h"
#include "engine/widgets/Label.h"
#include "session/Response.h"

#include <gtest/gtest.h>

namespace zolt::test {
namespace {

using engine::widgets::Label;

std::shared_ptr<User> MakeUser(const std::string& json) {
    return std::make_shared<User>(ParseJson(json));
}

class PowerAndName : public ModelTest {
protected:
    ~PowerAndName() override {
        Response::UpdatePower.RemoveAll();
        GameManager::InitUser.RemoveAll();
    }
};

TEST_F(PowerAndName, PowerFollowsTheEventsWhileShown) {
    engine::GameObject& bar = MakeObject("Power");
    bar.SetActive(false);
    auto* display = bar.AddComponent<UIPowerDisplay>();
    display->powerAmountLabel = bar.AddChild("Label").AddComponent<Label>();
    display->powerAmountLabel->SetText("scene");

    // Shown before the login reply's record: the scene's text stays until an event.
    bar.SetActive(true);
    EXPECT_EQ(display->powerAmountLabel->text(), "scene");
    Response::UpdateAllPower();
    EXPECT_EQ(display->powerAmountLabel->text(), "scene");
    auto user = MakeUser(R"({"power": 1234567})");
    GameManager::InitUser.Raise(*user);
    EXPECT_EQ(display->powerAmountLabel->text(), "1,234,567");

    Game::Instance().User = user;
    user->SetPower(1000);
    Response::UpdateAllPower();
    EXPECT_EQ(display->powerAmountLabel->text(), "1,000");

    // Hidden it misses changes, and reads the power when shown again.
    bar.SetActive(false);
    EXPECT_FALSE(Response::UpdatePower.HasSubscribers());
    EXPECT_FALSE(GameManager::InitUser.HasSubscribers());
    user->SetPower(42);
    bar.SetActive(true);
    EXPECT_EQ(display->powerAmountLabel->text(), "42");
}

TEST_F(PowerAndName, TheNameLabelReadsTheRecordEveryTwoSeconds) {
    engine::GameObject& o = MakeObject("Name");
    auto* name = o.AddComponent<UsernameLabelTA>();
    name->username = o.AddComponent<Label>();
    name->username->SetText("scene");
    Step();
    EXPECT_EQ(name->username->text(), "scene");  // no record yet

    Game::Instance().User = MakeUser(R"({"name": "[b]Lancelot"})");
    RunFor(2.1);
    // The player's own text is shown as written, never as markup.
    EXPECT_EQ(name->username->text(), "[[]b]Lancelot");
    EXPECT_EQ(name->username->processedText(), "[b]Lancelot");

    // A record without a name keeps the text; a new name shows within two seconds.
    Game::Instance().User = MakeUser(R"({"power": 3})");
    RunFor(2.1);
    EXPECT_EQ(name->username->text(), "[[]b]Lancelot");
    Game::Instance().User = MakeUser(R"({"name": "Gawain"})");
    RunFor(2.1);
    EXPECT_EQ(name->username->text(), "Gawain");
}

}  // namespace
}  // namespace zolt::test
