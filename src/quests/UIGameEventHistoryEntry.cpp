/*
 * Fills one winner's row and keeps the place and prizes for a later click. The click runs two
 * handlers in the order they were added: the passed setup, then `ShowPrize`, which hands the kept
 * values to the `DisplaySinglePrize` hook.
 */
#include "quests/UIGameEventHistoryEntry.h"

#include "data/ActionExtensions.h"
#include "engine/widgets/Markup.h"
#include "quests/EventWindowHooks.h"
#include "ui/ScriptLocalization.h"

#include <utility>

namespace zolt {

using engine::widgets::EscapeSymbols;

void UIGameEventHistoryEntry::Set(const std::string& _position, const std::string& _allianceAcronym,
                                  const std::string& _playerName, const std::string& _kingdomName,
                                  engine::JsonPtr _prizes, std::function<void()> setupCallback) {
    if (position) position->SetText(EscapeSymbols(_position));
    if (playerName)
        playerName->SetText("<" + EscapeSymbols(_allianceAcronym) + ">" +
                            EscapeSymbols(_playerName));
    if (kingdomName)
        kingdomName->SetText(ScriptLocalization::Kingdom() + ": " + EscapeSymbols(_kingdomName));
    playerPosition = _position;
    prizes = std::move(_prizes);
    prizesSetupCallback = std::move(setupCallback);
    if (!viewPrizeButton) return;
    // Without this, a second `Set` on the same entry would add its handlers to the old ones and
    // one click would show the prizes twice.
    viewPrizeButton->onClick.Clear();
    const engine::Ref<UIGameEventHistoryEntry> self(this);
    // The handlers read the fields at click time and test `self` before they touch the entry.
    viewPrizeButton->onClick.Add([self] {
        if (self && self->prizesSetupCallback) self->prizesSetupCallback();
    });
    viewPrizeButton->onClick.Add([self] {
        if (self) self->ShowPrize();
    });
}

void UIGameEventHistoryEntry::ShowPrize() {
    ActionExtensions::Fire(EventWindowHooks::DisplaySinglePrize, playerPosition, prizes);
}

}  // namespace zolt
