/*
 * Fills one list row from a subscription and wires its button to hand that subscription to the
 * store before the details window is shown, with the title sent last.
 */
#include "store/UIActiveAutoRenewableSubscription.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "store/Subscription.h"
#include "store/UIStore.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"

#include <string>
#include <utility>

namespace zolt {

void UIActiveAutoRenewableSubscription::Set(std::shared_ptr<Subscription> shown) {
    subscription = std::move(shown);
    if (!subscription) return;
    const std::string title = ScriptLocalization::Translate(subscription->SpecialTitle);
    if (engine::widgets::Label* label = name.get()) label->SetText(title);
    engine::widgets::Button* more = showMoreButton.get();
    if (!more) return;
    // The handler keeps its own copies of the subscription and title, so a press uses nothing of
    // this row; the store is looked up only then.
    more->onClick.Set([held = subscription, title] {
        GameManager* hub = GameManager::Instance();
        UIStore* s = hub && hub->uiScripts ? hub->uiScripts->store.get() : nullptr;
        if (!s) return;
        s->showAutoRenewableSubscription = true;
        s->SetSubscription(held, Subscription::AutoRenewableSubscriptionShowType::Subscribed);
        s->ShowDetailsWindow();
        s->UpdateTitle(title);
    });
}

}  // namespace zolt
