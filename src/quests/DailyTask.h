// `DailyTask`: one small goal of the day (gather food, heal troops, destroy a monster...), as the
// hub lists them (`GameManager.dailyTasks`). A finished task waits with the status text
// "completed" until the player collects it for its points and resources. Built from one task
// object; the progress and the status change in place by the daily-task pushes. Main thread.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zolt {

namespace engine {
class Json;
}

class DailyTask {
public:
    enum class Reward : std::int32_t {
        Points = 0,
        Food = 1,
        Stone = 2,
        Iron = 3,
        Wood = 4,
        Silver = 5
    };
    // The one status with a meaning; its lower-case name is the status text of a collectable task.
    enum class Status : std::int32_t { Completed = 0 };

    // {"id", "status", "points", "progress", "rewards" {"resources" {"food", "stone", "iron",
    // "wood", "silver"}}, "requirement" {"type", "what", "howMany"}}. The Points slot takes
    // "points" only when "rewards" is present. Missing keys leave 0 or the empty text.
    explicit DailyTask(const engine::Json& node);

    // "completed", exactly.
    bool IsAvailableForCollect() const { return status_ == "completed"; }
    void UpdateProgress(std::int32_t newProgress) { Progress = newProgress; }
    void UpdateStatus() { status_ = "completed"; }
    std::int32_t GetRewardValue(Reward reward) const;
    // The term "DailyTasks" + Type + What (each with its first letter upper-cased, "Single"
    // appended for one monster to destroy), translated, with "{AMOUNT}" replaced by `HowMany`;
    // empty when the term has no text.
    std::string GetTitle() const;
    // The sprite of the task's "what" (`ItemsHandler.AvailableDailyTasks`); empty when it has
    // none.
    std::string GetSpriteName() const;

    const std::string& StatusText() const { return status_; }
    std::int32_t Points() const { return points_; }
    const std::string& Type() const { return type_; }
    const std::string& What() const { return what_; }

    std::int32_t Id = 0;
    std::int32_t Progress = 0;
    std::int32_t HowMany = 0;

private:
    std::string status_;
    std::int32_t points_ = 0;
    std::array<std::int32_t, 6> rewards_{};
    std::string type_;
    std::string what_;
};

}  // namespace zolt
