// One value-player action counted on the device while a test runs: the action configured with a
// count no test reaches, a day-0 account and a threshold far above any score, so every
// `AppsFlyerManager::TrackEvent` of it raises its counter in the preferences (which the test has
// opened) and nothing scores. The configuration and the day flag are put back afterwards.
#pragma once

#include "core/Game.h"
#include "engine/Preferences.h"
#include "services/AppsFlyerEvent.h"
#include "services/AppsFlyerManager.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zolt::test {

class CountedAction {
public:
    explicit CountedAction(AppsFlyerEvent::EventName action)
        : action_(action),
          events_(std::move(Game::Instance().AppsFlyerEvents)),
          day0_(Game::Instance().IsDay0),
          threshold_(AppsFlyerManager::ThresholdValue) {
        Game& game = Game::Instance();
        game.AppsFlyerEvents = {std::make_shared<AppsFlyerEvent>(action, kNever, 1)};
        game.IsDay0 = true;
        AppsFlyerManager::ThresholdValue = std::numeric_limits<std::int32_t>::max();
        engine::Preferences::DeleteKey(AppsFlyerEvent::NameOf(action));
    }
    ~CountedAction() {
        Game& game = Game::Instance();
        game.AppsFlyerEvents = std::move(events_);
        game.IsDay0 = day0_;
        AppsFlyerManager::ThresholdValue = threshold_;
    }
    CountedAction(const CountedAction&) = delete;
    CountedAction& operator=(const CountedAction&) = delete;

    // How often the action was counted.
    int Times() const { return engine::Preferences::GetInt(AppsFlyerEvent::NameOf(action_), 0); }

private:
    static constexpr std::int32_t kNever = 1 << 30;

    AppsFlyerEvent::EventName action_;
    std::vector<std::shared_ptr<AppsFlyerEvent>> events_;
    bool day0_;
    std::int32_t threshold_;
};

}  // namespace zolt::test
