/*
 * Builds a titled list of ranking prize rows from a template the caller passes, filling each as an
 * item or a gift. It only adds rows: a caller that fills the same block again has to clear the
 * grid first.
 */
#include "quests/UIGameEventRewardDisplay.h"

#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Widget.h"
#include "quests/UIGameEventLeaderboardsPrizeDisplay.h"

namespace zolt {

namespace w = engine::widgets;

void UIGameEventRewardDisplay::Set(const std::string& titleText, const engine::JsonPtr& prizes,
                                   const engine::ObjectTemplate& rowTemplate,
                                   GameEventPrize::EventPrizeType prizeType) {
    if (title) title->SetText(titleText);
    if (!grid || !rowTemplate) return;
    if (!prizes || !prizes->IsArray()) {
        if (prizes) engine::Log::Warning("ranking prizes: not a list: {}", prizes->Write());
        grid->Reposition();
        return;
    }
    engine::GameObject& list = grid->gameObject();
    // A list without a parent serves as its own stretch target.
    engine::GameObject* stretchTo = list.parent() ? list.parent() : &list;
    UIGameEventLeaderboardsPrizeDisplay* last = nullptr;
    for (const engine::Json& prize : prizes->Elements()) {
        engine::GameObject* row = rowTemplate(list);
        auto* display = row ? row->GetComponent<UIGameEventLeaderboardsPrizeDisplay>() : nullptr;
        // A row without the display script stays in the grid but is neither filled nor stretched.
        if (!display) continue;
        if (prizeType == GameEventPrize::EventPrizeType::Item)
            display->SetItem(prize);
        else
            display->SetGift(prize);
        if (auto* widget = row->GetComponent<w::Widget>()) {
            widget->SetUpdateAnchors(w::AnchorUpdate::OnUpdate);
            Utils::StretchWidget(widget, stretchTo, 20, -20);
        }
        last = display;
    }
    // This is the last row that has the display script, which need not be the last object in the
    // grid.
    if (last && last->border) last->border->gameObject().SetActive(false);
    grid->Reposition();
}

}  // namespace zolt
