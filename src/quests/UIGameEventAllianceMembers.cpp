/*
 * Lists the alliance members' event points from `Game::AllianceEventMembers`, one templated row
 * per member. The rows are built when the window is enabled and destroyed when it is disabled, so
 * each opening shows the list as it stands then and no row appears twice.
 */
#include "quests/UIGameEventAllianceMembers.h"

#include "core/Game.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Widget.h"
#include "quests/UIGameEventAllianceMemberDisplay.h"

namespace zolt {

namespace w = engine::widgets;

void UIGameEventAllianceMembers::OnEnable() {
    DisplayAllianceEventMembers();
    if (scrollView) {
        // The scroll position is reset only after the rows exist, so that it is worked out from
        // the new content.
        scrollView->ResetPosition();
        scrollView->SetDragEffect(w::DragEffect::MomentumAndSpring);
    }
}

void UIGameEventAllianceMembers::OnDisable() {
    if (grid) Utils::ClearChildren(&grid->gameObject());
}

void UIGameEventAllianceMembers::DisplayAllianceEventMembers() {
    if (!grid) return;
    const engine::JsonPtr& members = Game::Instance().AllianceEventMembers;
    // A null list is an ordinary empty case and isn't logged; only a value of another type is.
    if (members && !members->IsArray())
        engine::Log::Warning("alliance event members: not a list: {}", members->Write());
    engine::GameObject& list = grid->gameObject();
    if (members && members->IsArray() && rowTemplate) {
        for (const engine::Json& member : members->Elements()) {
            engine::GameObject* row = rowTemplate(list);
            auto* display = row ? row->GetComponent<UIGameEventAllianceMemberDisplay>() : nullptr;
            if (!display) continue;
            display->Set(member);
            if (auto* widget = row->GetComponent<w::Widget>())
                Utils::StretchWidget(widget, list.parent() ? list.parent() : &list, 10, -10);
        }
    }
    // The layout runs even when no row was added.
    grid->Reposition();
    grid->SetRepositionNow(true);
}

}  // namespace zolt
