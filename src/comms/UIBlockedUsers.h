// `UIBlockedUsers`: the blocked-players window. When enabled it lists the hub's blocked players,
// one row each (named after the player's name, stretched to the anchor object 20 units inside
// both edges), and shows the empty-list status exactly when there are none. An unblock removes
// that player's row; the empty-list status waits for the next opening. When disabled the rows go
// (unless the application is quitting). Main thread only; the widgets are set by the scene and
// may be absent.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/SceneTemplate.h"

#include <cstdint>
#include <map>

namespace zolt {

namespace engine {
class GameObject;
}

namespace engine::widgets {
class Grid;
}

class UIBlockedUsers : public engine::Component {
public:
    engine::Ref<engine::widgets::Grid> grid;
    SceneTemplate rowTemplate;
    engine::Ref<engine::GameObject> anchorObject;
    engine::Ref<engine::GameObject> emptyListStatus;
    // The row shown for each user id.
    std::map<std::int32_t, engine::Ref<engine::GameObject>> rows;

    void OnUnblockUser(int userId);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zolt
