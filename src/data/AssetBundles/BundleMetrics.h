// The bundle managers' analytics events ("ERROR_LOADING_ASSET_BUNDLE" with "Product" and "URL"),
// sent through a slot that the game fills at start with the metrics front
// (`MetricsManager.LogEvent`), so the asset subsystem needs nothing of it. With no slot set an
// event is dropped. Set the slot on the main thread before the managers start (tests set their
// own); events are sent on the main thread.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace zolt::AssetBundles {

using EventParameters = std::map<std::string, std::string>;
using LogEventHook = std::function<void(const std::string& eventName, const EventParameters&)>;

class BundleMetrics {
public:
    static void SetLogEvent(LogEventHook hook);
    static void LogEvent(const std::string& eventName, const EventParameters& parameters);
};

}  // namespace zolt::AssetBundles
