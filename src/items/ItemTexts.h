// `ItemTexts`: the localized texts of the item code that carry placeholders ("{ITEM_AMOUNT}",
// "{TIME}"): the term is translated without the right-to-left fix, the placeholders replaced,
// and only then, in a right-to-left language, the fix applied with the caller's line length, so
// the numbers inside read the right way. Main thread, like the localization package.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace zolt {

class ItemTexts {
public:
    using Placeholder = std::pair<std::string_view, std::string_view>;

    // `lineLength` 0: the fix breaks no lines.
    static std::string Format(std::string_view term, std::initializer_list<Placeholder> values,
                              int lineLength = 0);
};

}  // namespace zolt
