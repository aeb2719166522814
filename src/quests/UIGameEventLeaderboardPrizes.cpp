/*
 * Builds the prize blocks of a ranking and shows their window. `PickEvent` must come first,
 * because `PrizeType` reads the kind and side it stores while the blocks are being filled. Both
 * display methods go through `AddBlock`, which only appends; `OnDisable` is what empties the
 * table.
 */
#include "quests/UIGameEventLeaderboardPrizes.h"

#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "quests/UIGameEventRewardDisplay.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindow.h"

namespace zolt {

namespace w = engine::widgets;
using Kind = GameEvent::EventType;
using PrizeKind = GameEventPrize::EventPrizeType;

// Lays out the blocks added before the window was enabled, then takes the scroll view back to its
// start.
void UIGameEventLeaderboardPrizes::OnEnable() {
    if (table) table->Reposition();
    if (scrollView) {
        scrollView->ResetPosition();
        scrollView->SetDragEffect(w::DragEffect::MomentumAndSpring);
    }
}

void UIGameEventLeaderboardPrizes::OnDisable() {
    if (table) Utils::ClearChildren(&table->gameObject());
    // The flag lasts for one showing, so the next one starts as a full ranking unless
    // `DisplaySinglePrize` sets it again.
    isSinglePrize = false;
}

void UIGameEventLeaderboardPrizes::PickEvent(Kind gameEventType,
                                             const GameEventComponent* eventDetails,
                                             bool isUserKind) {
    activeEventType = gameEventType;
    if (eventDetails)
        activeEventDetails = *eventDetails;
    else
        activeEventDetails.reset();
    isUserComponent = isUserKind;
    bool players = false;
    switch (gameEventType) {
        case Kind::KVKEvent:
            // Only a kingdom event has both a player and an alliance ranking, so only here does
            // `isUserKind` choose the texts.
            players = isUserKind;
            break;
        case Kind::AllianceEvent:
            players = false;
            break;
        case Kind::UserEvent:
            players = true;
            break;
        default:
            // For other kinds the values above are already stored, but the title and description
            // keep their former texts.
            return;
    }
    auto& localization = engine::LocalizationManager::Instance();
    if (windowTitle)
        windowTitle->SetText(players ? ScriptLocalization::EventLeaders()
                                     : ScriptLocalization::Top10AlliancePrizesTitle());
    if (windowDescription)
        windowDescription->SetText(localization.GetTranslation(
            players ? "EventLeadersDescription" : "Top10AlliancePrizesInfo", false));
}

PrizeKind UIGameEventLeaderboardPrizes::PrizeType() const {
    if (activeEventType == Kind::UserEvent) return PrizeKind::Item;
    if (activeEventType == Kind::AllianceEvent) return PrizeKind::Gift;
    // Reached for a kingdom event and any remaining kind: the player side gives items, the
    // alliance side gifts.
    return isUserComponent ? PrizeKind::Item : PrizeKind::Gift;
}

// Adds one titled block to the table. If the template yields no `UIGameEventRewardDisplay`, the
// method returns before naming or filling anything.
void UIGameEventLeaderboardPrizes::AddBlock(const std::string& name, const std::string& rank,
                                            const engine::JsonPtr& prizes,
                                            bool followEveryFrame) {
    if (!table || !prizeBlockTemplate) return;
    engine::GameObject& list = table->gameObject();
    engine::GameObject* block = prizeBlockTemplate(list);
    auto* display = block ? block->GetComponent<UIGameEventRewardDisplay>() : nullptr;
    if (!display) return;
    block->SetName(name);
    // The rank is escaped because it goes into a label that reads markup; rank "1" starts the
    // title with "#1 ".
    display->Set("#" + w::EscapeSymbols(rank) + " " + ScriptLocalization::PlaceRewards(), prizes,
                 prizeRowTemplate, PrizeType());
    if (auto* widget = block->GetComponent<w::Widget>()) {
        if (followEveryFrame) widget->SetUpdateAnchors(w::AnchorUpdate::OnUpdate);
        // The sides are held to the table's parent, or to the table itself when it has none, with
        // an inset of 10 on each side.
        Utils::StretchWidget(widget, list.parent() ? list.parent() : &list, 10, -10);
    }
}

void UIGameEventLeaderboardPrizes::ShowWindow() {
    if (auto* panel = GetComponent<w::Panel>()) UIWindow::Show(panel, false);
}

void UIGameEventLeaderboardPrizes::DisplayPrizes() {
    if (activeEventDetails)
        for (const auto& [rank, prizes] : activeEventDetails->TopPrizes)
            AddBlock(rank, rank, prizes, true);
    if (table) table->Reposition();
    ShowWindow();
}

void UIGameEventLeaderboardPrizes::DisplaySinglePrize(const std::string& position,
                                                      const engine::JsonPtr& items) {
    isSinglePrize = true;
    // There is no `Reposition` in this method; the table is laid out by `OnEnable` when the window
    // becomes enabled.
    AddBlock("Prize", position, items, false);
    ShowWindow();
}

}  // namespace zolt
