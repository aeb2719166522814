// The event window's blocks on their own: where `SetLayout` puts a block and how much of the stack
// it takes (the timer block pulled up without its part's title), the height rules of the list
// blocks, and what the setup operations show and bind.
#include "core/support/PushFixture.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "quests/EventBlocksScene.h"
#include "quests/UIGameEventDescription.h"
#include "quests/UIGameEventEventLeaders.h"
#include "quests/UIGameEventHeader.h"
#include "quests/UIGameEventPoints.h"
#include "quests/UIGameEventPrizes.h"
#include "quests/UIGameEventScorePoints.h"
#include "quests/UIGameEventTimer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;
namespace w = engine::widgets;

// Builds real blocks with the scene's own builders, hangs them under one shared stack object and
// checks them through their public parts. The blocks need no event window: each test calls
// `SetupVisuals`, `BlockHeight` or `SetLayout` itself and reads the widgets back.
class EventBlocks : public PushTest {
protected:
    // Runs a scene builder under the stack and hands back the block component on the object it
    // returns. The component is dereferenced unchecked, so `Block` must be the type that this
    // builder attaches. Two calls with one builder give two separate blocks.
    template <typename Block>
    Block& Make(GameObject* (*build)(GameObject&)) {
        return *build(Stack())->GetComponent<Block>();
    }
    GameObject& Stack() {
        // Made on first use and then shared, so all blocks of a test are siblings. The pointer
        // starts null in each test, because gtest builds a new fixture object for each one.
        if (!stack) stack = &GameObject::Create("Stack", &hub->gameObject());
        return *stack;
    }
    static float Height(const UIGameEventBlock& block) {
        return static_cast<float>(block.gameObject().GetComponent<w::Widget>()->height());
    }
    // The rows are bare objects without widgets: the height rules count a grid's children and
    // multiply by its cell height, so content does not matter.
    static void AddRows(w::Grid& grid, int rows) {
        for (int i = 0; i < rows; ++i) GameObject::Create("Row", &grid.gameObject());
    }

    GameObject* stack = nullptr;
};

TEST_F(EventBlocks, EachBlockTakesItsHeightAndOffsetOfTheStack) {
    auto& header = Make<UIGameEventHeader>(&EventBlocksScene::Header);
    // A positive offset is a gap above the block: the header starts at -10 and uses up its height
    // plus 10.
    header.topOffset = 10;
    auto& titled = Make<UIGameEventTimer>(&EventBlocksScene::Timer);
    titled.SetupVisuals("Points", true);
    auto& plain = Make<UIGameEventTimer>(&EventBlocksScene::Timer);
    plain.SetupVisuals("Points", false);
    EXPECT_EQ(titled.topOffset, 0);
    EXPECT_EQ(plain.topOffset, -65);
    EXPECT_TRUE(titled.componentTitle->gameObject().activeSelf());
    EXPECT_FALSE(plain.componentTitle->gameObject().activeSelf());
    EXPECT_EQ(plain.eventPointsTitle->text(), "Points");
    // The title text is written even when the title object is hidden.
    EXPECT_EQ(plain.componentTitle->text(), "Points");

    // The running lower edge, which `SetLayout` moves down with each block. It starts at the
    // stack's top and goes negative, so the blocks must be placed in display order.
    float bottom = 0;
    std::vector<float> tops;
    for (UIGameEventBlock* block : std::vector<UIGameEventBlock*>{&header, &titled, &plain}) {
        GameObject& placed = block->SetLayout(&Stack(), bottom);
        EXPECT_EQ(&placed, &block->gameObject());
        tops.push_back(placed.transform().localPosition().y);
    }
    // One `t` serves both timers: they come from the same builder, and hiding the title leaves the
    // widget's own height unchanged.
    const float h = Height(header), t = Height(titled);
    // The untitled timer stands 65 higher than its slot and takes 65 less.
    EXPECT_EQ(tops, (std::vector<float>{-10, -h - 10, -h - 10 - t + 65}));
    // With h = 100 and t = 200 the blocks start at -10, -110 and -245, and the edge moves to -110,
    // -310 and -445. The last block takes 200 - 65 = 135.
    EXPECT_EQ(bottom, -(h + 10) - t - (t - 65));
    // Its sides follow the stack's.
    EXPECT_EQ(plain.gameObject().GetComponent<w::Widget>()->leftAnchor.target.get(), &Stack());
}

