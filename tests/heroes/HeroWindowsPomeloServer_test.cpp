// The hero windows opened the player's way against the real test server, from the hero window
// that the portrait opens and through the slot, row and piece buttons that give them their
// titles: each shows no visible label without text and no visible button without a caption or
// a picture.
#include "city/Research.h"
#include "core/support/GameServerFixture.h"
#include "data/ResearchRequirements.h"
#include "engine/widgets/Button.h"
#include "support/BlankWidgets.h"
#include "ui/UIComponents.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

namespace w = engine::widgets;

// The first shown, enabled button named `name` under `o`, depth first.
w::Button* ShownButton(engine::GameObject& o, std::string_view name) {
    if (!o.activeInHierarchy()) return nullptr;
    if (auto* button = o.GetComponent<w::Button>();
        button && button->enabled() && button->isEnabled() && o.name() == name)
        return button;
    for (std::size_t i = 0; i < o.childCount(); ++i)
        if (w::Button* found = ShownButton(*o.GetChild(i), name)) return found;
    return nullptr;
}

class HeroWindowsPomeloServer : public GameServerTest {
protected:
    void TearDown() override {
        ResearchRequirements::SetResearchLevel(&Research::LevelOf);
        GameServerTest::TearDown();
    }
};

TEST_F(HeroWindowsPomeloServer, EachWindowOpenedFromItsButtonShowsItsTextsAndCaptions) {
    Connect();
    ASSERT_FALSE(HasFatalFailure());
    PushResources();
    ASSERT_FALSE(HasFatalFailure());
    // Three hero presets, the second accessory slot and the first supplies slot researched.
    ResearchRequirements::SetResearchLevel([](std::int32_t research) -> std::uint8_t {
        return research == 40 ? 3 : research == 39 || research == 47 ? 1 : 0;
    });
    engine::GameObject* portrait = hub->uiComponents->mainUi->FindDescendant("Hero Portrait");
    ASSERT_NE(portrait, nullptr);
    engine::GameObject& windows = hub->uiWindows->windowHolder->gameObject();

    struct Case {
        const char* window;
        std::vector<const char*> taps;  // each in the window on top, after the portrait's
    };
    const Case cases[] = {
        {"HeroEquipment", {"hi_helmet"}},
        {"UpgradeEquipmentOverlay", {"hi_helmet", "Upgrade"}},
        {"HeroPresets", {"Presets Button"}},
        {"HeroCategorySupplies", {"Supply 1"}},
        {"HeroSupplies", {"Supply 1", "Details"}},
        {"UpgradeSuppliesOverlay", {"Supply 1", "Details", "Upgrade"}},
        {"EquipSuppliesConfirmation", {"Supply 1", "Details", "Equip"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        UIWindow::CloseAll();
        app->Step();
        portrait->GetComponent<w::Button>()->Click();
        app->Step();
        for (const char* name : c.taps) {
            w::Button* button = nullptr;
            ASSERT_TRUE(Step([&] {
                w::Panel* top = UIWindow::current();
                return top && (button = ShownButton(top->gameObject(), name)) != nullptr;
            })) << name;
            button->Click();
            app->Step();
        }
        engine::GameObject* window = windows.Find(c.window);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(Step([&] { return window->activeInHierarchy(); }));
        EXPECT_EQ(BlankPlacesOnceFilled(app->app(), *window), "") << c.window;
    }
    UIWindow::CloseAll();
    app->Step();
}

}  // namespace
}  // namespace zolt::test
