// `FortsHandler`: the monster forts of the configuration's "newForts", reached as `Game.Forts`
// (and `Game::GetFortsConfig`). The model root makes an empty one when it is created and keeps it
// across logins. This is only its place in the model: the world map builds the table and its
// queries in this class. Main thread, like the model.
#pragma once

namespace zolt {

class FortsHandler {
public:
    FortsHandler() = default;
    virtual ~FortsHandler() = default;
};

}  // namespace zolt
