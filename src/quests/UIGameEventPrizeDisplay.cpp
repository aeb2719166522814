/*
 * Fills one point tier with its caption and prize rows and colours it by whether the tier is
 * reached. Set clears the old rows and hands the prize list to AddRewards, which repositions the
 * grid once the rows are in; SetEmpty clears and repositions by itself. MarkReached and
 * MarkDefault touch just the icon and two colours, so they can run before or after the fill.
 */
#include "quests/UIGameEventPrizeDisplay.h"

#include "data/Timer.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Widget.h"
#include "quests/UIGameEventPrizeListing.h"
#include "ui/ScriptLocalization.h"

namespace zolt {

namespace w = engine::widgets;

void UIGameEventPrizeDisplay::OnEnable() {
    // The callback holds a Ref and tests it, since the block or its label can be gone when the
    // half second is over.
    StartRoutine(Timer::Start(0.5f, [self = engine::Ref<UIGameEventPrizeDisplay>(this)] {
        if (!self || !self->prizePoints) return;
        self->prizePoints->ResetAndUpdateAnchors();
        self->prizePoints->SetUpdateAnchors(w::AnchorUpdate::OnEnable);
    }));
}

void UIGameEventPrizeDisplay::Set(const GameEventPrize& prize, int /*level*/) {
    if (prizePoints)
        prizePoints->SetText("- " + Utils::FormatNumber(prize.PointsNeeded) + " " +
                             ScriptLocalization::Points());
    // Rows are cleared here and not in AddRewards, so calling AddRewards alone adds to the rows
    // already there.
    if (rewardsGrid) Utils::ClearChildren(&rewardsGrid->gameObject());
    AddRewards(prize.Items, prize.PrizeType);
}

void UIGameEventPrizeDisplay::SetEmpty() {
    if (prizePoints) prizePoints->SetText("");
    if (!rewardsGrid) return;
    Utils::ClearChildren(&rewardsGrid->gameObject());
    rewardsGrid->Reposition();
}

void UIGameEventPrizeDisplay::AddRewards(const engine::JsonPtr& prizes,
                                         GameEventPrize::EventPrizeType prizeType) {
    if (!rewardsGrid || !prizeItemListing) return;
    if (!prizes || !prizes->IsArray()) {
        // A null list is passed over silently; a value that is not an array is logged with its
        // content.
        if (prizes) engine::Log::Warning("tier prizes: not a list: {}", prizes->Write());
        rewardsGrid->Reposition();
        return;
    }
    UIGameEventPrizeListing* last = nullptr;
    for (const engine::Json& prize : prizes->Elements()) {
        engine::GameObject* row = prizeItemListing(rewardsGrid->gameObject());
        auto* listing = row ? row->GetComponent<UIGameEventPrizeListing>() : nullptr;
        // A row without the listing script is neither filled nor stretched, and does not count as
        // the last one.
        if (!listing) continue;
        if (prizeType == GameEventPrize::EventPrizeType::Item)
            listing->SetItem(prize);
        else
            listing->SetGift(prize);
        if (auto* widget = row->GetComponent<w::Widget>())
            Utils::StretchWidget(widget, &gameObject(), 20, -20);
        last = listing;
    }
    // With no filled row, last is still null and there is no border to hide.
    if (last && last->border) last->border->SetActive(false);
    rewardsGrid->Reposition();
}

void UIGameEventPrizeDisplay::MarkReached() {
    if (prizeStatusIcon) prizeStatusIcon->SetSpriteName("mark_check");
    if (prizeHeader) prizeHeader->SetColor(reachedPrizeHeaderColor);
    if (prizeStatusBackground) prizeStatusBackground->SetColor(reachedPrizeStatusColor);
}

// Undoes MarkReached, as the window checks the status again on each fill and reuses the block.
void UIGameEventPrizeDisplay::MarkDefault() {
    if (prizeStatusIcon) prizeStatusIcon->SetSpriteName("mark_x");
    if (prizeHeader) prizeHeader->SetColor(defaultPrizeHeaderColor);
    if (prizeStatusBackground) prizeStatusBackground->SetColor(defaultPrizeStatusColor);
}

}  // namespace zolt
