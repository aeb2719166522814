/*
 * Checks the Utils helpers that work on a tree of game objects (search, counting, clearing and
 * sorting by name) and the opening of links. The tree helpers run on one small grid built by the
 * fixture. UtilsHooks holds settings shared by the whole process, so tests that change them must
 * reset them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/Utils.h"
#include "data/UtilsHooks.h"
#include "support/EngineFixture.h"

using zolt::Utils;
using zolt::UtilsHooks;
using zolt::engine::GameObject;
using zolt::engine::Ref;

namespace {

class UtilsHierarchyTest : public zolt::test::EngineTest {
protected:
    // A shutdown flag left on would turn ClearChildren into a no-op for later tests.
    void TearDown() override { UtilsHooks::Reset(); }

    // grid
    //   row (inactive)
    //     label
    //   other
    //     row
    GameObject& grid = MakeObject("grid");
    // The order of these fields matters: a parent must exist before its child, and this row must
    // come before other for the search test.
    GameObject& row = MakeObject("row", &grid);
    GameObject& label = MakeObject("label", &row);
    GameObject& other = MakeObject("other", &grid);
    GameObject& otherRow = MakeObject("row", &other);
};

}  // namespace

TEST_F(UtilsHierarchyTest, GetTransformSearchesTheParentFirstThenDepthFirst) {
    row.SetActive(false);
    EXPECT_EQ(Utils::GetTransform("grid", &grid), &grid);
    EXPECT_EQ(Utils::GetTransform("row", &grid), &row);  // inactive, and before the deeper one
    EXPECT_EQ(Utils::GetTransform("label", &grid), &label);
    EXPECT_EQ(Utils::GetTransform("row", &other), &otherRow);
    // Names match by exact case, and a null parent gives null.
    EXPECT_EQ(Utils::GetTransform("Row", &grid), nullptr);
    EXPECT_EQ(Utils::GetTransform("row", nullptr), nullptr);
}

TEST_F(UtilsHierarchyTest, CountActiveChildReadsEachChildsOwnFlag) {
    // Only direct children count: row and other, not label or the deeper row.
    EXPECT_EQ(Utils::CountActiveChild(grid), 2);
    row.SetActive(false);
    EXPECT_EQ(Utils::CountActiveChild(grid), 1);
    grid.SetActive(false);  // children keep their own flags
    EXPECT_EQ(Utils::CountActiveChild(grid), 1);
    EXPECT_EQ(Utils::CountActiveChild(label), 0);
}

TEST_F(UtilsHierarchyTest, ClearChildrenHidesAndDetachesAtOnceAndDestroysAtTheFrameEnd) {
    // Ref turns false once its object is destroyed, where a plain pointer would dangle. The label
    // is watched to show that the whole subtree goes.
    Ref<GameObject> first(row), second(other), deep(label);
    Utils::ClearChildren(&grid);
    EXPECT_EQ(grid.childCount(), 0u);
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->parent(), nullptr);
    Step();
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_FALSE(deep);
}

TEST_F(UtilsHierarchyTest, ClearChildrenDoesNothingWhileQuitting) {
    UtilsHooks::SetShuttingDown(true);
    Utils::ClearChildren(&grid);
    Step();
    EXPECT_EQ(grid.childCount(), 2u);
    // The flag is cleared first, so the next call tests the null parent and not the early exit for
    // quitting.
    UtilsHooks::SetShuttingDown(false);
    Utils::ClearChildren(nullptr);
}

TEST_F(UtilsHierarchyTest, RowsSortByTheirNumbers) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    // Leading zeros and a leading blank do not matter: "007" equals "7" and " 5" counts as 5.
    // Names that are not numbers go after numbers, and a value too big for 32 bits still sorts
    // after "1".
    const Case cases[] = {
        {"9", "10", -1}, {"10", "9", 1},   {"7", "7", 0},  {"-3", "2", -1}, {"007", "7", 0},
        {"abc", "1", 1}, {"1", "abc", -1}, {"a", "b", -1}, {" 5", "4", 1},  {"99999999999", "1", 1},
    };
    for (const auto& c : cases) {
        GameObject& a = MakeObject(c.a);
        GameObject& b = MakeObject(c.b);
        EXPECT_EQ(Utils::SortById(&a, &b), c.order) << c.a << " " << c.b;
        EXPECT_EQ(Utils::SortByIdReversed(&a, &b), -c.order) << c.a << " " << c.b;
    }

    std::vector<GameObject*> rows;
    for (const char* name : {"10", "9", "x", "100", "1"}) rows.push_back(&MakeObject(name));
    // std::sort needs a strict less-than, so equal rows must give false. Sorting by text would put
    // "10" and "100" before "9".
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return Utils::SortById(a, b) < 0; });
    std::vector<std::string> names;
    for (auto* r : rows) names.push_back(r->name());
    EXPECT_EQ(names, (std::vector<std::string>{"1", "9", "10", "100", "x"}));
}

TEST(UtilsLinks, OpenUrlGoesToThePlatformBrowser) {
    std::vector<std::string> opened;
    UtilsHooks::SetUrlOpener([&](std::string_view link) { opened.emplace_back(link); });
    Utils::OpenUrl("https://example.com/?a=1");
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/?a=1"});
    // There is no fixture here, and the hook refers to the local list, so it must be removed
    // before the test returns.
    UtilsHooks::Reset();
}
