// The push-notification settings against the real Pomelo test server: the window opened from the
// options window and closed sends the items the player changed, every time it hides.
#include "core/support/GameServerFixture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Events.h"
#include "engine/widgets/Toggle.h"
#include "services/PushSettingsItem.h"
#include "services/UIMoreMenu.h"
#include "services/UIOptions.h"
#include "services/UIPushSettingsItem.h"
#include "services/UIPushSettingsView.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace zolt::test {
namespace {

using engine::GameObject;
namespace w = engine::widgets;

class PushSettingsPomeloServer : public GameServerTest {
protected:
    static constexpr const char* kRoute = "city.cityHandler.changePushNotificationSettings";

    UIPushSettingsView* Open() {
        UIOptions& options = *hub->uiScripts->uiOptions;
        hub->uiScripts->uiMoreMenu->OpenWindow(&options.gameObject());
        app->Step(2);
        EXPECT_EQ(w::Click(options.gameObject(), "Push Settings"), w::ClickResult::Clicked);
        app->Step(2);
        return engine::Component::FindObjectOfType<UIPushSettingsView>();
    }
    // Hidden by going back; the body of the request that follows, as the server got it.
    std::string Close() {
        const int before = LastRequest(kRoute).second;
        UIWindow::GoBack();
        // Each question to the server steps frames until its answer; the client's request, sent
        // once the window has hidden, is in by then or by a later question.
        for (int asked = 0; asked < 50; ++asked)
            if (const auto last = LastRequest(kRoute); last.second > before) return last.first;
        ADD_FAILURE() << "no " << kRoute;
        return {};
    }
    static UIPushSettingsItem* Row(const UIPushSettingsView& view, std::uint32_t id) {
        for (const auto& section : view.sections)
            if (section)
                for (auto* row : section->GetComponentsInChildren<UIPushSettingsItem>())
                    if (row->PushSettingItem && row->PushSettingItem->ItemId == id) return row;
        return nullptr;
    }
};

TEST_F(PushSettingsPomeloServer, EveryHidingSendsTheItemsChangedSinceTheLogin) {
    Connect();
    UIPushSettingsView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Close(), R"({"pushNotificationSettings":{}})");

    // Item 5 of the second section switched off by a tap on its row's off toggle.
    view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(w::Click(*view->sections.at(1)), w::ClickResult::Clicked);
    ASSERT_TRUE(Step([&] { return Row(*view, 5) != nullptr; }));
    ASSERT_EQ(w::Click(Row(*view, 5)->offToggle->gameObject()), w::ClickResult::Clicked);
    EXPECT_EQ(Close(), R"({"pushNotificationSettings":{"5":"off"}})");
    // Opened and closed again without a change: the same item again.
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Close(), R"({"pushNotificationSettings":{"5":"off"}})");

    // Item 4 (off in the login data) to text and sound reads "on" (the server writes the members
    // back in its own order: ids as numbers, ascending).
    view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(w::Click(*view->sections.at(2)), w::ClickResult::Clicked);
    ASSERT_TRUE(Step([&] { return Row(*view, 4) != nullptr; }));
    ASSERT_EQ(w::Click(Row(*view, 4)->textAndSoundToggle->gameObject()), w::ClickResult::Clicked);
    EXPECT_EQ(Close(), R"({"pushNotificationSettings":{"4":"on","5":"off"}})");
}

}  // namespace
}  // namespace zolt::test
