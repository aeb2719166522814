/*
 * Resolves the research guide's category to a tab, hooks the tab's button and shows the pointer
 * for it.
 */
#include "services/PressResearchCategory.h"

#include "data/ResearchTypes.h"
#include "quests/UIQuestGuide.h"
#include "services/UIOnboardingHolder.h"

namespace zolt {

void PressResearchCategory::OnEnter() {
    UIOnboardingHolder* holder = Holder();
    UIQuestGuide* guide = holder ? holder->researchGuide.get() : nullptr;
    // With no guide on show the step passes without hooking anything.
    if (!guide || !guide->gameObject().activeSelf()) return Finish();
    if (guide->researchID == ResearchTypes::Type::None) {
        guide->gameObject().SetActive(false);
        return Finish();
    }
    // The lookup is by name, so the tabs under `parent` must be named exactly as
    // `GetCategoryString` spells the categories.
    engine::GameObject* tab =
        parent ? parent->Find(ResearchTypes::GetCategoryString(guide->researchID)) : nullptr;
    if (!tab) return Missing("research category tab");
    child = tab;
    button = tab->GetComponentInChildren<engine::widgets::Button>();
    if (!button) return Missing("button of the research category tab");
    HookPress(*button);
    ShowArrow(false, true);
    Finish();
}

}  // namespace zolt
