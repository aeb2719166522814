#include "marches/MarchStartToasts.h"

#include "ui/ScriptLocalization.h"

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
    if (type == March::Type::RallyJoin) {
        if (Has(message, kRallyCapacity))
            toasts.push_back({ScriptLocalization::MarchSizeBiggerThanCapacityTitle(),
                              ScriptLocalization::MarchSizeBiggerThanCapacityMessage()});
        else if (Has(message, kDuplicate))
            toasts.push_back({ScriptLocalization::OneRallyMarchTitle(),
                              ScriptLocalization::OneRallyMarchMessage()});
        else
            toasts.push_back(TryAgain());
    } else if (type == March::Type::Reinforce) {
        if (Has(message, kReinforceCapacity))
            toasts.push_back({ScriptLocalization::MarchSizeBiggerThanCapacityTitle(),
                              ScriptLocalization::MarchSizeBiggerThanCapacityMessage()});
        else if (Has(message, kDuplicate))
            toasts.push_back({ScriptLocalization::ActionNotCompleted(),
                              ScriptLocalization::OneReinforceMarchMessage()});
        else
            toasts.push_back(TryAgain());
    }
    if (Has(message, kMarchCount)) toasts.push_back(TryAgain());
    return toasts;
}

}  // namespace zolt
