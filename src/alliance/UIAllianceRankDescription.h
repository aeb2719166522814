// `UIAllianceRankDescription`: the rank privileges window (`uiWindows.allianceRankPrivileges`):
// what one alliance rank may do, one granted or refused mark per right, and for the leader an
// extra line with the adviser. Fields are set where the scene is built; main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/Sprite.h"

#include <array>
#include <cstdint>

namespace zolt {

class UIAllianceRankDescription : public engine::Component {
public:
    // The rights in the window's order.
    enum class Right {
        Promote,
        Demote,
        Kick,
        PrivateMessaging,
        TransferLeadership,
        GoToCastle,
        ChangeStatus,
        LoginActivity,
        Invite,
        ApproveApplications,
    };
    static constexpr std::size_t kRights = 10;

    std::array<engine::Ref<engine::widgets::Sprite>, kRights> rightSprites;  // by `Right`
    engine::Ref<engine::GameObject> rank5Line;
    engine::Ref<engine::widgets::Sprite> adviserSprite;

    // Whether rank 1 to 5 has the right; no rank outside them has any.
    static bool Grants(std::int32_t rank, Right right);

    // The marks of `rank`; a rank outside 1 to 5 changes only the leader's line, hidden.
    void Set(std::int32_t rank);
    static void SetAccess(engine::widgets::Sprite* sprite, bool granted);
};

}  // namespace zolt
