// `PromoPackConfig`: the look of a promotional pack: which ribbons and notes it shows, the colours
// of its parts, its bonus percentage and its title and description per language. Each
// promotional bundle may carry one as its asset "config"; the view keeps a default of its own
// (the values below) for a bundle that brings none.
//
// The asset is a JSON object of the fields by name; a colour is an array of four whole numbers
// 0 to 255 (red, green, blue, alpha), a language list an array of {"key", "value"}. A text that
// is not a JSON object reads as no config at all; a field of the wrong kind keeps its default
// (logged), and keys it does not know are ignored. A plain value; any thread.
#pragma once

#include "data/Color32.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {

// One localized text: `key` the language's name as the localization package reports it.
struct LocalDictionary {
    std::string key;
    std::string value;
    friend bool operator==(const LocalDictionary&, const LocalDictionary&) = default;
};

class PromoPackConfig {
public:
    enum class LimitType : std::int32_t { None = 0, Daily = 1, Lifetime = 2 };

    // None for a text that is not a JSON object.
    static std::optional<PromoPackConfig> Read(std::string_view text);
    // The value of the first entry for that language; empty when none.
    static std::string ForLanguage(const std::vector<LocalDictionary>& texts,
                                   std::string_view language);

    bool showOneTimeOnly = false;
    bool showBonus = true;
    bool showTimer = true;
    bool showLimit = false;
    LimitType limitType = LimitType::None;
    Color32 outerBorderColor{251, 200, 89, 255};
    Color32 titleTextColor{255, 255, 255, 255};
    Color32 descriptionTextColor{255, 255, 255, 255};
    Color32 contentBorderColor{78, 137, 67, 0};
    Color32 contentHeaderTextColor{255, 255, 255, 255};
    Color32 contentHeaderBackgroundColor{193, 45, 45, 255};
    Color32 contentBodyBackgroundColor{225, 210, 126, 255};
    Color32 itemListingTextColor{255, 255, 170, 255};
    Color32 subscriptionHeaderBackgroundColor{68, 6, 6, 255};
    Color32 subscriptionTextColor{255, 227, 0, 255};
    Color32 extraInfoBackgroundColor{73, 141, 18, 255};
    Color32 extraInfoTextColor{255, 255, 255, 255};
    std::string bonusAmount;
    std::vector<LocalDictionary> specialTitle;
    std::string specialTitleKey;
    std::vector<LocalDictionary> specialTitleDescription;
    std::string specialTitleDescriptionKey;
};

}  // namespace zolt
