// The hero's skill tree against the real Pomelo test server (tests/server): points placed in the
// detail view go out when it closes and end in the server's levels after its hero push; a send the
// server refuses puts the levels and points back, unless a hero push came between, whose record
// stands; the reset with the owned skill-reset item ends in the server's empty tree.
#include "core/support/GameServerFixture.h"
#include "engine/widgets/Button.h"
#include "heroes/Hero.h"
#include "heroes/HeroHandler.h"
#include "heroes/SkillPointsToBeSent.h"
#include "heroes/UIHeroSkillDetailView.h"
#include "heroes/UIHeroSkillItem.h"
#include "heroes/UIHeroSkillTree.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

class HeroSkillTreePomeloServer : public GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        if (HasFatalFailure()) return;
        HubHooks::ShowGeneralModal = [this](const std::string& title, const std::string&,
                                            const std::string& description, bool) {
            dialogs.push_back(title + " / " + description);
        };
        Connect();
        if (HasFatalFailure()) return;
        UIWindow::Show(UIHooks::Hub()->uiWindows->uiHeroSkillTree.get(), true);
        ASSERT_TRUE(Step([] { return Tree().gameObject().activeInHierarchy(); }));
    }
    void TearDown() override {
        SkillPointsToBeSent::Clear();
        GameServerTest::TearDown();
    }

    static UIHeroSkillTree& Tree() { return *UIHooks::Hub()->uiScripts->uiHeroSkillTree; }
    static UIHeroSkillDetailView& View() { return *Tree().skillDetailedView; }
    static Hero& TheHero() { return *Game::Instance().HeroHandler->Hero; }
    void Open(int skill) {
        engine::GameObject& tiles = *Tree().container;
        for (std::size_t i = 0; i < tiles.childCount(); ++i)
            if (auto* tile = tiles.GetChild(i)->GetComponent<UIHeroSkillItem>();
                tile && static_cast<int>(tile->skillType) == skill) {
                tile->gameObject().GetComponent<engine::widgets::Button>()->Click();
                return;
            }
        ADD_FAILURE() << "no tile for skill " << skill;
    }
    // Until the server's hero push has installed a new record.
    bool HeroPushed(const Hero* before) {
        return Step([before] { return Game::Instance().HeroHandler->Hero.get() != before; });
    }

    std::vector<std::string> dialogs;
};

TEST_F(HeroSkillTreePomeloServer, PlacedPointsEndInTheServersLevelsAndARefusalPutsThemBack) {
    // The login's hero: level 32, 3 points to place, skill 6 not learnt.
    ASSERT_EQ(TheHero().AvailableSkillPoints, 3);
    ASSERT_EQ(TheHero().GetSkillCurrentLevel(6), 0);
    Open(6);
    View().AddPoint();
    View().AddPoint();
    const Hero* before = &TheHero();
    View().Hide();
    ASSERT_TRUE(HeroPushed(before));
    EXPECT_EQ(LastBody("city.cityHandler.useHeroSkillPoints"), R"({"skills":{"6":"2"}})");
    EXPECT_EQ(TheHero().SkillsServerLevel.at(6), 2);
    EXPECT_EQ(TheHero().GetSkillCurrentLevel(6), 2);
    EXPECT_EQ(TheHero().AvailableSkillPoints, 1);
    EXPECT_TRUE(dialogs.empty());

    // The client counts more points than the server holds: the server refuses the send.
    TheHero().SetAvailableSkillPoints(5);
    Tree().UpdateView();
    Open(6);
    View().maxPointsButton->Click();
    EXPECT_EQ(TheHero().GetSkillCurrentLevel(6), 7);
    View().Hide();
    ASSERT_TRUE(Step([&] { return !dialogs.empty(); }));
    EXPECT_EQ(dialogs[0], "Failed add points / Couldn't add hero skill points. Please try later");
    EXPECT_EQ(TheHero().GetSkillCurrentLevel(6), 2);
    EXPECT_EQ(TheHero().AvailableSkillPoints, 5);
}

TEST_F(HeroSkillTreePomeloServer, ARefusalAfterAHeroPushLeavesTheServersRecord) {
    // The server holds skill 17 at 2 with 3 points; the player places 2 more on it.
    ASSERT_EQ(TheHero().GetSkillCurrentLevel(17), 2);
    ASSERT_EQ(TheHero().AvailableSkillPoints, 3);
    ASSERT_EQ(GetField<int>(Ask("city.testHandler.scriptReply",
                                R"({"route": "city.cityHandler.useHeroSkillPoints",
                                    "reply": {"code": 500}, "pushFirst": "onRefreshHero"})"),
                            "code"),
              200);
    Open(17);
    View().AddPoint();
    View().AddPoint();
    ASSERT_EQ(TheHero().GetSkillCurrentLevel(17), 4);
    ASSERT_EQ(TheHero().AvailableSkillPoints, 1);
    const Hero* before = &TheHero();
    // The hero comes again before the refusal: the server's figures, which never had the points.
    View().Hide();
    ASSERT_TRUE(Step([&] { return !dialogs.empty(); }));
    EXPECT_EQ(LastBody("city.cityHandler.useHeroSkillPoints"), R"({"skills":{"17":"2"}})");
    EXPECT_NE(&TheHero(), before);
    EXPECT_EQ(dialogs[0], "Failed add points / Couldn't add hero skill points. Please try later");
    EXPECT_EQ(TheHero().GetSkillCurrentLevel(17), 2);
    EXPECT_EQ(TheHero().AvailableSkillPoints, 3);
    for (const auto& [skill, level] : TheHero().SkillsCurrentLevel) EXPECT_GE(level, 0) << skill;
}

TEST_F(HeroSkillTreePomeloServer, TheResetUsesTheOwnedItemAndEndsInTheServersEmptyTree) {
    ASSERT_FALSE(TheHero().SkillsServerLevel.empty());
    Tree().ResetSkillPoints();
    UIGeneralModalWithConfirmation& confirmation =
        *UIHooks::Hub()->uiModals->generalModalWithConfirmation;
    ASSERT_TRUE(Step([&] { return confirmation.gameObject().activeSelf(); }));
    const Hero* before = &TheHero();
    confirmation.okButton->Click();
    ASSERT_TRUE(HeroPushed(before));
    ASSERT_TRUE(Step([&] { return game.Items->GetItemsNoOwned("1200") == 0; }));
    EXPECT_EQ(LastBody("city.cityHandler.useItem"), R"({"id":"1200","amount":1})");
    EXPECT_TRUE(TheHero().SkillsCurrentLevel.empty());
    // Every point of level 32.
    EXPECT_EQ(TheHero().AvailableSkillPoints, 35);
    EXPECT_TRUE(dialogs.empty());
}

}  // namespace
}  // namespace zolt::test
