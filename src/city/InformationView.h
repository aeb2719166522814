// `InformationView`: one table of the building information overlay: the column headings (one
// heading, or several sharing the table's width), the grid of rows and the object that shows or
// hides the whole table. Rows come from the templates by their number of value columns, each
// carrying a `UIDetailRow`; a level row shades every even row number, turns the row of the
// player's building level green and drops the separator under the last level. A plain member of
// the overlay, whose fields are set where the scene is built. Main thread only.
#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/Routine.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"

#include <string>
#include <vector>

namespace zolt {

class InformationView {
public:
    // The level row's highlight of the player's building level.
    static constexpr engine::Color kHighlight{0, 1, 0, 0.7f};

    engine::Ref<engine::GameObject> multipleHeadingsParent;
    engine::Ref<engine::GameObject> singleHeadingsParent;
    engine::Ref<engine::widgets::Label> singleColumnHeading;
    // Rows with a level column and 1, 2, 3 or 4 value columns, and a named row whose height
    // follows its text; each made as the last child of the grid.
    engine::ObjectTemplate twoValuesRowPrefab;
    engine::ObjectTemplate threeValuesRowPrefab;
    engine::ObjectTemplate fourValuesRowPrefab;
    engine::ObjectTemplate fiveValuesRowPrefab;
    engine::ObjectTemplate largeTwoValuesRowPrefab;
    std::vector<engine::Ref<engine::widgets::Label>> columnHeadings;
    engine::Ref<engine::widgets::Grid> grid;
    engine::Ref<engine::GameObject> parent;

    void EmptyList();
    void SwitchActive(bool active);
    // One heading over the single value column.
    void SetupTableView(const std::string& singleHeader);
    // One heading per value column, each over an equal share of the table's width.
    void SetupTableView(const std::vector<std::string>& headers);
    // A level row: `rowNumber` in the level column and the values in theirs; highlighted when
    // it is `buildingLevel`.
    void AddRow(int buildingLevel, int rowNumber, const std::vector<std::string>& rightValues);
    // A named row of one value.
    void AddRow(int rowNumber, const std::string& name, const std::string& value);
    void Refresh();
    // Repositions the grid at the end of the frame; the overlay runs it.
    engine::Routine RefreshDelay();
};

}  // namespace zolt
