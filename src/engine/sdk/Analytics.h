// `Analytics`: the in-process stand-in for the engine's analytics service, which takes custom
// events (a name and a dictionary of text values). It records every call in order, with its
// values in the order given, for tests and for the client's own log of the road; it sends
// nothing anywhere. `FailNextCall` scripts the next event's result as a failure (the event is
// still recorded, with that result), as a real service may refuse one.
//
// Process-wide, like the service it stands for; safe from any thread (one mutex), but callers
// keep to the main thread, as the analytics front does. Values are recorded, never logged.
#pragma once

#include "engine/sdk/TextValues.h"

#include <string>
#include <string_view>
#include <vector>

namespace zolt::engine::sdk {

enum class AnalyticsResult { Ok = 0, Failed = 1 };

struct AnalyticsEvent {
    std::string name;
    TextValues values;
    AnalyticsResult result = AnalyticsResult::Ok;
};

class Analytics {
public:
    // The service: sends one custom event.
    static AnalyticsResult CustomEvent(std::string_view name, const TextValues& values);

    // Script and records.
    static void FailNextCall();
    static std::vector<AnalyticsEvent> Events();
    // Forgets every record and script.
    static void Reset();
};

}  // namespace zolt::engine::sdk
