/*
 * Copies toasts from templates, queues them and shows them from a single routine. Two clocks work
 * on the queue: the runner shows the front toast and sleeps for `displayDuration`, while a timer
 * started with each toast removes it from the front. The timer has to fire before the runner
 * wakes, otherwise the same toast would be shown again. `running_` keeps a second runner from
 * starting.
 */
#include "ui/UINotification.h"

#include "data/TestAutomationControl.h"
#include "data/Timer.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/widgets/AnchoredRect.h"
#include "services/SoundManager.h"
#include "ui/UINotificationItem.h"

namespace zolt {

using engine::GameObject;
using engine::Inactive;
using engine::Ref;
using engine::widgets::AnchoredRect;

namespace {
Ref<UINotification>& Registered() {
    static Ref<UINotification> instance;
    return instance;
}
}  // namespace

UINotification* UINotification::Instance() {
    return Registered().get();
}

void UINotification::Awake() {
    // The first keeper to wake stays registered; OnDestroy clears the entry only for that one, so
    // a spare keeper can go without unregistering it.
    if (!Registered()) Registered() = this;
}

// Disabling just the component leaves `running_` set. The queue is kept in either case, so a new
// runner begins with the oldest toast left.
void UINotification::OnDisable() {
    // Routines end with the object's activity; the next toast must start a runner again.
    if (!gameObject().activeInHierarchy()) running_ = false;
}

void UINotification::OnDestroy() {
    if (Registered().get() == this) Registered().reset();
}

GameObject* UINotification::Copy(const SceneTemplate& from, const char* what) {
    GameObject* toast = from ? from(gameObject()) : nullptr;
    if (!toast) engine::Log::Error("UINotification: no {} toast template", what);
    return toast;
}

void UINotification::Show(const std::string& title, const std::string& textContent,
                          const std::string& iconName) {
    if (TestAutomationControl::IsTestVersion) return;
    GameObject* toast = Copy(notificationItemGeneralTemplate, "plain");
    if (!toast) return;
    // Inactive objects are included so that the item is found even if the template's copy is not
    // active.
    if (auto* item = toast->GetComponentInChildren<UINotificationItem>(Inactive::Include))
        item->Set(title, textContent, iconName);
    Enqueue(*toast);
}

void UINotification::ShowWithRewards(const std::string& title, const Rewards& rewards,
                                     const std::string& iconName) {
    if (TestAutomationControl::IsTestVersion) return;
    GameObject* toast = Copy(notificationItemWRewardsTemplate, "rewards");
    if (!toast) return;
    if (auto* item = toast->GetComponentInChildren<UINotificationItemWRewards>(Inactive::Include))
        item->Set(title, rewards, iconName);
    Enqueue(*toast);
}

void UINotification::Enqueue(GameObject& toast) {
    // Stretched across the keeper with 10 px either side, hidden until its turn.
    if (auto* rect = AnchoredRect::On(toast)) {
        rect->leftAnchor.Set(&gameObject(), 0, 10);
        rect->rightAnchor.Set(&gameObject(), 1, -10);
        rect->UpdateAnchors();
    }
    // Has to come before queueing: with an idle queue the runner may show the toast straight away,
    // and hiding it afterwards would undo that.
    toast.SetActive(false);
    AddNotification(&toast);
}

void UINotification::AddNotification(GameObject* notification) {
    if (TestAutomationControl::IsTestVersion) return;
    m_Notifications.emplace_back(notification);
    if (running_) return;
    // Set before the start, so a toast queued during the runner's first step does not start
    // another runner.
    running_ = true;
    if (!StartRoutine(Runner())) running_ = false;  // an inactive keeper shows nothing
}

std::vector<GameObject*> UINotification::notifications() const {
    std::vector<GameObject*> out;
    for (const Ref<GameObject>& n : m_Notifications) out.push_back(n.get());
    return out;
}

// Never pops the queue itself; TakeDownOldest does. The queue is tested again only after the full
// wait: with the default times, a toast added at 2.5 s, when the last one has already left, still
// waits until 3 s.
engine::Routine UINotification::Runner() {
    while (!m_Notifications.empty()) {
        DisplayNotification(m_Notifications.front());
        co_await engine::Seconds(displayDuration);
    }
    running_ = false;
}

void UINotification::DisplayNotification(Ref<GameObject> notification) {
    if (TestAutomationControl::IsTestVersion) return;
    if (GameObject* toast = notification.get()) {
        if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayNotificationSound();
        toast->SetActive(true);
        if (auto* rect = AnchoredRect::On(*toast))
            engine::Tweens::AlphaTo(*rect, 1.0f, animationDuration);
        engine::Tweens::LocalMoveTo(*toast, {0, 30, 0}, 0.2f);
    }
    Ref<UINotification> self(this);
    // With the defaults this is 3 - 2 * 0.3 = 2.4 s, so the fade-out ends at 2.7 s, before the
    // next toast. It is started for a destroyed toast too, as its entry must still leave the
    // queue. `self` is a `Ref` because the keeper may be gone by then.
    StartRoutine(Timer::Start(displayDuration - 2 * animationDuration, [self] {
        if (self) self->TakeDownOldest();
    }));
}

void UINotification::TakeDownOldest() {
    if (m_Notifications.empty()) return;
    Ref<GameObject> oldest = m_Notifications.front();
    m_Notifications.pop_front();
    GameObject* toast = oldest.get();
    if (!toast) return;
    AnchoredRect* rect = AnchoredRect::On(*toast);
    // Without a rect there is no alpha to fade, so the toast goes at once.
    if (!rect) {
        engine::Object::Destroy(toast);
        return;
    }
    // Its end destroys the toast: a feature stopping all its own animations must not leave the
    // toast on screen for good.
    engine::Tweens::AlphaTo(*rect, 0.0f, animationDuration)
        .SetSurviveKillAll()
        .OnComplete([oldest] { engine::Object::Destroy(oldest.get()); });
}

}  // namespace zolt
