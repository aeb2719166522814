// A reference atlas pointed at an atlas of a bundle downloaded by the earlier bundle loader: the
// asset's bytes read as an atlas file.
#include "data/AssetBundles/ObsoleteBundleManager.h"
#include "data/Atlas.h"

#include <gtest/gtest.h>

#include "data/support/BundleFixture.h"
#include "engine/Log.h"

namespace zolt::remote_atlas_test {

class RemoteAtlasTest : public test::BundleHostTest {};

TEST_F(RemoteAtlasTest, TheAtlasOfARegisteredBundleBecomesTheReplacement) {
    Publish("packs", {test::Text("PackAtlas", "sprite = pack_gold\nsprite = pack_gems\n")});
    PublishManifest();
    ObsoleteBundleManager* loader = Start<ObsoleteBundleManager>();
    ASSERT_TRUE(Settled(loader));
    loader->LoadBundle("packs");
    ASSERT_TRUE(Loaded(loader, "packs"));

    engine::LogCapture log;
    GameAtlas holder;
    holder.Reference = std::make_shared<engine::widgets::Atlas>("Ref");
    holder.UpdateReferenceAtlasRemote("packs", "Missing");
    EXPECT_TRUE(log.Contains("Asset not found: packs | Missing"));

    holder.UpdateReferenceAtlasRemote("packs", "PackAtlas");
    ASSERT_NE(holder.Reference->replacement(), nullptr);
    const engine::widgets::Atlas& atlas = holder.Reference->Resolved();
    EXPECT_EQ(atlas.name(), "PackAtlas");
    EXPECT_TRUE(holder.Reference->HasSprite("pack_gems"));
    EXPECT_FALSE(holder.Reference->HasSprite("icon_gold"));
    EXPECT_EQ(atlas.mainTexture(), nullptr);  // the bundle has no picture of that name and type
}

}  // namespace zolt::remote_atlas_test
