/*
 * Counts calls to a fake lookup to check that a layer index is kept once found, while a miss of -1
 * is asked for again. The hook and the cache are static, so the test resets both when it is done.
 */
#include "data/Constants.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/UtilsHooks.h"

using zolt::Constants;
using zolt::UtilsHooks;

TEST(Constants, LayerIndexesAreCachedOnceTheSceneHasThem) {
    std::map<std::string, int, std::less<>> layers;
    int lookups = 0;
    UtilsHooks::SetLayerLookup([&](std::string_view name) {
        ++lookups;
        auto it = layers.find(name);
        return it == layers.end() ? -1 : it->second;
    });
    Constants::ResetLayerCache();

    // No such layer yet: asked again on every read.
    EXPECT_EQ(Constants::MainUiLayer(), -1);
    EXPECT_EQ(Constants::MainUiLayer(), -1);
    EXPECT_EQ(lookups, 2);

    layers = {{"Main UI", 5}, {"ARStuff", 9}};
    EXPECT_EQ(Constants::MainUiLayer(), 5);
    EXPECT_EQ(Constants::ARLayer(), 9);
    layers.clear();
    EXPECT_EQ(Constants::MainUiLayer(), 5);
    EXPECT_EQ(Constants::ARLayer(), 9);
    // Two misses plus one hit for each of the two layers make 4; the reads after clear() add none.
    EXPECT_EQ(lookups, 4);

    UtilsHooks::Reset();
    Constants::ResetLayerCache();
}