TEST_F(EventBlocks, ListBlocksCountTheirRows) {
    auto& leaders = Make<UIGameEventEventLeaders>(&EventBlocksScene::Leaders);
    leaders.rewardDisplay->grid->SetCellHeight(70);
    AddRows(*leaders.rewardDisplay->grid, 3);
    // Three rows of 70 make 210; the other 417 is the block's fixed part.
    EXPECT_EQ(leaders.BlockHeight(), 627);

    auto& score = Make<UIGameEventScorePoints>(&EventBlocksScene::ScorePoints);
    // An empty list still takes its fixed 140.
    EXPECT_EQ(score.BlockHeight(), 140);
    AddRows(*score.grid, 2);
    EXPECT_EQ(score.BlockHeight(), 2 * score.grid->cellHeight() + 140);

    // The second tier's row height counts for the rows of all three tiers.
    auto& prizes = Make<UIGameEventPrizes>(&EventBlocksScene::Prizes);
    // The three heights and row counts differ so that a mix-up shows: with 50 the rows give 50 * 6
    // = 300 and the block 675, while each tier's own height would give 10 + 100 + 270 = 380 for
    // the rows.
    prizes.prize1->rewardsGrid->SetCellHeight(10);
    prizes.prize2->rewardsGrid->SetCellHeight(50);
    prizes.prize3->rewardsGrid->SetCellHeight(90);
    AddRows(*prizes.prize1->rewardsGrid, 1);
    AddRows(*prizes.prize2->rewardsGrid, 2);
    AddRows(*prizes.prize3->rewardsGrid, 3);
    EXPECT_EQ(prizes.BlockHeight(), 50 * 6 + 375);

    // Half a second after it shows, each tier's points label settles; a second after, the
    // closing line hangs below the third tier.
    Step(2);
    EXPECT_EQ(prizes.prize1->prizePoints->updateAnchors(), w::AnchorUpdate::OnUpdate);
    EXPECT_FALSE(prizes.detailsEndLabel->topAnchor.isSet());
    // Lands between the two delays: the half second is over, the full second is not.
    RunFor(0.6);
    EXPECT_EQ(prizes.prize1->prizePoints->updateAnchors(), w::AnchorUpdate::OnEnable);
    EXPECT_EQ(prizes.prize3->prizePoints->updateAnchors(), w::AnchorUpdate::OnEnable);
    EXPECT_FALSE(prizes.detailsEndLabel->topAnchor.isSet());
    // Now about 1.1 seconds have passed, beyond the second delay.
    RunFor(0.5);
    EXPECT_EQ(prizes.detailsEndLabel->topAnchor.target.get(), &prizes.prize3->gameObject());
    // Relative 0 is the target's lower edge, so the label's top sits 10 below the third tier.
    EXPECT_EQ(prizes.detailsEndLabel->topAnchor.relative, 0);
    EXPECT_EQ(prizes.detailsEndLabel->topAnchor.absolute, -10);
    EXPECT_EQ(prizes.detailsEndLabel->bottomAnchor.target.get(), &prizes.prize3->gameObject());
    EXPECT_EQ(prizes.detailsEndLabel->bottomAnchor.absolute, -134);
}

TEST_F(EventBlocks, SetupShowsWhatIsGivenAndBindsExactlyTheClick) {
    // The handlers hold this list by reference, and it is compared once at the end, so a click
    // that should do nothing would show up there as an extra entry.
    std::vector<std::string> clicks;
    auto& header = Make<UIGameEventHeader>(&EventBlocksScene::Header);
    // A handler from before the setup, which must be gone afterwards: "old" is not among the
    // expected clicks.
    header.gotoButton->onClick.Add([&] { clicks.push_back("old"); });
    header.SetupVisuals("Kill them", "Go", [&] { clicks.push_back("header"); }, true);
    // Setting up a second time must replace the handler, not add one, so a single click gives a
    // single "header". The missing texts leave the earlier ones in place.
    header.SetupVisuals(std::nullopt, std::nullopt, [&] { clicks.push_back("header"); }, true);
    EXPECT_EQ(header.titleLabel->text(), "Kill them");
    EXPECT_EQ(header.gotoButton->gameObject().Find("Label")->GetComponent<w::Label>()->text(),
              "Go");
    EXPECT_TRUE(header.killHolder->activeSelf());
    EXPECT_FALSE(header.defaultHolder->activeSelf());
    header.gotoButton->onClick.Invoke();
    // A null handler still removes the previous one; the click after it records nothing.
    header.SetupVisuals(std::nullopt, std::nullopt, nullptr, false);
    header.gotoButton->onClick.Invoke();
    EXPECT_FALSE(header.killHolder->activeSelf());
    EXPECT_TRUE(header.defaultHolder->activeSelf());

    auto& description = Make<UIGameEventDescription>(&EventBlocksScene::HowItWorks);
    // The argument's type picks the overload: a string sets the text, a callable sets the click.
    // Neither call disturbs what the other one set.
    description.SetupVisuals(std::string("How to win"));
    description.SetupVisuals([&] { clicks.push_back("description"); });
    description.button->onClick.Invoke();
    EXPECT_EQ(description.textLabel->text(), "How to win");

    auto& leaders = Make<UIGameEventEventLeaders>(&EventBlocksScene::Leaders);
    // Marks the footer so that the missing text can be seen to leave it alone.
    leaders.footerLabel->SetText("kept");
    leaders.SetupVisuals("Leaders", "The best", std::nullopt, [&] { clicks.push_back("leaders"); });
    leaders.button->onClick.Invoke();
    EXPECT_EQ(leaders.titleLabel->text(), "Leaders");
    EXPECT_EQ(leaders.subtitleLabel->text(), "The best");
    EXPECT_EQ(leaders.footerLabel->text(), "kept");
    EXPECT_EQ(clicks, (std::vector<std::string>{"header", "description", "leaders"}));

    auto& points = Make<UIGameEventPoints>(&EventBlocksScene::Points);
    // The flag chooses which of the two parents is active, and exactly one of them is on after
    // each call.
    points.SetUpVisuals(false, std::nullopt);
    EXPECT_FALSE(points.defaultParent->activeSelf());
    EXPECT_TRUE(points.titleParent->activeSelf());
    points.SetUpVisuals(true, "Earn points");
    EXPECT_TRUE(points.defaultParent->activeSelf());
    EXPECT_FALSE(points.titleParent->activeSelf());
    EXPECT_EQ(points.defaultDescriptionLabel->text(), "Earn points");
}

}  // namespace
}  // namespace zolt::test
