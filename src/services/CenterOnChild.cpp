/*
 * Moves the nearest enclosing list to one entry, making that entry centre on click as well.
 */
#include "services/CenterOnChild.h"

#include "engine/widgets/CenterOnChild.h"

namespace zolt {

void CenterOnChild::OnEnter() {
    // Finishing first means the early returns below cannot stall the tutorial.
    Finish();
    if (!gameobj) return Missing("object to centre on");
    centerObject = gameobj->GetComponent<engine::widgets::Widget>();
    if (!gameobj->GetComponent<engine::widgets::CenterOnClick>())
        gameobj->AddComponent<engine::widgets::CenterOnClick>();
    engine::widgets::CenterOnChild* centre = nullptr;
    // The search starts at the parent, so a centring component on the entry itself is ignored.
    for (engine::GameObject* up = gameobj->parent(); up && !centre; up = up->parent())
        centre = up->GetComponent<engine::widgets::CenterOnChild>();
    if (!centre) return;
    centre->SetEnabled(true);
    centre->CenterOn(*gameobj);
    centre->SetEnabled(false);
}

}  // namespace zolt
