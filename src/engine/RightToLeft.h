// The right-to-left fix: turns a text of a right-to-left language, stored in reading (logical)
// order, into what a left-to-right label must draw. Arabic letters are shaped to their joined
// presentation forms (lam-alef becomes one ligature), optional line breaking at blanks, then each
// line is reordered for display as a right-to-left paragraph with the Unicode bidirectional
// algorithm (ICU), mirroring brackets inside right-to-left runs; so a placeholder such as
// "{AMOUNT}" still reads as written and a caller can replace it after the fix. The toolkit's inline
// markup ("[ff0000]", "[-]", "[b]", "[/b]",
// "[url=...]" ...) is taken out before and put back after, so each character keeps its colour and
// style and no tag is reversed or mirrored. A text without right-to-left letters comes back
// unchanged, byte for byte. Stateless and thread-safe; cost is linear in the text (one ICU shaping
// and one bidi pass per line), so callers that redraw often cache the result.
#pragma once

#include <string>
#include <string_view>

namespace zolt::engine {

enum class RtlNumbers {
    Protect,  // each number (digits with inner separators, sign and percent) reads left to right
    Plain     // numbers follow the bidirectional algorithm alone
};

class RightToLeft {
public:
    // `maxLineLength` > 0 breaks lines at blanks so that no line holds more characters (markup not
    // counted) unless one word alone is longer; 0 keeps the lines as they are.
    static std::string Fix(std::string_view text, int maxLineLength = 0,
                           RtlNumbers numbers = RtlNumbers::Protect);

    // Whether the text holds any letter of a right-to-left script (Arabic, Hebrew, ...).
    static bool HasRightToLeftLetters(std::string_view text);
};

}  // namespace zolt::engine
