/*
 * Maps a refused march start to toasts by searching the reply for fixed texts. The kind's own
 * refusals are tried first and give exactly one toast for RallyJoin and Reinforce; the march count
 * check follows for every kind and may add another.
 */
#include "marches/MarchStartToasts.h"

#include "ui/ScriptLocalization.h"

#include <optional>
#include <utility>

namespace zolt {

namespace {

bool Has(std::string_view message, std::string_view text) {
    return message.find(text) != std::string_view::npos;
}

MarchStartToast TryAgain() {
    return {ScriptLocalization::ActionNotCompleted(), ScriptLocalization::PleaseTryAgainLater()};
}

}  // namespace

std::vector<MarchStartToast> MarchStartToasts::For(March::Type type, std::string_view message) {
    std::vector<MarchStartToast> toasts;
    // The refusals a kind knows of its own: its capacity text, then a second march of its kind.
    struct Own {
        std::string_view capacity;
        MarchStartToast duplicate;
    };
    // Stays empty for the other kinds, which skip the first check.
    std::optional<Own> own;
    if (type == March::Type::RallyJoin)
        own = Own{kRallyCapacity,
                  {ScriptLocalization::OneRallyMarchTitle(),
                   ScriptLocalization::OneRallyMarchMessage()}};
    else if (type == March::Type::Reinforce)
        own = Own{kReinforceCapacity,
                  {ScriptLocalization::ActionNotCompleted(),
                   ScriptLocalization::OneReinforceMarchMessage()}};
    // Capacity wins over duplicate, and an unknown text falls back to TryAgain. A Reinforce
    // message holding just kMarchCount thus gives TryAgain here and once more below.
    if (own) {
        if (Has(message, own->capacity))
            toasts.push_back({ScriptLocalization::MarchSizeBiggerThanCapacityTitle(),
                              ScriptLocalization::MarchSizeBiggerThanCapacityMessage()});
        else if (Has(message, kDuplicate))
            toasts.push_back(std::move(own->duplicate));
        else
            toasts.push_back(TryAgain());
    }
    if (Has(message, kMarchCount)) toasts.push_back(TryAgain());
    return toasts;
}

}  // namespace zolt
