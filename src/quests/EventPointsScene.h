// `EventPointsScene`: the templates of the event's point-action row and alliance member row, and
// the two windows the event window opens with them: how the event earns points
// ("EventHowItWorks") and every member's points ("EventAllianceMembers"). Each window is built,
// hidden, under the hub's window holder when asked for; the event window keeps them. Main thread
// only.
#pragma once

namespace zolt {

namespace engine {
class GameObject;
}

class GameManager;
class UIGameEventAllianceMembers;
class UIGameEventHowItWorks;

class EventPointsScene {
public:
    // A `UIGameEventPointListing` row, 800 wide and 60 high, as the last child of `parent`.
    static engine::GameObject* PointRow(engine::GameObject& parent);
    // A `UIGameEventAllianceMemberDisplay` row, 800 wide and 70 high.
    static engine::GameObject* MemberRow(engine::GameObject& parent);
    // Null without a window holder.
    static UIGameEventHowItWorks* HowItWorksWindow(GameManager& hub);
    static UIGameEventAllianceMembers* AllianceMembersWindow(GameManager& hub);
};

}  // namespace zolt
