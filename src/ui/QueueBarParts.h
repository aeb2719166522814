// The templates of the queue's rows, which every timed thing of the game shows the same way (the
// city's queue, a building's details, the boosts, the timed quests): a timer bar and an idle row,
// each made as the last child of `parent`. Main thread only.
#pragma once

namespace zolt::engine {
class GameObject;
}

namespace zolt::sceneparts {

engine::GameObject* MakeQueueBar(engine::GameObject& parent);
engine::GameObject* MakeQueueIdleRow(engine::GameObject& parent);

}  // namespace zolt::sceneparts
