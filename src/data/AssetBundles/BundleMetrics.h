// The bundle managers' analytics events ("ERROR_LOADING_ASSET_BUNDLE" with "Product" and "URL"),
// sent through a slot that the analytics front (`MetricsManager`, a later subsystem) fills when
// it starts, so the asset code needs nothing of it. With no slot set an event is dropped. The
// parameters are a text dictionary in the caller's order. Any thread: the slot is read under a
// mutex and called outside it.
#pragma once

#include <functional>
#include <string>

#include "engine/sdk/TextValues.h"

namespace zolt::AssetBundles {

using EventParameters = engine::sdk::TextValues;
using LogEventHook = std::function<void(const std::string& eventName, const EventParameters&)>;

class BundleMetrics {
public:
    static void SetLogEvent(LogEventHook hook);
    static void LogEvent(const std::string& eventName, const EventParameters& parameters);
};

}  // namespace zolt::AssetBundles
