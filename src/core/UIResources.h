// `UIResources`: the resources widget of the top bar, and the one writer of the player's resources
// from the resources push. While shown it listens to `GameManager::UpdateResources`; each message
// ({"1": stone, "2": wood, "3": iron, "4": food, "5": silver}, each a resource object) replaces
// the widget's record of every resource it carries and writes all the records it has into the
// model with `Game.setResource`, in the slot of each record's own type (a record of another type
// than 1 to 5 is not stored). A push that arrives while the widget is hidden changes nothing.
//
// From the first message on, the labels follow the extrapolated amounts once a second (written
// only when their text changes), and, while the city is the base view, the same beat refreshes
// the city's upgrade arrows (`GameManager::SetUpgradeArrowsForAvailableUpgrade`). The table
// that arranges the labels, when set, is repositioned on every message and once more after the
// labels first took their texts. A finished construction's resource goes into the model only
// (`Resource::StoreConstructionResource`): the widget's record and label wait for the next push.
//
// Labels and the table are wired by the scene and may be absent or destroyed. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <cstdint>
#include <memory>

namespace zolt {

namespace engine {
class Json;
namespace widgets {
class Label;
class Table;
}  // namespace widgets
}  // namespace engine

class Resource;

class UIResources : public engine::Component {
public:
    // The widget's own records; null until received.
    std::shared_ptr<Resource> m_WoodResource;
    std::shared_ptr<Resource> m_StoneResource;
    std::shared_ptr<Resource> m_OreResource;
    std::shared_ptr<Resource> m_FoodResource;
    std::shared_ptr<Resource> m_SilverResource;

    engine::Ref<engine::widgets::Label> m_WoodLabel;
    engine::Ref<engine::widgets::Label> m_StoneLabel;
    engine::Ref<engine::widgets::Label> m_SilverLabel;
    engine::Ref<engine::widgets::Label> m_FoodLabel;
    engine::Ref<engine::widgets::Label> m_OreLabel;
    engine::Ref<engine::widgets::Table> resourcesTable;
    // The table's one repositioning after the labels first took their texts is still to come.
    bool runOneTime = true;

    // The handler of `GameManager::UpdateResources`: the whole resources message.
    void OnResourcesUpdate(const engine::Json& message);
    // The once-a-second refresh of the labels (and of the city's upgrade arrows).
    void UpdateResources();
    // A tap on the label of a resource (type id 1 to 5): the resource items window on it.
    static void OnResourceClick(std::int32_t resourceType);
    // Waits for the end of the frame, then repositions the table if `runOneTime` still holds.
    engine::Routine RepositionResourceGrid();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zolt
