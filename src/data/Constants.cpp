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

void Constants::ResetLayerCache() {
    g_mainUiLayer = -1;
    g_arLayer = -1;
}

}  // namespace zolt
