// The toolkit's inline text markup, as labels read it when their `supportEncoding` is on:
//   [RRGGBB]  [RRGGBBAA]   start a colour (hex; six digits keep the alpha in force)
//   [-]                    end the latest colour
//   [b] [i] [u] [s] [sub] [sup] [c]  and their closing [/b] ... : bold, italic, underline,
//                          strike-through, subscript, superscript, "ignore colours"
//   [url=ADDRESS] [/url]   a link span
//   [[]                    a literal "[" (the escape, see EscapeSymbols)
// Any other bracketed text (an unknown word, a bracket inside the brackets, a missing "]", more
// than 512 characters between the brackets) is plain text and shows as written; the right-to-left
// fix reads the same tag set, so neither side ever reverses or restyles what the other takes for
// text.
//
// Player or server text (names, chat, mail) goes through `EscapeSymbols` before it is put into a
// label that reads markup: every "[" becomes "[[]", which the label prints as "[", so the text
// shows exactly as written and can never open a tag. Escape last, after any right-to-left fix of
// that text, because the fix may reorder characters. Stateless; linear in the text, whatever it
// holds.
#pragma once

#include "engine/Math.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::engine::widgets {

// One stretch of printed text with a single style.
struct TextRun {
    std::string text;
    Color color;  // the markup colour in force, or the base colour
    bool bold = false, italic = false, underline = false, strike = false;
    bool subscript = false, superscript = false;
    std::string url;  // the address of the enclosing [url=...] span, empty when none
    bool operator==(const TextRun&) const = default;
};

// The printed runs of `text` read with markup; adjacent characters of one style share a run.
std::vector<TextRun> ParseMarkup(std::string_view text, Color base = Color::White());

// The text a player sees: markup tags removed, escapes resolved. Used on typed input before it is
// sent or parsed as a number.
std::string StripSymbols(std::string_view text);

// Text that a markup-reading label shows exactly as written (see above).
std::string EscapeSymbols(std::string_view text);

// "RRGGBB" or "RRGGBBAA" (either case); false, and `out` unchanged, for anything else.
bool ParseHexColor(std::string_view hex, Color& out);
// "RRGGBB" in upper case, as the game writes colours into markup.
std::string ColorToHex(Color c);

// UTF-8 helpers for the text widgets. Invalid bytes decode to U+FFFD, one per byte.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
std::size_t CodePointCount(std::string_view text);

}  // namespace zolt::engine::widgets
