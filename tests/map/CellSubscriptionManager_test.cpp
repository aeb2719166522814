// The map cells of grid positions and their ids, as the records and the subscription requests
// use them.
#include "map/CellSubscriptionManager.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using zolt::CellSubscriptionManager;
using zolt::engine::Vector2;

TEST(CellSubscriptionManagerTest, CellsAreEightTilesAcrossAndSixteenDown) {
    const struct {
        Vector2 grid;
        Vector2 cell;
        int id;
    } cases[] = {
        {{0, 0}, {0, 0}, 0},
        {{7, 15}, {0, 0}, 0},
        {{8, 16}, {1, 1}, 2049},
        {{700, 1500}, {87, 93}, 87 + 93 * 2048},
        {{16383, 16383}, {2047, 1023}, 2'097'151},
        {{-1, -1}, {-1, -1}, -2049},  // floor, not truncation: the cell left of and below (0, 0)
        {{16384, 0}, {2048, 0}, 2048},  // past the world's edge: the id of the next row's first
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CellSubscriptionManager::GridToCell(c.grid), c.cell) << c.grid.x << "," << c.grid.y;
        EXPECT_EQ(CellSubscriptionManager::GridToCell(static_cast<int>(c.grid.x),
                                                      static_cast<int>(c.grid.y)),
                  c.cell);
        EXPECT_EQ(CellSubscriptionManager::GetCellId(c.cell), c.id);
    }
}

TEST(CellSubscriptionManagerTest, CellIdsOfWildCellsStayDefined) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(CellSubscriptionManager::GetCellId({nan, nan}), 0);
    EXPECT_EQ(CellSubscriptionManager::GetCellId({3e38f, 3e38f}),
              std::numeric_limits<int>::max());
    EXPECT_EQ(CellSubscriptionManager::GetCellId({-3e38f, -3e38f}),
              std::numeric_limits<int>::min());
    EXPECT_EQ(CellSubscriptionManager::GetCellId({0.9f, 1.9f}), 3891);  // trunc(0.9) + trunc(3891.2)
}

}  // namespace
