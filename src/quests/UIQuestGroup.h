// `UIQuestGroup`: the header of one category group on the city quests page: the category's name,
// the grid of the group's quest rows, and a decoration the scene sets. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace zolt {

namespace engine::widgets {
class Grid;
class Label;
class Sprite;
}  // namespace engine::widgets

class UIQuestGroup : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> Title;
    engine::Ref<engine::widgets::Grid> Grid;
    engine::Ref<engine::widgets::Sprite> savageZone;
};

}  // namespace zolt
