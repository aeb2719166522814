// `UIQuestDetails`: the details window of one city quest: its title and long description, one
// row per reward it gives (power, food, experience with the hero's bonus, stone, iron, wood,
// silver; gold and loyalty are not shown here), and either the collect button (a completed quest)
// or the quest-guide button. A row's label keeps the reward's name from the scene, and the
// window appends ": " and the amount to it. The window shows `QuestDisplay.activeQuest`, which
// the row tapped last has set. Main thread only; the widgets are set by the scene and may be
// absent.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <cstdint>
#include <memory>

namespace zolt {

namespace engine {
class GameObject;
}
namespace engine::widgets {
class Grid;
class Label;
class Sprite;
}  // namespace engine::widgets

class CityQuest;
class QuestDisplay;

class UIQuestDetails : public engine::Component {
public:
    engine::Ref<engine::GameObject> Power;
    engine::Ref<engine::GameObject> XP;
    engine::Ref<engine::GameObject> Food;
    engine::Ref<engine::GameObject> Stone;
    engine::Ref<engine::GameObject> Iron;
    engine::Ref<engine::GameObject> Wood;
    engine::Ref<engine::GameObject> Silver;
    engine::Ref<engine::widgets::Sprite> Icon;
    engine::Ref<engine::widgets::Label> longDescription;
    engine::Ref<engine::widgets::Label> shortDescription;
    engine::Ref<engine::widgets::Grid> grid;
    engine::Ref<engine::GameObject> collectButton;
    engine::Ref<engine::GameObject> helpQuestButton;
    std::shared_ptr<CityQuest> quest;

    // Opens the window over the current one and draws `QuestDisplay.activeQuest`; the quest and
    // row given are the ones a collect takes.
    void StartUpdateDisplay(std::shared_ptr<CityQuest> quest, engine::Ref<QuestDisplay> row);
    // The collect button: the hub's collect, the city quests page rebuilt, the window closed.
    void CollectQuest();
    // On: the collect button shows and the guide button hides; off: the reverse.
    void SetCollectButtonState(bool isOn);

private:
    engine::Routine UpdateDisplay();
    engine::Routine AddReward(engine::Ref<engine::GameObject> row, std::int64_t amount);

    std::shared_ptr<CityQuest> _activeQuest;
    engine::Ref<QuestDisplay> _activeQuestDisplay;
};

}  // namespace zolt
