// `UICityQuests`: the city quests window (the quests window's city page, `uiWindows.cityQuests`):
// the recommended quest with the adviser's portrait at the top, then one group per category that
// has quests (Completed, Build, Train, Research, Miscellaneous, in that order), each with at most
// five rows of its first quests; completed rows carry the collect button. Every showing rebuilds
// the groups and rows from the hub's list (rows are never updated in place); the hub's refresh
// rebuilds it while shown. Groups are named by their place in that order ("2. Train") and rows
// by group, a running letter and the template's name, so the name-sorted table keeps the order
// with groups missing. Main thread only; the widgets are set by the scene and may be absent.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "quests/CityQuest.h"
#include "ui/SceneTemplate.h"

#include <string_view>
#include <vector>

namespace zolt {

namespace engine {
class GameObject;
}
namespace engine::widgets {
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace engine::widgets

class QuestDisplay;

class UICityQuests : public engine::Component {
public:
    static constexpr int kRowsPerGroup = 5;
    static constexpr int kFirstLetter = 65;  // 'A'

    engine::Ref<QuestDisplay> recommendedQuestDisplay;
    engine::Ref<engine::widgets::Sprite> adviserSprite;
    engine::Ref<engine::widgets::Table> table;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::Ref<engine::GameObject> anchorObject;
    SceneTemplate guestGroup;                // a copy carries a UIQuestGroup and a widget
    SceneTemplate completedQuestTemplate;    // a copy carries a QuestDisplay with a collect button
    SceneTemplate uncompletedQuestTemplate;  // a copy carries a QuestDisplay
    int c = kFirstLetter;
    std::vector<engine::Ref<QuestDisplay>> questRows;
    std::vector<engine::Ref<engine::widgets::Widget>> questGroupsWidgets;

    // The groups and rows built again from the hub's list.
    void Rebuild();
    void RemoveQuestRow(engine::Ref<QuestDisplay> row);

    // Fills the hub's slots of the city quests window and of the adviser's quest row.
    static void Install();

protected:
    void OnEnable() override;

private:
    void AddCategory(int order, CityQuest::Category category, const SceneTemplate& rowTemplate);
    static engine::Routine AnchorsOnlyWhenEnabled(engine::Ref<engine::widgets::Widget> group);
};

}  // namespace zolt
