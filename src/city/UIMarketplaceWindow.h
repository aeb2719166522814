// `UIMarketplaceWindow`: the marketplace's panel of the building details window. When enabled it
// shows the alliance's member list to a player in an alliance and the invitation to join one to
// anyone else; both are the alliance windows' content. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace zolt {

class UIMarketplaceWindow : public engine::Component {
public:
    engine::Ref<engine::GameObject> memberList;
    engine::Ref<engine::GameObject> joinAlliance;

protected:
    void OnEnable() override;
};

}  // namespace zolt
