// `EventBlocksScene`: the templates of the blocks that the event window's current-event tab
// stacks: each builds one block as the last child of the given parent, 900 wide, with its parts
// and its component, and returns its object. The heights and offsets here are the scene's
// layout; the height rules are the blocks' own. Main thread only.
#pragma once

namespace zolt {

namespace engine {
class GameObject;
}

class EventBlocksScene {
public:
    // A text (the title and difficulty blocks); the how-it-works block adds its button.
    static engine::GameObject* Description(engine::GameObject& parent);
    static engine::GameObject* HowItWorks(engine::GameObject& parent);
    static engine::GameObject* Header(engine::GameObject& parent);
    static engine::GameObject* Timer(engine::GameObject& parent);
    static engine::GameObject* Points(engine::GameObject& parent);
    static engine::GameObject* ScorePoints(engine::GameObject& parent);
    static engine::GameObject* Prizes(engine::GameObject& parent);
    static engine::GameObject* Leaders(engine::GameObject& parent);
    static engine::GameObject* AllianceParticipation(engine::GameObject& parent);
    // The leaders block as the alliance's best members: member rows in its list.
    static engine::GameObject* MembersParticipation(engine::GameObject& parent);
    // One point tier (`UIGameEventPrizeDisplay`) of the prizes block.
    static engine::GameObject* TierPrize(engine::GameObject& parent, float y);
};

}  // namespace zolt
