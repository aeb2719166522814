// `ChatRowPlacement`: places the rows of one chat room's table where the table's own layout puts
// them (one column going down, rows ordered by message id), measuring only the rows that are new
// or changed since they were last placed, each again at the next placement until two measures
// agree (a row's anchors may go on resizing it for a frame or two). The other rows keep their
// measured size: only the rows below a row that came, left or changed size move, and a row whose
// place stays is not touched. A live message costs the measure of the rows that changed, not of
// the whole table.
//
// A row tells it that its size may have changed through `UIBaseChatMessage::layoutChanged`; a
// layout of the table by anyone else (`Table::onReposition`) makes the next placement measure
// every row again, and so does a table whose rows no longer match the ones placed. A table set up
// otherwise (several columns, going up, kept within its panel, showing inactive rows) is laid out
// by the table itself. Main thread only.
#pragma once

#include "engine/Object.h"

#include <vector>

namespace zolt {

namespace engine {
class GameObject;
}
namespace engine::widgets {
class Table;
}

class UIBaseChatMessage;

class ChatRowPlacement {
public:
    // Places every row of `table`; `added` is the row just added to it, if any. Then the table's
    // scroll view and `onReposition` hear of the new layout, as after the table's own.
    void Place(engine::widgets::Table& table, engine::GameObject* added);
    // The next placement measures every row. Ignored while a placement runs (its own
    // `onReposition`).
    void Invalidate();
    // Rows placed, in the table's order (for tests).
    std::size_t size() const { return rows_.size(); }

private:
    struct Row {
        engine::Ref<engine::GameObject> object;
        engine::Ref<UIBaseChatMessage> message;
        // The row's box, scaled, in its own space, and its cell's height with the padding.
        float minX = 0;
        float maxY = 0;
        float spare = 0;
        float step = 0;
        bool measured = false;
        // Measured anew at the next placement: its last two measures differed.
        bool settling = false;
    };

    void Measure(Row& row, float paddingY) const;
    void Rebuild(const engine::widgets::Table& table);
    bool Matches(const engine::widgets::Table& table) const;

    std::vector<Row> rows_;
    bool valid_ = false;
    bool placing_ = false;
};

}  // namespace zolt
