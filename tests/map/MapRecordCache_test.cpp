// The record cache's order and indexes: one record per position, a replacement at the end, drops
// by position and by cell, and a merge that moves a record.
#include "map/MapRecordCache.h"
#include "map/CastleCacheResource.h"
#include "map/GatherPointCacheResource.h"
#include "support/MapJson.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt {
namespace {

using engine::Vector2;

// The doubled braces are fmt's escape for literal ones. With no other keys given, position is all
// that tells these castles apart.
std::shared_ptr<MapCacheResource> Castle(int x, int y) {
    return std::make_shared<CastleCacheResource>(
        test::Parse(fmt::format(R"({{"x": {}, "y": {}}})", x, y)));
}

std::vector<std::string> Order(const MapRecordCache& cache) {
    std::vector<std::string> out;
    for (const auto& r : cache)
        out.push_back(fmt::format("{},{}", r->GridPosition().x, r->GridPosition().y));
    return out;
}

TEST(MapRecordCache, OneRecordPerPositionInTheOrderAdded) {
    MapRecordCache cache;
    for (const auto& p : {Vector2{0, 0}, Vector2{8, 0}, Vector2{1, 1}, Vector2{-1, -1}})
        cache.Add(Castle(static_cast<int>(p.x), static_cast<int>(p.y)));
    // A record of another class at (8, 0). It takes the castle's place but goes to the end, so a
    // replaced record does not keep its turn.
    const auto replacement =
        std::make_shared<GatherPointCacheResource>(test::Parse(R"({"x": 8, "y": 0})"));
    cache.Add(replacement);
    EXPECT_EQ(Order(cache), (std::vector<std::string>{"0,0", "1,1", "-1,-1", "8,0"}));
    EXPECT_EQ(cache.Find({8, 0}), replacement);
    // Negative zero equals zero but has other bits, so a lookup by raw bits would miss it. The
    // next line shows that 0.5 is not rounded to a neighbour.
    EXPECT_EQ(cache.Find({-0.0f, 0}), cache.Find({0, 0}));
    EXPECT_EQ(cache.Find({0.5f, 0}), nullptr);

    EXPECT_EQ(cache.RemoveCell({0, 0}), 2u);  // (0, 0) and (1, 1); (8, 0) is in cell (1, 0)
    // Cutting -1 / 8 toward zero would put (-1, -1) in cell (0, 0) too; it must stay.
    EXPECT_EQ(Order(cache), (std::vector<std::string>{"-1,-1", "8,0"}));
    EXPECT_EQ(cache.RemoveCell({0, 0}), 0u);
    EXPECT_TRUE(cache.RemoveAt({-1, -1}));
    EXPECT_FALSE(cache.RemoveAt({-1, -1}));
    EXPECT_EQ(cache.size(), 1u);
    // One, not two: the replaced castle has left the cell index as well.
    EXPECT_EQ(cache.RemoveCell({1, 0}), 1u);
    EXPECT_TRUE(cache.empty());
}

TEST(MapRecordCache, AMergeThatMovesARecordIsIndexedAtItsNewPlace) {
    MapRecordCache cache;
    const auto moved = Castle(0, 0);
    cache.Add(moved);
    cache.Add(Castle(20, 40));
    cache.Add(Castle(3, 3));
    moved->UpdateCacheResource(test::Parse(R"({"x": 20, "y": 40})"));
    // The merge changed the record behind the cache's back, so Reindex needs the old position to
    // find it. The castle already at (20, 40) gives way.
    cache.Reindex({0, 0});
    EXPECT_EQ(cache.Find({0, 0}), nullptr);
    EXPECT_EQ(cache.Find({20, 40}), moved);
    EXPECT_EQ(Order(cache), (std::vector<std::string>{"3,3", "20,40"}));
    // 20 / 8 and 40 / 16 are both 2.5, hence cell (2, 2).
    EXPECT_EQ(cache.RemoveCell({2, 2}), 1u);
    cache.Reindex({3, 3});  // not moved: nothing changes
    EXPECT_EQ(Order(cache), (std::vector<std::string>{"3,3"}));
}

}  // namespace
}  // namespace zolt
