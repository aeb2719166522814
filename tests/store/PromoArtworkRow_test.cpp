// The promotional artwork row as the store scene builds it: the winter promotion's rewards start
// at the list's top, scroll down their length on the engine's clock, turn, come back up to where
// the row turns again, and go on.
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "store/StoreScene.h"
#include "store/UIStoreIAPProduct.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zolt::test {
namespace {

class PromoArtworkRowTest : public EngineTest {
protected:
    engine::GameObject& holder = MakeObject("Store List");
};

TEST_F(PromoArtworkRowTest, TheWinterRewardsScrollDownTheirLengthAndBack) {
    UIStoreIAPProductAssetBundle& row =
        StoreScene::PromoArtworkRow(holder, "Winter Pack", 420, /*winter=*/true);
    Step();
    // Six rewards: the list turns 136 before the end of its 300, and back at 120 down.
    row.rewardsOffset = 6.0f * StoreScene::kWinterRewardHeight;
    engine::widgets::Panel& panel = *row.scrollView->panel();
    const auto clip = [&] { return panel.clipOffset().y; };
    EXPECT_NEAR(clip(), 0, 0.05);
    EXPECT_FALSE(row.closeButton->gameObject().activeSelf());
    RunFor(10);
    EXPECT_NEAR(clip(), -3.5, 0.1);
    EXPECT_FALSE(row.reverseScroll);

    float lowest = 0;
    for (int second = 0; second < 1000 && !row.reverseScroll; ++second) {
        RunFor(1);
        lowest = std::min(lowest, clip());
    }
    ASSERT_TRUE(row.reverseScroll) << clip();
    EXPECT_NEAR(lowest, -(row.rewardsOffset - 136), 0.5);
    for (int second = 0; second < 1000 && row.reverseScroll; ++second) RunFor(1);
    ASSERT_FALSE(row.reverseScroll) << clip();
    EXPECT_NEAR(clip(), -120, 0.5);
    // Down again.
    const float turned = clip();
    RunFor(10);
    EXPECT_LT(clip(), turned);
}

}  // namespace
}  // namespace zolt::test
