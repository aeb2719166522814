// Names and fixed values that the map and the touch code share: scene layer names (two of them
// looked up by name and cached), map object tags, shader property names and two vectors.
// The cached layer indexes are main-thread only and take no lock.
#pragma once

#include <string_view>

#include "engine/Math.h"

namespace zolt {

class Constants {
public:
    // Index of the scene layer "Main UI" / "ARStuff". Looked up on a read while the cache holds -1
    // (so a scene without that layer is asked again on every read), then cached.
    static int MainUiLayer();
    static int ARLayer();
    // Forgets both cached indexes (for a scene project that changes its layers, and for tests).
    static void ResetLayerCache();
    // The game scene's layer table, which the scene installs as the layer lookup: the interface
    // on 0 (where every object starts), "UI" 5, "Over UI" 6, "Kingdom Map" 8 (the 2D map's tiles
    // and marches, off the interface), "ARStuff" 9; -1 for any other name.
    static int GameSceneLayerIndex(std::string_view name);

    // Where the map parks objects out of sight.
    static constexpr engine::Vector3 OFFSCREEN_POSITION{0, -10000, 0};
    // Euler angles in degrees that the map gives its tiles as local rotation.
    static constexpr engine::Vector3 TILE_ROTATION{0, 45, 0};

    static constexpr std::string_view TAG_KINGDOM_TILE = "KingdomTile";
    static constexpr std::string_view TAG_KINGDOM_MARCH = "KingdomMarch";
    // The game scene's UI root, whose height the 2D map measures its view in.
    static constexpr std::string_view TAG_MAIN_ROOT_UI = "MainRootUI";

    static constexpr std::string_view SLICE_AMOUNT = "_SliceAmount";
    static constexpr std::string_view COLOR = "_Color";
    static constexpr std::string_view MAIN_TEX = "_MainTex";
    static constexpr std::string_view GRID_COLOR = "_GridColor";
    static constexpr std::string_view UV_ROTATION = "_UvRotation";

    static constexpr std::string_view MAIN_UI_LAYER = "Main UI";
    // The layer drawn over the engine's own interface layer, and that interface layer.
    static constexpr std::string_view OVER_ENGINE_UI_LAYER = "Over UI";
    static constexpr std::string_view ENGINE_UI_LAYER = "UI";
    static constexpr std::string_view AR_LAYER = "ARStuff";
    static constexpr std::string_view KINGDOM_MAP_LAYER = "Kingdom Map";
};

}  // namespace zolt
