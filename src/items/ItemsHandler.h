// `ItemsHandler`: the item catalogue and the player's inventory, reached as `Game.Items`. The
// model root makes one when it is created and keeps it across logins. This is only its place in
// the model: the items subsystem builds the catalogue, the inventory and their operations in this
// class. Main thread, like the model.
#pragma once

#include "engine/Json.h"

namespace zolt {

class ItemsHandler {
public:
    ItemsHandler() = default;
    virtual ~ItemsHandler() = default;

    // The player's inventory as the login data gives it: item id to the amount owned.
    engine::Json PlayerItems = engine::Json::Object();
};

}  // namespace zolt
