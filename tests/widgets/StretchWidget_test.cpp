/*
 * Checks that StretchWidget gives a row its list's width less the offsets, 400 - 50 - 50 = 300,
 * leaves the height alone and logs one message for a null widget.
 */
#include "data/Utils.h"
#include "engine/Log.h"
#include "support/WidgetFixture.h"

#include <gtest/gtest.h>

using namespace zolt;
using StretchWidgetTest = zolt::test::WidgetTest;

TEST_F(StretchWidgetTest, RowTakesItsListsWidthLessTheOffsets) {
    auto& list = WidgetAt("List", nullptr, 0, 0, 400, 300);
    auto& row = WidgetAt("Row", &list.gameObject(), 0, 0, 100, 40);
    Utils::StretchWidget(&row, &list.gameObject(), 50, -50);
    EXPECT_EQ(row.width(), 300);
    EXPECT_EQ(row.height(), 40);
    auto corners = row.worldCorners();
    // The list spans -200 to 200, so the offsets 50 and -50 put the edges at -150 and 150.
    EXPECT_FLOAT_EQ(corners[0].x, -150);
    EXPECT_FLOAT_EQ(corners[2].x, 150);

    engine::LogCapture log;
    Utils::StretchWidget(nullptr, &list.gameObject(), 0, 0);
    EXPECT_EQ(log.Count("StretchWidget"), 1u);
}
