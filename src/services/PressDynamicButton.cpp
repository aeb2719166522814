/*
 * Settles on one target object, then hooks the first button found beneath its children.
 */
#include "services/PressDynamicButton.h"

#include "quests/UIQuestGuide.h"
#include "services/UIOnboardingHolder.h"

namespace zolt {

void PressDynamicButton::OnEnter() {
    engine::GameObject* target = gameobj.get();
    // An active guide without a tile is passed over, so an earlier guide's tile or `gameobj` stays
    // the target.
    if (UIOnboardingHolder* holder = Holder())
        for (const engine::Ref<UIQuestGuide>* guide :
             {&holder->buildGuide, &holder->upgradeGuide, &holder->researchGuide,
              &holder->trainGuide, &holder->speedUpGuide})
            if (*guide && (*guide)->gameObject().activeSelf() && (*guide)->targetTile)
                target = (*guide)->targetTile.get();
    if (!target) return Missing("target of the dynamic button");
    // Reset because `!button` drives the search: one kept from an earlier entry would end the loop
    // before its first child.
    button = nullptr;
    for (std::size_t i = 0; i < target->childCount() && !button; ++i)
        button = target->GetChild(i)->GetComponentInChildren<engine::widgets::Button>();
    if (!button) return Missing("button under '" + target->name() + "'");
    HookPress(*button);
    Finish();
}

}  // namespace zolt
