/*
 * Edits the shared list Game.ActiveBoosts in place. What Drop returns is the only record here of
 * what it took out, so the caller must keep it until the start is accepted or refused, and pass it
 * to Restore on a refusal.
 */
#include "marches/PeaceShieldBoosts.h"

#include "core/Game.h"
#include "engine/Log.h"
#include "items/Booster.h"

#include <algorithm>

namespace zolt {

bool PeaceShieldBoosts::IsActive() {
    const auto& boosts = Game::Instance().ActiveBoosts;
    return std::any_of(boosts.begin(), boosts.end(), [](const std::shared_ptr<Booster>& boost) {
        // A shield that has run out but is still listed does not count here, while Drop takes it
        // out all the same.
        return boost && boost->IsPeaceShield() && boost->TimeLeft() > 0;
    });
}

PeaceShieldBoosts::Boosts PeaceShieldBoosts::Drop() {
    Boosts dropped;
    std::erase_if(Game::Instance().ActiveBoosts,
                  [&dropped](const std::shared_ptr<Booster>& boost) {
                      if (!boost || !boost->IsPeaceShield()) return false;
                      // Copied before the entry is erased, so the booster stays alive. Null
                      // entries never get here, which is why Restore uses each dropped boost
                      // without a test.
                      dropped.push_back(boost);
                      return true;
                  });
    return dropped;
}

void PeaceShieldBoosts::Restore(const Boosts& dropped, std::string_view what) {
    auto& boosts = Game::Instance().ActiveBoosts;
    for (const std::shared_ptr<Booster>& boost : dropped) {
        // The list grows during the loop, so two dropped boosts with the same name come back as
        // one, the first. Restored boosts go to the end, not to their old places.
        const bool replaced = std::any_of(boosts.begin(), boosts.end(), [&](const auto& active) {
            return active && active->BoosterName == boost->BoosterName;
        });
        if (!replaced) boosts.push_back(boost);
    }
    if (!dropped.empty())
        engine::Log::Info("{} refused: the peace shield the client dropped is kept", what);
}

}  // namespace zolt
