// `DailyTaskThreshold`: one chest of the daily-task points bar, opened once the day's points reach
// its `Key`, as the hub lists them (`GameManager.dailyTaskThresholds`). The chest's item rewards
// are not kept here: the hub stores each chest's "rewards" array under its key
// (`GameManager.dailyTasksThresholdRewards`). A chest can be collected while `CanBeCollected` (set
// by the daily-tasks window) is set and `IsCollected` is not. Main thread.
#pragma once

#include <array>
#include <cstdint>

namespace zolt {

namespace engine {
class Json;
}

class DailyTaskThreshold {
public:
    // The one status with a meaning; its lower-case name is the status text of an opened chest.
    enum class Status : std::int32_t { Collected = 0 };

    // The five chest thresholds of the bar.
    static constexpr std::array<std::int32_t, 5> DailyTasksThresholdValues{20, 40, 60, 80, 100};

    // One value of "thresholds" and its member name read as a number. "status" "collected"
    // (exactly) marks the chest collected.
    DailyTaskThreshold(const engine::Json& node, std::int32_t key);

    void UpdateStatus() { IsCollected = true; }

    std::int32_t Key = 0;
    bool IsCollected = false;
    bool CanBeCollected = false;
};

}  // namespace zolt
