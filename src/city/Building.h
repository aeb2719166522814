// `Building`: a building the player owns, standing on one city tile, with its level. The model
// root keeps the completed ones by tile (`Game.m_Buildings`); the hub keeps what each tile shows.
// This is the base as the model's operations read it (tile and level); the city subsystem makes
// the seventeen kinds and their properties on it. A building made only to ask its kind's
// properties stands on tile -1. Main thread, like the model.
#pragma once

#include <cstdint>

namespace zolt {

class Building {
public:
    explicit Building(std::int32_t tile) : _tile(tile) {}
    virtual ~Building() = default;

    std::int32_t Level() const { return _level; }
    void SetLevel(std::int32_t level) { _level = level; }
    std::int32_t Tile() const { return _tile; }
    // The building type id (1 to 17).
    virtual std::int32_t Type() const = 0;

private:
    std::int32_t _level = 0;
    const std::int32_t _tile;
};

}  // namespace zolt
