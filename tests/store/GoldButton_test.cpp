// The main screen's two ways into the store without a server: the gold button (the compact gold,
// the tap, the wiggle for timed offers but the lone pack 4, the flashing coin for news) and the
// event pack button (shown while packs carry an event icon, one minute each with its icon and
// countdown, a finished pack dropped after its "00:00:00" second, a tap on the pack's tab).
#include "core/HubHooks.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "store/UIEventPackButton.h"
#include "store/UIGoldButton.h"
#include "store/UIStoreProducts.h"
#include "store/support/StoreFixture.h"
#include "ui/MainScene.h"
#include "ui/UIComponents.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

class StoreButtons : public StoreTest {
protected:
    StoreButtons() {
        bar().SetActive(true);
        Step();
    }
    engine::GameObject& bar() { return *MainScene::TopBar(); }
    UIGoldButton& Gold() { return *bar().Find("Gold")->GetComponent<UIGoldButton>(); }
    UIEventPackButton& EventButton() { return *hub->uiScripts->eventPackButton; }
    std::string Label() { return Gold().m_GoldAmountLabel->text(); }
    // The packs as the catalogue's push, its rebuild announced.
    void Catalogue(const std::vector<std::string>& records) {
        PushPacks(records);
        Step(3);
    }
    static std::string At(int secondsFromNow) {
        return Utils::FormatDateValue(Utils::ServerNow() + std::chrono::seconds(secondsFromNow));
    }
};

TEST_F(StoreButtons, TheGoldButtonShowsTheCompactGoldAndOpensTheStore) {
    Push("onRefreshGold", R"({"gold": {"amount": 123456}})");
    Step(2);
    EXPECT_EQ(Label(), Utils::FormatNumberKilo(123456));
    EXPECT_NE(Label(), Utils::FormatNumber(123456));
    // The only gold display of the top bar.
    EXPECT_NE(MainScene::TopBarText().find("Gold " + Label()), std::string::npos);
    bar().Find("Gold")->GetComponent<engine::widgets::Button>()->Click();
    Step(2);
    EXPECT_TRUE(hub->uiWindows->store->gameObject().activeSelf());
    EXPECT_EQ(log.Count("city.trackingHandler.store"), 1u);
}

TEST_F(StoreButtons, TimedOffersWiggleAndNewsFlashesTheCoin) {
    struct Case {
        std::vector<std::string> packs;
        bool wiggle, special;
    };
    const Case cases[] = {
        {{Record(4, R"("timeLeft": 600)"), Record(9)}, false, false},
        {{Record(4, R"("timeLeft": 600)"), Record(5, R"("timeLeft": 600)")}, true, false},
        {{Record(5, R"("timeLeft": 600)")}, true, false},
        {{Record(6, R"("notify": "1")")}, false, true},
        {{Record(6, R"("notify": "0")")}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.packs.front());
        Catalogue(c.packs);
        EXPECT_EQ(Gold().playButtonWiggleAnimation, c.wiggle);
        EXPECT_EQ(Gold().playSpecialPackAnimation, c.special);
    }
    // Once the last pass has ended, the coins swap every 0.2 s, twelve times, which leaves them
    // as they were.
    RunFor(5);
    Catalogue({Record(6, R"("notify": "1")")});
    RunFor(0.1);
    EXPECT_FALSE(Gold().goldCoinNormal->activeSelf());
    EXPECT_TRUE(Gold().goldCoinSpecial->activeSelf());
    RunFor(0.2);
    EXPECT_TRUE(Gold().goldCoinNormal->activeSelf());
    RunFor(2.2);
    EXPECT_TRUE(Gold().goldCoinNormal->activeSelf());
    EXPECT_FALSE(Gold().goldCoinSpecial->activeSelf());
    // The wiggle scales the button up and back.
    Catalogue({Record(9)});
    RunFor(5);
    Catalogue({Record(5, R"("timeLeft": 600)")});
    RunFor(0.3);
    EXPECT_GT(Gold().gameObject().transform().localScale().x, 1.05f);
}

TEST_F(StoreButtons, TheEventPackButtonCyclesThroughItsPacks) {
    EXPECT_FALSE(EventButton().gameObject().activeSelf());
    Catalogue({Record(1), Record(2, R"("icon": 3, "tab": "Daily", "endAt": ")" + At(3600) + R"(")"),
               Record(3, R"("icon": 1, "endAt": ")" + At(-5) + R"(")"),
               Record(4, R"("icon": 9, "endAt": ")" + At(7200) + R"(")")});
    ASSERT_TRUE(EventButton().gameObject().activeSelf());
    const auto& names = EventButton().IconName;
    EXPECT_EQ(EventButton().Icon->spriteName(), names[2]);
    EXPECT_EQ(EventButton().Timer->text(), "01:00:00");
    EXPECT_EQ(EventButton()._packId, 2);
    RunFor(60);
    // The finished pack: one second of "00:00:00".
    EXPECT_EQ(EventButton()._packId, 3);
    EXPECT_EQ(EventButton().Icon->spriteName(), names[0]);
    EXPECT_EQ(EventButton().Timer->text(), "00:00:00");
    RunFor(1);
    // An icon type outside the list: no icon, logged once.
    EXPECT_EQ(EventButton()._packId, 4);
    EXPECT_EQ(EventButton().Icon->spriteName(), "");
    RunFor(60);
    EXPECT_EQ(EventButton()._packId, 2);
    RunFor(60);
    EXPECT_EQ(EventButton()._packId, 4);  // the finished pack left with the first pass
    EXPECT_EQ(log.Count("event pack button: no icon for icon type 9"), 1u);

    // The tap: the store on the pack's tab.
    RunFor(60);
    ASSERT_EQ(EventButton()._packId, 2);
    EventButton().Button->Click();
    Step(2);
    EXPECT_TRUE(hub->uiWindows->store->gameObject().activeSelf());
    EXPECT_EQ(store.products->SelectedViewType, UIStoreProducts::ViewType::Daily);
    EXPECT_EQ(log.Count("city.trackingHandler.store"), 1u);

    // The login's check, with no pack left: hidden.
    Game::Instance().InAppPurchaseStoreItems.clear();
    HubHooks::AfterLoginSlot(HubHooks::AfterLoginButton::PromotionalPack)();
    EXPECT_FALSE(EventButton().gameObject().activeSelf());
}

}  // namespace
}  // namespace zolt::test
