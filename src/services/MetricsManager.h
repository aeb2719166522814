// `MetricsManager`: the analytics front, a start-scene manager kept for the whole run
// (`ZOLT::Singleton`). Every analytics call of the client comes here and becomes a task on the
// manager's own queue; the manager runs at most one task a frame on the main thread, and only
// that task talks to the analytics services. So any thread may log (socket and pool threads do),
// and no analytics work ever runs on a socket thread or inside the caller's routine.
// - `LogEvent` queues a custom event for the engine's analytics (`engine::sdk::Analytics`): the
//   name and the parameters as a text dictionary, in the caller's order (a repeated key keeps
//   its first place and takes its last value). The service's result is not examined.
// - `LogScreen` queues a screen view; when it runs it is sent to the analytics-and-messaging
//   service with the screen class "Window" if `FirebaseManager` reports the service available,
//   and dropped otherwise (not kept for later).
// - While no manager is registered (before the start scene, after it is gone) both return
//   without effect and without a log line.
// - The queue holds at most 100 waiting tasks; a task offered to a full queue is dropped (one
//   log line a second at most says how many). A task runs outside the queue's lock, so a task
//   may log further events (they run in later frames) and an offering thread never waits for a
//   running one. A task that throws is logged and the next one runs next frame.
// - First start on the device: the registered manager stores "is_first_session" = "true" in the
//   preferences and saves them at once; it is never removed, and nothing reads it back.
// Tasks still waiting when the manager goes are dropped unrun. Nothing is reset at re-login.
#pragma once

#include "core/TaskQueue.h"
#include "data/ZOLT/Singleton.h"
#include "engine/sdk/TextValues.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace zolt {

class User;  // core/User.h, the player's own record

using MetricsParameters = engine::sdk::TextValues;

class MetricsManager : public ZOLT::Singleton<MetricsManager> {
public:
    static constexpr std::string_view kScreenClass = "Window";
    static constexpr std::string_view kFirstSessionKey = "is_first_session";

    MetricsManager() = default;
    ~MetricsManager() override;

    // Any thread.
    static void LogEvent(std::string eventName, MetricsParameters parameters = {});
    // Any thread; the window stack calls it at every change of the active window.
    static void LogScreen(std::string screenName);
    // No effect; the hub calls it once per login with the new player record.
    static void SetUser(const User& user);

    // Any thread. False when the task was dropped (full queue, or an empty task).
    bool ScheduleTask(Task task);
    std::size_t WaitingTasks() const { return queue_.Count(); }

protected:
    void Awake() override;
    void Update() override;  // runs one waiting task
    void OnDestroy() override;

private:
    // Offers a task to the registered manager; false when there is none or it refused.
    static bool Offer(Task task);
    void Unregister();

    TaskQueue queue_{"MetricsManager"};
};

}  // namespace zolt
