/*
 * Builds a scrollable list with a block for each usable level in the Game instance's referral
 * rewards. Start defers the work to a routine, which calls DisplayPrizes after the current frame
 * has ended; OnEnable deals with the scroll position alone and builds nothing. Within a block the
 * gold row is made here, while the items are handed to the block's own display component. Layout
 * runs from the inside out: each grid is repositioned after its gold row is added, and the table
 * once all blocks exist.
 */
#include "account/UIReferralRewardsOverlay.h"

#include "core/Game.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/RecordField.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/SpringPosition.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/Widget.h"
#include "quests/GameEventPrize.h"
#include "quests/UIGameEventLeaderboardsPrizeDisplay.h"
#include "quests/UIGameEventRewardDisplay.h"
#include "ui/ScriptLocalization.h"

#include <string>

namespace zolt {

namespace {

using engine::GameObject;
using engine::Json;
using L = ScriptLocalization;
namespace w = engine::widgets;

constexpr int kBlockInset = 10;
constexpr int kRowInset = 20;

}  // namespace

void UIReferralRewardsOverlay::Start() {
    StartRoutine(IDisplayPrizes());
}

engine::Routine UIReferralRewardsOverlay::IDisplayPrizes() {
    co_await engine::EndOfFrame();
    DisplayPrizes();
}

void UIReferralRewardsOverlay::OnEnable() {
    if (!scrollView) return;
    scrollView->ResetPosition();
    scrollView->UpdatePosition();
    // The spring component is optional on the scroll view's object; where present it is switched
    // on again at every showing.
    if (auto* spring = scrollView->gameObject().GetComponent<w::SpringPosition>())
        spring->SetEnabled(true);
}

// Blocks are appended without removing earlier ones, so each further call adds the whole table
// again. Start's single routine keeps it to one build.
void UIReferralRewardsOverlay::DisplayPrizes() {
    if (!table || !prizeTemplate) return;
    GameObject& holder = table->gameObject();
    // Blocks are stretched to the table's parent, or to the table's own object when it has no
    // parent.
    GameObject* stretchTo = holder.parent() ? holder.parent() : &holder;
    for (const auto& [level, entry] : Game::Instance().ReferralRewards) {
        // A level whose entry is null or not an object gets no block; the levels after it are
        // still shown.
        if (!entry || !entry->IsObject()) continue;
        GameObject* block = prizeTemplate(holder);
        auto* display = block ? block->GetComponent<UIGameEventRewardDisplay>() : nullptr;
        if (!display) continue;
        if (auto* look = block->GetComponent<w::Widget>())
            Utils::StretchWidget(look, stretchTo, kBlockInset, -kBlockInset);
        block->SetName(std::to_string(level));
        const std::string title =
            L::Replace(L::CastleRewardsTitle(), "{LEVEL}", std::to_string(level));
        if (display->title) display->title->SetText(title);
        if (display->grid && rewardRowTemplate) {
            GameObject& list = display->grid->gameObject();
            GameObject* row = rewardRowTemplate(list);
            // The gold row is filled when the copy carries the expected component. The null test
            // on row is folded into the initialiser, so a failed copy skips this part and the
            // items still follow.
            if (auto* gold =
                    row ? row->GetComponent<UIGameEventLeaderboardsPrizeDisplay>() : nullptr) {
                if (auto* look = row->GetComponent<w::Widget>())
                    Utils::StretchWidget(look, list.parent() ? list.parent() : &list, kRowInset,
                                         -kRowInset);
                // The amount goes through FormatNumber and is followed by the localised word for
                // gold. The multiplier is fixed at "1x", as the name already carries the full
                // amount.
                if (gold->prizeName)
                    gold->prizeName->SetText(
                        Utils::FormatNumber(GetField<std::uint32_t>(*entry, "gold")) + " " +
                        L::Gold());
                if (gold->multiplier) gold->multiplier->SetText("1x");
                if (gold->icon) gold->icon->SetSpriteName("gold_s");
            }
        }
        if (display->title) display->title->SetText(L::JoinReward());
        if (display->grid) display->grid->Reposition();
        const Json* items = entry->Find("items");
        // An absent or null item list leaves the block with its gold row. Otherwise the
        // two-argument JsonPtr points at the items while sharing ownership of the whole entry, so
        // the display can keep it without copying the list.
        if (items && !items->IsNull())
            display->Set(title, engine::JsonPtr(entry, items), rewardRowTemplate,
                         GameEventPrize::EventPrizeType::Item);
    }
    // Runs last, because the height of each block depends on the rows put into it above.
    table->Reposition();
}

}  // namespace zolt
