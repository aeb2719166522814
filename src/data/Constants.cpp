/*
 * Finds scene layer indexes by name, two of them through a replaceable lookup whose answers are
 * kept in globals, and the rest from a fixed table.
 */
#include "data/Constants.h"

#include "data/UtilsHooks.h"

namespace zolt {

namespace {

int g_mainUiLayer = -1;
int g_arLayer = -1;

int Cached(int& cache, std::string_view name) {
    if (cache == -1) cache = UtilsHooks::LayerIndex(name);
    return cache;
}

}  // namespace

int Constants::MainUiLayer() {
    return Cached(g_mainUiLayer, MAIN_UI_LAYER);
}

int Constants::ARLayer() {
    return Cached(g_arLayer, AR_LAYER);
}

int Constants::GameSceneLayerIndex(std::string_view name) {
    struct Entry {
        std::string_view name;
        int index;
    };
    static constexpr Entry kLayers[] = {{MAIN_UI_LAYER, 0},     {ENGINE_UI_LAYER, 5},
                                        {OVER_ENGINE_UI_LAYER, 6}, {KINGDOM_MAP_LAYER, 8},
                                        {AR_LAYER, 9}};
    // The match is exact: "Main UI" gives 0, a real index, while "main ui" falls through to -1.
    for (const Entry& e : kLayers)
        if (e.name == name) return e.index;
    return -1;
}

void Constants::ResetLayerCache() {
    g_mainUiLayer = -1;
    g_arLayer = -1;
}

}  // namespace zolt
