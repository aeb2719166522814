// A fresh engine with the outside-service stand-ins back at their defaults and the preferences
// in a folder of the test's own, for the analytics front and its neighbours.
#pragma once

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/AnalyticsMessaging.h"
#include "engine/sdk/Attribution.h"
#include "engine/support/TempFolder.h"
#include "support/EngineFixture.h"

namespace zolt::test {

inline void ResetServiceStandIns() {
    engine::sdk::Analytics::Reset();
    engine::sdk::AnalyticsMessaging::Reset();
    engine::sdk::Attribution::Reset();
}

class ServicesTest : public EngineTest {
protected:
    ServicesTest() {
        ResetServiceStandIns();
        engine::Preferences::Open(prefsFolder.path());
    }
    ~ServicesTest() override {
        engine::Preferences::Close();
        engine::Log::SetLevel(savedLevel);
    }

    // The names of the custom events sent so far, in order.
    static std::vector<std::string> SentNames() {
        std::vector<std::string> names;
        for (const auto& e : engine::sdk::Analytics::Events()) names.push_back(e.name);
        return names;
    }

    // Catch every line, debug and trace included (for the checks that secrets stay out).
    void LogEverything() { engine::Log::SetLevel(engine::LogLevel::Trace); }

    TempFolder prefsFolder;
    engine::LogLevel savedLevel = engine::Log::Level();
};

}  // namespace zolt::test
