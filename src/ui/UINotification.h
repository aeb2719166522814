// `UINotification`: the toast keeper. Every feature reports the outcome of an action through it;
// toasts never overlap: they queue and show one after another. A toast is copied from a template
// as a child of the keeper's object, set 10 units inside the keeper's left and right edges, and
// shown by the queue runner:
//   0 s    the notification sound; the toast activates, fades in (0.3 s) and slides to (0, 30, 0)
//          (0.2 s);
//   2.4 s  it leaves the queue and fades out (0.3 s), then it is destroyed (2.7 s);
//   3 s    the next toast starts; with none waiting the runner ends, and the next toast queued
//          shows at once.
// A toast destroyed while it waits is skipped silently and still leaves the queue at its time.
// With the test-automation flag (`TestAutomationControl::IsTestVersion`) nothing is queued or
// shown. All times are engine time. The keeper registers itself as `Instance()` when it wakes,
// unless one is registered already. Main thread only; other threads reach it through
// `GameManager::ScheduleTask`.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/SceneTemplate.h"
#include "ui/UINotificationItemWRewards.h"

#include <deque>
#include <string>
#include <vector>

namespace zolt {

class UINotification : public engine::Component {
public:
    // Builders of a plain toast (with a UINotificationItem) and of a rewards toast (with a
    // UINotificationItemWRewards).
    SceneTemplate notificationItemGeneralTemplate;
    SceneTemplate notificationItemWRewardsTemplate;
    float displayDuration = 3;       // from one toast's start to the next one's
    float animationDuration = 0.3f;  // fade in and fade out

    // The keeper, or null.
    static UINotification* Instance();

    // Queues a plain toast: usually terms of the catalogue, with an icon sprite such as
    // "error_icon".
    void Show(const std::string& title, const std::string& textContent,
              const std::string& iconName);
    void ShowWithRewards(const std::string& title, const Rewards& rewards,
                         const std::string& iconName);
    // Queues a prepared, inactive toast object (a child of the keeper's object).
    void AddNotification(engine::GameObject* notification);

    // The toasts waiting or on screen, the one on screen first (null for destroyed ones).
    std::vector<engine::GameObject*> notifications() const;
    bool runnerActive() const { return running_; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::GameObject* Copy(const SceneTemplate& from, const char* what);
    void Enqueue(engine::GameObject& toast);
    engine::Routine Runner();
    void DisplayNotification(engine::Ref<engine::GameObject> notification);
    void TakeDownOldest();

    std::deque<engine::Ref<engine::GameObject>> m_Notifications;
    bool running_ = false;
};

}  // namespace zolt
