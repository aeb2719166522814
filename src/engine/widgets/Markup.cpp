/*
 * Turns inline markup into styled runs or bare text, and converts colours and UTF-8 for the text
 * widgets. ParseMarkup and StripSymbols both walk the bytes and ask ReadTag about each "[", so
 * they agree on what is a tag. ParseMarkup keeps the running state in a Style, which Apply changes
 * and RunOf copies into a run. Scanning by byte is sound in UTF-8, because the byte for "[" never
 * occurs inside a longer character.
 */
#include "engine/widgets/Markup.h"

#include <fmt/format.h>
#include <array>
#include <cmath>

namespace zolt::engine::widgets {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// True for an empty string, so callers check the length as well.
bool AllHex(std::string_view s) {
    for (char c : s)
        if (HexValue(c) < 0) return false;
    return true;
}

// The longest tag body read as a tag (the same bound as the right-to-left fix's).
constexpr std::size_t kMaxTagLength = 512;

// The formatting in force at one point of the text. Colours nest as a stack; the flags and the
// link do not, so in "[b][b]x[/b]y" the single closing tag already ends bold for y.
struct Style {
    std::vector<Color> colours;
    bool bold = false, italic = false, underline = false, strike = false;
    bool subscript = false, superscript = false, ignoreColours = false;
    std::string url;
};

// What one bracketed tag does; `text` is what lies between "[" and "]".
enum class TagKind { Plain, Escape, Style };

// Reads the tag starting at text[i] == '['. On a tag, `end` is the index after it.
TagKind ReadTag(std::string_view text, std::size_t i, std::size_t& end, std::string_view& body) {
    // The escape has to be tested first: its body is a lone "[", which the check for inner
    // brackets below would turn into plain text.
    if (text.substr(i, 3) == "[[]") {
        end = i + 3;
        return TagKind::Escape;
    }
    // A tag is short; bounding the search keeps a text full of "[" linear to read.
    const std::size_t close = text.substr(0, i + 2 + kMaxTagLength).find(']', i + 1);
    if (close == std::string_view::npos) return TagKind::Plain;
    body = text.substr(i + 1, close - i - 1);
    // Only the outer bracket becomes plain. The caller moves on by one byte and can still find a
    // tag inside: "[a[b]" prints "[a" and then starts bold.
    if (body.find('[') != std::string_view::npos) return TagKind::Plain;
    static constexpr std::array<std::string_view, 7> kFlags = {"b",   "i",   "u", "s",
                                                               "sub", "sup", "c"};
    // Any six or eight hex digits count as a colour, even when they spell a word such as
    // "[facade]". The test is case-sensitive for the other tags, so "[B]" is plain text.
    bool known = body == "-" || ((body.size() == 6 || body.size() == 8) && AllHex(body)) ||
                 body.substr(0, 4) == "url=" || body == "/url";
    if (!known) {
        const std::string_view name = !body.empty() && body[0] == '/' ? body.substr(1) : body;
        for (std::string_view f : kFlags) known = known || name == f;
    }
    if (!known) return TagKind::Plain;
    end = close + 1;
    return TagKind::Style;
}

// Expects a body that ReadTag accepted. A tag name added there needs a branch here too, or the tag
// vanishes from the text without effect.
void Apply(Style& s, std::string_view body) {
    const bool closing = !body.empty() && body[0] == '/';
    const std::string_view name = closing ? body.substr(1) : body;
    if (body == "-") {
        // A surplus "[-]" is ignored.
        if (!s.colours.empty()) s.colours.pop_back();
    } else if ((body.size() == 6 || body.size() == 8) && AllHex(body)) {
        Color c;
        ParseHexColor(body, c);
        // Six digits inherit the alpha of the colour below: "[FF000080][00FF00]" gives green at
        // 128/255. With no colour below, -1 marks "use the base alpha", which RunOf resolves;
        // later six-digit colours inherit that mark too.
        if (body.size() == 6) c.a = s.colours.empty() ? -1 : s.colours.back().a;
        s.colours.push_back(c);
    } else if (body.substr(0, 4) == "url=") {
        s.url = std::string(body.substr(4));
    } else if (body == "/url") {
        s.url.clear();
    } else if (name == "b") {
        s.bold = !closing;
    } else if (name == "i") {
        s.italic = !closing;
    } else if (name == "u") {
        s.underline = !closing;
    } else if (name == "s") {
        s.strike = !closing;
    } else if (name == "sub") {
        s.subscript = !closing;
    } else if (name == "sup") {
        s.superscript = !closing;
    } else if (name == "c") {
        s.ignoreColours = !closing;
    }
}

TextRun RunOf(const Style& s, Color base) {
    TextRun r;
    r.color = base;
    // While colours are ignored, tags still push and pop the stack, so the right colour is back
    // once "[/c]" is read.
    if (!s.colours.empty() && !s.ignoreColours) {
        const Color c = s.colours.back();
        r.color = {c.r, c.g, c.b, c.a < 0 ? base.a : c.a};
    }
    r.bold = s.bold;
    r.italic = s.italic;
    r.underline = s.underline;
    r.strike = s.strike;
    r.subscript = s.subscript;
    r.superscript = s.superscript;
    r.url = s.url;
    return r;
}

// Compares every field but the text. A style field added to TextRun belongs here as well,
// otherwise Append merges runs that differ in it.
bool SameStyle(const TextRun& a, const TextRun& b) {
    return a.color == b.color && a.bold == b.bold && a.italic == b.italic &&
           a.underline == b.underline && a.strike == b.strike && a.subscript == b.subscript &&
           a.superscript == b.superscript && a.url == b.url;
}

// Extends the last run when the style is the same, so tags that cancel out, as in "a[b][/b]c",
// leave one run "ac".
void Append(std::vector<TextRun>& runs, const Style& s, Color base, std::string_view piece) {
    TextRun r = RunOf(s, base);
    if (!runs.empty() && SameStyle(runs.back(), r)) {
        runs.back().text += piece;
        return;
    }
    r.text = std::string(piece);
    runs.push_back(std::move(r));
}

}  // namespace

