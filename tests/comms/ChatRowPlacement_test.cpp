// The placement of a chat room's rows against the table's own layout, with rows of any size: a
// row placed between others, the widest row leaving (every row's column edge moves), a row that
// says it changed size, and a table it does not place.
#include "comms/ChatRowPlacement.h"
#include "comms/UIBaseChatMessage.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Table.h"
#include "support/EngineFixture.h"
#include "ui/SceneBuilding.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace zolt::test {
namespace {

namespace w = engine::widgets;
using engine::GameObject;

class ChatRowPlacementTest : public EngineTest {
protected:
    ChatRowPlacementTest() {
        table = MakeObject("Table").AddComponent<w::Table>();
        table->SetColumns(1);
        table->SetPadding({3, 5});
        table->SetSorting(w::Sorting::Custom);
        table->onCustomSort = [](const GameObject& a, const GameObject& b) {
            const unsigned long long x = std::stoull(a.name()), y = std::stoull(b.name());
            return x < y ? -1 : (x > y ? 1 : 0);
        };
    }
    // A row `width` by `height`, its widget off its centre by `x`, as the last child.
    GameObject& Row(const char* id, int width, int height, float x = 0) {
        GameObject& row = MakeObject(id, &table->gameObject());
        GameObject& box = MakeObject("Box", &row);
        box.transform().SetLocalPosition({x, 0, 0});
        WidgetOn<w::Sprite>(box, width, height, 1);
        row.AddComponent<UIBaseChatMessage>();
        return row;
    }
    // The rows where they stand, then where the table's own layout puts them.
    void ExpectTableLayout(const char* when) {
        SCOPED_TRACE(when);
        std::vector<std::pair<float, float>> placed;
        for (GameObject* row : table->GetChildList())
            placed.emplace_back(row->transform().localPosition().x,
                                row->transform().localPosition().y);
        table->Reposition();
        std::size_t i = 0;
        for (GameObject* row : table->GetChildList()) {
            ASSERT_LT(i, placed.size());
            EXPECT_EQ(placed[i].first, row->transform().localPosition().x) << row->name();
            EXPECT_EQ(placed[i].second, row->transform().localPosition().y) << row->name();
            ++i;
        }
        EXPECT_EQ(i, placed.size());
    }
    w::Table* table = nullptr;
    ChatRowPlacement placement;
};

TEST_F(ChatRowPlacementTest, RowsOfAnySizeLandWhereTheTablePutsThem) {
    Row("10", 200, 40);
    GameObject& widest = Row("20", 600, 90, 50);
    Row("30", 100, 21);
    placement.Place(*table, nullptr);
    ExpectTableLayout("first placement");

    placement.Place(*table, &Row("15", 300, 61));
    ExpectTableLayout("a row between others");
    placement.Place(*table, &Row("15", 80, 10));
    ExpectTableLayout("a repeated id goes after the first");

    engine::Object::Destroy(&widest);
    placement.Place(*table, &Row("40", 150, 33));
    ExpectTableLayout("the widest row gone, a row at the end");
    EXPECT_EQ(placement.size(), 5u);

    GameObject* last = table->GetChildList().back();
    last->GetComponentInChildren<w::Sprite>()->SetDimensions(900, 120);
    last->GetComponent<UIBaseChatMessage>()->layoutChanged = true;
    placement.Place(*table, nullptr);
    ExpectTableLayout("a row grown");

    // A row hidden leaves the layout; shown again, every row is measured anew.
    last->SetActive(false);
    placement.Place(*table, nullptr);
    ExpectTableLayout("a row hidden");
    last->SetActive(true);
    placement.Place(*table, nullptr);
    ExpectTableLayout("a row shown again");
}

TEST_F(ChatRowPlacementTest, ATableOfAnotherShapeIsLaidOutByItself) {
    Row("1", 200, 40);
    Row("2", 300, 50);
    Row("3", 100, 20);
    table->SetColumns(2);
    placement.Place(*table, nullptr);
    ExpectTableLayout("two columns");
    EXPECT_EQ(placement.size(), 0u);
}

}  // namespace
}  // namespace zolt::test
