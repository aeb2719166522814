// `MarchStartToasts`: the toasts a refused march start shows, read from the reply's message
// written out as JSON text. A reinforcement and a rally join look for their own refusals first
// (the two capacity texts differ by one letter, troop and troops, and each kind knows only its
// own); every kind then looks for the refused change of its march count, so a rally join may show
// two toasts. Any other refusal shows nothing. Stateless.
#pragma once

#include "marches/March.h"

#include <string>
#include <string_view>
#include <vector>

namespace zolt {

struct MarchStartToast {
    std::string title;
    std::string text;
    bool operator==(const MarchStartToast&) const = default;
};

class MarchStartToasts {
public:
    static constexpr std::string_view kIcon = "error_icon";
    static constexpr std::string_view kRallyCapacity = "March size is bigger than troops capacity";
    static constexpr std::string_view kReinforceCapacity =
        "March size is bigger than troop capacity";
    static constexpr std::string_view kDuplicate = "ER_DUP_ENTRY";
    static constexpr std::string_view kMarchCount = "Cannot modify active marches amount";

    // The localized (title, text) pairs, in the order they are shown.
    static std::vector<MarchStartToast> For(March::Type type, std::string_view message);
};

}  // namespace zolt