std::vector<TextRun> ParseMarkup(std::string_view text, Color base) {
    std::vector<TextRun> runs;
    Style style;
    // Start of the plain text not yet put into a run; everything from here up to i is waiting for
    // flush.
    std::size_t plainStart = 0;
    auto flush = [&](std::size_t upTo) {
        if (upTo > plainStart)
            Append(runs, style, base, text.substr(plainStart, upTo - plainStart));
    };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '[') {
            ++i;
            continue;
        }
        std::size_t end = i;
        std::string_view body;
        const TagKind kind = ReadTag(text, i, end, body);
        if (kind == TagKind::Plain) {
            ++i;
            continue;
        }
        // The waiting text must go out before Apply changes the style. For "a[b]c", "a" is flushed
        // as normal, then i and plainStart both become 4 and the final flush adds "c" in bold.
        flush(i);
        if (kind == TagKind::Escape)
            Append(runs, style, base, "[");
        else
            Apply(style, body);
        i = plainStart = end;
    }
    flush(text.size());
    return runs;
}

std::string StripSymbols(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '[') {
            std::size_t end = i;
            std::string_view body;
            const TagKind kind = ReadTag(text, i, end, body);
            if (kind != TagKind::Plain) {
                if (kind == TagKind::Escape) out += '[';
                // Reading resumes after the whole tag, so a bracket from an escape is never read
                // again: "[[]b]" gives "[b]" as text.
                i = end;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

// Apply once only. A second pass escapes the escape itself, and the label then prints "[[]" where
// "[" was meant.
std::string EscapeSymbols(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        if (c == '[')
            out += "[[]";
        else
            out += c;
    }
    return out;
}

bool ParseHexColor(std::string_view hex, Color& out) {
    if ((hex.size() != 6 && hex.size() != 8) || !AllHex(hex)) return false;
    auto byte = [&](std::size_t at) {
        return static_cast<float>(HexValue(hex[at]) * 16 + HexValue(hex[at + 1])) / 255.0f;
    };
    out = {byte(0), byte(2), byte(4), hex.size() == 8 ? byte(6) : 1.0f};
    return true;
}

// Alpha is dropped. Channels are rounded to the nearest step, so 0.5 gives 127.5, then 128,
// written "80".
std::string ColorToHex(Color c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(Clamp01(v) * 255.0f)); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b));
}

// The lead byte sets the length and the first bits, and each following byte adds six: E2 82 AC
// becomes 0x2, 0x82, then 0x20AC.
std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int length = b < 0x80           ? 1
                     : (b >> 5) == 0x6  ? 2
                     : (b >> 4) == 0xE  ? 3
                     : (b >> 3) == 0x1E ? 4
                                        : 0;
        char32_t cp = length == 1   ? b
                      : length == 2 ? (b & 0x1F)
                      : length == 3 ? (b & 0x0F)
                                    : (b & 0x07);
        // Refuses a sequence cut off by the end of the text before any byte past it is read.
        bool ok = length > 0 && i + static_cast<std::size_t>(length) <= s.size();
        for (int k = 1; ok && k < length; ++k) {
            const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            ok = (c >> 6) == 0x2;
            cp = (cp << 6) | (c & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point are not characters.
        static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        // kMin is indexed by length; C0 80 decodes to 0, below the two-byte minimum 0x80, and is
        // refused.
        if (ok && (cp < kMin[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)))
            ok = false;
        if (!ok) {
            out.push_back(0xFFFD);
            // Steps one byte, not the claimed length, so a valid character right after a broken
            // lead byte is still read.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) {
        // Surrogates and values out of range are written as U+FFFD, so the output is well-formed
        // UTF-8.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

// An invalid byte counts as one character, as in DecodeUtf8.
std::size_t CodePointCount(std::string_view text) {
    return DecodeUtf8(text).size();
}

}  // namespace zolt::engine::widgets
