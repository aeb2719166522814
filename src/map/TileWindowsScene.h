// `TileWindowsScene`: the tile windows' trees on the modal panels that the map scene adds (the
// resource, wonder, monster, terrain and forest tiles), the landmark modal, the landmark bonus
// display of the own castle on the map's view, and the two wonder windows the wonder's window
// opens (empty until the kingdom's wonder screens fill them). Each part is added only when the
// layout has none. Main thread only.
#pragma once

namespace zolt {

class GameManager;

class TileWindowsScene {
public:
    static void Build(GameManager& hub);
};

}  // namespace zolt
