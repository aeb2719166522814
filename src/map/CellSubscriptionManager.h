// `CellSubscriptionManager`: the 2D world map's subscription of map cells. The server sends map
// content only for the cells a client has subscribed to; a cell is 8 tiles across and 16 down,
// 2048 cells to a world row and 1024 rows. Its state is static, one per process.
//
// This is the part the records and the view switch need: the cell arithmetic and the pending
// reset. `unsubscribeOnEnableOrDisable` is set by the end of loading and by every switch between
// city and map, so the next opening of the map subscribes afresh and the next closing ends the
// subscription. Main thread only, like the map.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <cstdint>

namespace zolt {

class CellSubscriptionManager : public engine::Component {
public:
    // (floor(x / 8), floor(y / 16)): the cell that holds a grid position.
    static engine::Vector2 GridToCell(std::int32_t x, std::int32_t y);
    static engine::Vector2 GridToCell(engine::Vector2 gridPosition);
    // trunc(cx) + trunc(cy * 2048): 0 to 2,097,151 for the cells of the world. Cells outside it
    // give ids by the same formula (negative, or a cell of the next row); the server answers them
    // like any other.
    static std::int32_t GetCellId(engine::Vector2 cell);

    // A view switch is pending: the next enable or disable of the map resets the subscription.
    static inline bool unsubscribeOnEnableOrDisable = false;
};

}  // namespace zolt
