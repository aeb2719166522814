#include "services/MetricsManager.h"

#include "data/AssetBundles/BundleMetrics.h"
#include "engine/Preferences.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/AnalyticsMessaging.h"
#include "services/FirebaseManager.h"

#include <mutex>
#include <utility>

namespace zolt {

namespace {

// The manager that takes the calls of `LogEvent` and `LogScreen`. Held under a lock rather than
// read through `Instance()`: callers on other threads must never reach a manager that the main
// thread is destroying, and a missing manager is normal here (no error line).
std::mutex liveMutex;
MetricsManager* live = nullptr;

// A dictionary's view of the parameters: one entry per key, at its first place, its last value.
MetricsParameters ToDictionary(MetricsParameters parameters) {
    MetricsParameters dictionary;
    dictionary.reserve(parameters.size());
    for (auto& [key, value] : parameters) {
        bool found = false;
        for (auto& entry : dictionary) {
            if (entry.first == key) {
                entry.second = std::move(value);
                found = true;
                break;
            }
        }
        if (!found) dictionary.emplace_back(std::move(key), std::move(value));
    }
    return dictionary;
}

}  // namespace

MetricsManager::~MetricsManager() {
    Unregister();
}

void MetricsManager::Awake() {
    ZOLT::Singleton<MetricsManager>::Awake();
    if (!IsRegistered()) return;  // a second copy, on its way out
    {
        std::lock_guard lock(liveMutex);
        live = this;
    }
    // The asset bundles' events come here through their slot.
    AssetBundles::BundleMetrics::SetLogEvent(
        [](const std::string& eventName, const MetricsParameters& parameters) {
            LogEvent(eventName, parameters);
        });
    if (!engine::Preferences::HasKey(kFirstSessionKey)) {
        engine::Preferences::SetString(kFirstSessionKey, "true");
        engine::Preferences::Save();
    }
}

void MetricsManager::OnDestroy() {
    Unregister();
}

void MetricsManager::Unregister() {
    std::lock_guard lock(liveMutex);
    if (live == this) live = nullptr;
}

void MetricsManager::Update() {
    queue_.RunOne();
}

bool MetricsManager::ScheduleTask(Task task) {
    return queue_.Schedule(std::move(task));
}

bool MetricsManager::Offer(Task task) {
    std::lock_guard lock(liveMutex);
    return live && live->ScheduleTask(std::move(task));
}

void MetricsManager::LogEvent(std::string eventName, MetricsParameters parameters) {
    Offer([name = std::move(eventName), values = ToDictionary(std::move(parameters))] {
        engine::sdk::Analytics::CustomEvent(name, values);
    });
}

void MetricsManager::LogScreen(std::string screenName) {
    Offer([name = std::move(screenName)] {
        const FirebaseManager* service = FirebaseManager::Instance();
        if (service && service->Status() == engine::sdk::DependencyStatus::Available)
            engine::sdk::AnalyticsMessaging::SetCurrentScreen(name, kScreenClass);
    });
}

void MetricsManager::SetUser(const User&) {}

}  // namespace zolt
