// `Game`: the model root, the one owner of the client's copy of the game state; created on first
// use through `Instance` and never destroyed. Main thread only, without locks, like every model
// member (push handlers hand their model changes to the main thread first).
//
// This is its first part: the members that the player's record and the resources need, which are
// public fields as in the rest of the model. The model-root work completes it (every other member,
// `ResetGameData`, the remaining operations) on these same members.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace zolt {

class Resource;
class User;

class Game {
public:
    static Game& Instance();

    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The player's record; null until the login reply's "user" arrives.
    std::shared_ptr<zolt::User> User;

    // The player's resources by type (1 stone to 5 silver); slot 0 is never used. Null until the
    // first store.
    std::array<std::shared_ptr<Resource>, 6> m_Resources;

    // Stores the record in the slot of its own type; a record of another type than 1 to 5 (an
    // empty one has 0) or none is not stored (logged).
    void setResource(std::shared_ptr<Resource> resource);
    // The record of that type; null before the first store and for a type without a slot.
    std::shared_ptr<Resource> getResource(std::int32_t type) const;

private:
    Game() = default;
};

}  // namespace zolt
