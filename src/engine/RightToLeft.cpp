/*
 * Rewrites a marked-up text in display order while keeping the look of its characters. `Fix`
 * drives the stages: tags are lifted out into a table of styles, letters are joined, long lines
 * are broken, and each line then goes through ICU's bidi pass. An index trail holds the stages
 * together: a unit of the prepared line knows its place in the shaped text, and that place has an
 * entry in the style table. `Writer` follows the trail and puts tags back where the style changes
 * between neighbours in display order.
 */
#include "engine/RightToLeft.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/ushape.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace zolt::engine {

namespace {

// Longer texts are left as they are: no label holds this much, and the fix stays bounded.
constexpr std::size_t kMaxFixBytes = 1u << 20;

// `AppendLine` puts this pair around a number, so that the text beside it is ordered as if one
// neutral character stood there.
constexpr char16_t kLri = 0x2066;  // left-to-right isolate
constexpr char16_t kPdi = 0x2069;  // pop directional isolate

// Style flags of the toolkit's markup that come in pairs like "[b]" ... "[/b]".
constexpr std::array<std::u16string_view, 7> kFlagTags = {u"b",   u"i",   u"u", u"s",
                                                          u"sub", u"sup", u"c"};

// The whole state in force after a tag, not the tag itself, so two styles can be compared without
// replaying the tags between them. "[sub]" has index 4 in `kFlagTags` and so sets bit 16 of
// `flags`.
struct Style {
    std::vector<std::u16string> colours;  // each a whole tag, e.g. u"[ff0000]"
    unsigned flags = 0;                   // bit i: kFlagTags[i] is on
    std::u16string url;                   // the tag's content "url=...", empty when none
};

bool IsHex(char16_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Digits do not count: Arabic-Indic ones have a bidi class of their own, so a text with only such
// digits is returned unfixed.
bool IsRtlLetter(UChar32 c) {
    const auto d = u_charDirection(c);
    return d == U_RIGHT_TO_LEFT || d == U_RIGHT_TO_LEFT_ARABIC;
}

bool IsMark(UChar32 c) {
    const auto t = u_charType(c);
    return t == U_NON_SPACING_MARK || t == U_ENCLOSING_MARK || t == U_COMBINING_SPACING_MARK;
}

bool IsDigit(UChar32 c) {
    return u_charType(c) == U_DECIMAL_DIGIT_NUMBER;
}

std::u16string ToUtf16(std::string_view s) {
    // One unit per input byte is enough: UTF-8 sequences of one to three bytes become one unit,
    // and four bytes become a surrogate pair.
    std::u16string out(s.size(), u'\0');
    int32_t length = 0;
    UErrorCode err = U_ZERO_ERROR;
    u_strFromUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, s.data(),
                         static_cast<int32_t>(s.size()), 0xFFFD, nullptr, &err);
    if (U_FAILURE(err)) return {};
    out.resize(static_cast<std::size_t>(length));
    return out;
}

std::string ToUtf8(const std::u16string& s) {
    // Three bytes per unit is the worst case, a single BMP unit; a surrogate pair needs four bytes
    // for its two units.
    std::string out(s.size() * 3, '\0');
    int32_t length = 0;
    UErrorCode err = U_ZERO_ERROR;
    u_strToUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, s.data(),
                       static_cast<int32_t>(s.size()), 0xFFFD, nullptr, &err);
    if (U_FAILURE(err)) return {};
    out.resize(static_cast<std::size_t>(length));
    return out;
}

// The text without markup, the style of each of its code units, the style in force at the end and
// how many "[-]" closed colours opened before the text.
struct Plain {
    std::u16string text;
    // Runs parallel to `text`: entry i is an index into `styles` for unit i. Index 0 is the plain
    // style, which is also where `Writer` starts.
    std::vector<uint32_t> style;
    std::vector<Style> styles;
    uint32_t endStyle = 0;
    int outerPops = 0;
};

// Walks the text once, copying characters and turning each recognised tag into a new entry of
// `styles`. Brackets that form no known tag, such as "[OK]", stay in the text as ordinary
// characters.
Plain ExtractMarkup(const std::u16string& s) {
    Plain p;
    p.styles.emplace_back();
    p.text.reserve(s.size());
    p.style.reserve(s.size());
    uint32_t current = 0;
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == u'[') {
            const auto close = s.find(u']', i + 1);
            const auto nextOpen = s.find(u'[', i + 1);
            // A tag must close within 512 units and hold no other "[". In "[[b]" the first bracket
            // is therefore text and the second opens the tag. With no further "[", `nextOpen` is
            // npos, which is greater than `close`.
            if (close != std::u16string::npos && close - i <= 512 && nextOpen > close) {
                const std::u16string_view tag(s.data() + i + 1, close - i - 1);
                Style next = p.styles[current];
                bool known = true;
                if (tag == u"-") {
                    if (next.colours.empty())
                        ++p.outerPops;
                    else
                        next.colours.pop_back();
                } else if ((tag.size() == 6 || tag.size() == 8) &&
                           std::all_of(tag.begin(), tag.end(), IsHex)) {
                    // Kept with its brackets, because `Writer` copies colours out verbatim, while
                    // flags and the url are stored bare and get their brackets from `Tag`.
                    next.colours.emplace_back(s.substr(i, close - i + 1));
                } else if (tag.substr(0, 4) == u"url=") {
                    next.url = tag;
                } else if (tag == u"/url") {
                    next.url.clear();
                } else {
                    known = false;
                    const bool closing = !tag.empty() && tag[0] == u'/';
                    const auto name = closing ? tag.substr(1) : tag;
                    for (std::size_t f = 0; f < kFlagTags.size(); ++f) {
                        if (name != kFlagTags[f]) continue;
                        known = true;
                        if (closing)
                            next.flags &= ~(1u << f);
                        else
                            next.flags |= 1u << f;
                    }
                }
                if (known) {
                    p.styles.push_back(std::move(next));
                    current = static_cast<uint32_t>(p.styles.size() - 1);
                    i = close + 1;
                    continue;
                }
            }
        }
        p.text.push_back(s[i]);
        p.style.push_back(current);
        ++i;
    }
    p.endStyle = current;
    return p;
}

// Joins Arabic letters into their presentation forms. Keeps `style` aligned with the result:
// a lam-alef ligature takes one unit where the source had two.
void Shape(std::u16string& text, std::vector<uint32_t>& style) {
    if (text.empty()) return;
    const auto n = static_cast<int32_t>(text.size());
    const uint32_t options =
        U_SHAPE_LETTERS_SHAPE | U_SHAPE_TEXT_DIRECTION_LOGICAL | U_SHAPE_LENGTH_GROW_SHRINK;
    UErrorCode err = U_ZERO_ERROR;
    // The first call only measures: with no destination ICU reports the needed length together
    // with a buffer overflow error, which is expected here and not a failure.
    const int32_t needed = u_shapeArabic(text.data(), n, nullptr, 0, options, &err);
    if (err != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(err)) return;
    std::u16string shaped(static_cast<std::size_t>(std::max(needed, 1)), u'\0');
    err = U_ZERO_ERROR;
    const int32_t length = u_shapeArabic(text.data(), n, shaped.data(),
                                         static_cast<int32_t>(shaped.size()), options, &err);
    if (U_FAILURE(err)) return;  // unshaped text still reads, only unjoined
    shaped.resize(static_cast<std::size_t>(length));

    auto isAlef = [](char16_t c) {
        return c == 0x0622 || c == 0x0623 || c == 0x0625 || c == 0x0627;
    };
    // Walks both texts together, j over the result and i over the source. Lam, alef, beh becomes
    // ligature, beh: result 0 takes the style of source 0, i jumps to 2, and result 1 takes the
    // style of source 2. The lam's style wins for the ligature.
    std::vector<uint32_t> shapedStyle(shaped.size());
    std::size_t i = 0;
    for (std::size_t j = 0; j < shaped.size(); ++j) {
        const std::size_t at = std::min(i, text.size() - 1);
        shapedStyle[j] = style.empty() ? 0 : style[at];
        // The source is checked as well as the result, since a ligature character already present
        // in the input takes one unit there and must advance i by one only.
        const bool ligature = shaped[j] >= 0xFEF5 && shaped[j] <= 0xFEFC && i + 1 < text.size() &&
                              text[i] == 0x0644 && isAlef(text[i + 1]);
        i += ligature ? 2 : 1;
    }
    text = std::move(shaped);
    style = std::move(shapedStyle);
}

// Turns the last blank before an overflowing character into a line break.
void Wrap(std::u16string& text, int maxLineLength) {
    // Breaking replaces a blank in place, so the length stays the same and the style indexes
    // remain valid. With a limit of 5, "ab cd ef" reaches "e" with 6 characters counted; the
    // second blank becomes a line break and the lines are "ab cd" and "ef".
    const auto max = static_cast<std::size_t>(maxLineLength);
    std::size_t count = 0;  // code points on the current line
    std::size_t blank = std::u16string::npos;
    std::size_t countAtBlank = 0;
    const auto n = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < n;) {
        const int32_t at = i;
        UChar32 c;
        U16_NEXT(text.data(), i, n, c);
        if (c == '\n') {
            count = 0;
            blank = std::u16string::npos;
            continue;
        }
        // A blank never causes a break itself, so one that falls just past the limit can still
        // become the break for the word after it.
        if (c == ' ') {
            blank = static_cast<std::size_t>(at);
            countAtBlank = count;
            ++count;
            continue;
        }
        // Without a blank on the line there is nowhere to break, and a word longer than the limit
        // runs on.
        if (count + 1 > max && blank != std::u16string::npos) {
            text[blank] = u'\n';
            // Removes what stayed on the previous line and the blank itself, leaving the part of
            // the current word already passed.
            count -= countAtBlank + 1;
            blank = std::u16string::npos;
        }
        ++count;
    }
}

bool IsNumberSeparator(UChar32 c) {
    return c == '.' || c == ',' || c == ':' || c == '/' || c == '-' || c == 0x066B || c == 0x066C;
}

// One line prepared for the bidi pass: its code units, and for each the index in the shaped text
// (or -1 for an isolate added around a number).
struct Line {
    std::u16string text;
    std::vector<int32_t> source;
};

// Copies units [begin, end) of the shaped text into `line`, reusing its buffers. With `Protect`,
// numbers are wrapped in isolates: "-12.5%" becomes one token, whereas in "12." the final dot
// stays outside. Left bare in a right-to-left paragraph, the minus of "-5" would be drawn on the
// right of the digit.
void AppendLine(Line& line, const std::u16string& s, int32_t begin, int32_t end,
                RtlNumbers numbers) {
    line.text.clear();
    line.source.clear();
    auto put = [&](char16_t u, int32_t src) {
        line.text.push_back(u);
        line.source.push_back(src);
    };
    for (int32_t i = begin; i < end;) {
        if (numbers == RtlNumbers::Protect) {
            // [sign] digits (separator digits)* [percent]
            int32_t k = i;
            UChar32 c;
            U16_NEXT(s.data(), k, end, c);
            int32_t digitsFrom = i;
            if (c == '+' || c == '-') {
                bool signOk = true;
                if (i > begin) {
                    int32_t b = i;
                    UChar32 prev;
                    U16_PREV(s.data(), begin, b, prev);
                    // A sign after a letter or digit is a hyphen or an operator. In "A-1" the
                    // search is skipped by starting at `end`, the "-" is copied alone, and "1"
                    // gets its own isolate on the next turn.
                    signOk = !u_isalnum(prev);
                }
                digitsFrom = signOk ? k : end;
            }
            int32_t tokenEnd = -1;
            for (int32_t p = digitsFrom; p < end;) {
                int32_t q = p;
                U16_NEXT(s.data(), q, end, c);
                if (!IsDigit(c)) break;
                while (q < end) {  // the rest of the digits
                    int32_t r = q;
                    U16_NEXT(s.data(), r, end, c);
                    if (!IsDigit(c)) break;
                    q = r;
                }
                tokenEnd = q;
                if (q >= end) break;
                int32_t r = q;
                U16_NEXT(s.data(), r, end, c);
                // A separator joins the token only when a digit follows it on the same line, so
                // "10/12/2024" stays whole and a comma after a number is left to the sentence.
                if (!IsNumberSeparator(c) || r >= end) break;
                int32_t t = r;
                U16_NEXT(s.data(), t, end, c);
                if (!IsDigit(c)) break;
                p = r;
            }
            if (tokenEnd > 0) {
                if (tokenEnd < end && (s[tokenEnd] == u'%' || s[tokenEnd] == 0x066A)) ++tokenEnd;
                put(kLri, -1);
                for (int32_t p = i; p < tokenEnd; ++p) put(s[p], p);
                put(kPdi, -1);
                i = tokenEnd;
                continue;
            }
        }
        put(s[i], i);
        ++i;
    }
}

// Builds the output from characters in display order. It holds references to the plain text's
// styles and the shaped text's style list, so both must outlive it and stay unchanged. `Finish`
// comes last, as it moves the result out.
class Writer {
public:
    Writer(const Plain& plain, const std::vector<uint32_t>& style) : plain_(plain), style_(style) {}

    // `source` indexes the style list and must not be negative, so callers skip the added
    // isolates, whose source is -1.
    void Emit(UChar32 c, int32_t source) {
        if (u_hasBinaryProperty(c, UCHAR_BIDI_CONTROL)) return;  // done its work
        To(style_[static_cast<std::size_t>(source)]);
        if (U_IS_BMP(c)) {
            out_.push_back(static_cast<char16_t>(c));
        } else {
            out_.push_back(U16_LEAD(c));
            out_.push_back(U16_TRAIL(c));
        }
    }
    // Leaves the style alone, so tags open at a line break carry on into the next line.
    void Raw(char16_t c) { out_.push_back(c); }
    std::u16string Finish() {
        // Ends in the style the source ended in: a tag left open there is left open here, and text
        // joined on afterwards looks the same.
        To(plain_.endStyle);
        for (int i = 0; i < plain_.outerPops; ++i) out_ += u"[-]";
        return std::move(out_);
    }

private:
    // Writes the smallest change between two styles. Colours form a stack, so only those above the
    // shared bottom part are closed and reopened: going from red, green to red, blue writes one
    // "[-]" and then the blue tag.
    void To(uint32_t next) {
        if (next == current_) return;
        const Style& a = plain_.styles[current_];
        const Style& b = plain_.styles[next];
        current_ = next;
        const bool urlChanged = a.url != b.url;
        if (urlChanged && !a.url.empty()) out_ += u"[/url]";
        for (std::size_t f = 0; f < kFlagTags.size(); ++f)
            if ((a.flags & ~b.flags) & (1u << f)) Tag(u"/", kFlagTags[f]);
        std::size_t common = 0;
        while (common < a.colours.size() && common < b.colours.size() &&
               a.colours[common] == b.colours[common])
            ++common;
        for (std::size_t k = common; k < a.colours.size(); ++k) out_ += u"[-]";
        for (std::size_t k = common; k < b.colours.size(); ++k) out_ += b.colours[k];
        for (std::size_t f = 0; f < kFlagTags.size(); ++f)
            if ((b.flags & ~a.flags) & (1u << f)) Tag(u"", kFlagTags[f]);
        if (urlChanged && !b.url.empty()) Tag(u"", b.url);
    }
    void Tag(std::u16string_view prefix, std::u16string_view name) {
        out_ += u'[';
        out_ += prefix;
        out_ += name;
        out_ += u']';
    }

    const Plain& plain_;
    const std::vector<uint32_t>& style_;
    uint32_t current_ = 0;
    std::u16string out_;
};

struct BidiCloser {
    void operator()(UBiDi* b) const { ubidi_close(b); }
};

// Writes one line in display order.
void ReorderLine(UBiDi* bidi, const Line& line, UBiDiLevel level, Writer& w) {
    const auto n = static_cast<int32_t>(line.text.size());
    UErrorCode err = U_ZERO_ERROR;
    // ICU keeps a pointer to this text and does not copy it, so the line must not change until its
    // runs have been read.
    ubidi_setPara(bidi, line.text.data(), n, level, nullptr, &err);
    const int32_t runs = U_SUCCESS(err) ? ubidi_countRuns(bidi, &err) : 0;
    if (U_FAILURE(err)) {  // keep the logical order rather than lose the line
        for (int32_t i = 0; i < n;) {
            const int32_t at = i;
            UChar32 c;
            U16_NEXT(line.text.data(), i, n, c);
            if (line.source[at] >= 0) w.Emit(c, line.source[at]);
        }
        return;
    }
    const char16_t* s = line.text.data();
    for (int32_t r = 0; r < runs; ++r) {
        int32_t start = 0, length = 0;
        // Runs come in order from left to right on screen, but `start` and `length` refer to the
        // logical text.
        const auto dir = ubidi_getVisualRun(bidi, r, &start, &length);
        const int32_t end = start + length;
        if (dir == UBIDI_LTR) {
            for (int32_t i = start; i < end;) {
                const int32_t at = i;
                UChar32 c;
                U16_NEXT(s, i, end, c);
                if (line.source[at] >= 0) w.Emit(c, line.source[at]);
            }
            continue;
        }
        // Right to left: clusters (a base and the marks after it) from the end, each kept in
        // logical order so that a mark still follows its letter.
        int32_t clusterEnd = end;
        // For letter A, mark m, letter B the first cluster is B and the second is A with m, giving
        // B, A, m. A mark at the start of the run has no base in it and forms a cluster with
        // whatever marks follow.
        while (clusterEnd > start) {
            int32_t pos = clusterEnd;
            UChar32 c;
            for (;;) {
                U16_PREV(s, start, pos, c);
                if (!IsMark(c) || pos == start) break;
            }
            for (int32_t i = pos; i < clusterEnd;) {
                const int32_t at = i;
                U16_NEXT(s, i, clusterEnd, c);
                if (line.source[at] < 0) continue;
                // Only the base is mirrored, which turns "(" into ")"; characters without a mirror
                // image come back unchanged.
                w.Emit(at == pos ? u_charMirror(c) : c, line.source[at]);
            }
            clusterEnd = pos;
        }
    }
}

}  // namespace

bool RightToLeft::HasRightToLeftLetters(std::string_view text) {
    // The scan is bounded too. A character cut by the bound, or malformed bytes, decode to a
    // negative value and are passed over.
    const auto n = static_cast<int32_t>(std::min(text.size(), kMaxFixBytes));
    const auto* s = reinterpret_cast<const uint8_t*>(text.data());
    for (int32_t i = 0; i < n;) {
        if (s[i] < 0x80) {  // ASCII holds no such letter
            ++i;
            continue;
        }
        UChar32 c;
        U8_NEXT(s, i, n, c);
        if (c >= 0 && IsRtlLetter(c)) return true;
    }
    return false;
}

std::string RightToLeft::Fix(std::string_view text, int maxLineLength, RtlNumbers numbers) {
    if (text.size() > kMaxFixBytes || !HasRightToLeftLetters(text)) return std::string(text);

    // The order matters: tags go first so they are neither shaped nor counted, shaping precedes
    // wrapping so a ligature counts as one character, and wrapping precedes reordering because the
    // first words in reading order belong on the first line.
    Plain plain = ExtractMarkup(ToUtf16(text));
    std::u16string shaped = plain.text;
    std::vector<uint32_t> style = plain.style;
    Shape(shaped, style);
    if (maxLineLength > 0) Wrap(shaped, maxLineLength);

    // Laid out as right-to-left paragraphs whatever the first letter: a translation that starts
    // with a placeholder or a Latin name still reads from the right.
    const UBiDiLevel level = 1;

    // One ICU object serves all the lines of the text.
    std::unique_ptr<UBiDi, BidiCloser> bidi(ubidi_open());
    if (!bidi) return std::string(text);
    Writer w(plain, style);
    Line line;
    const auto n = static_cast<int32_t>(shaped.size());
    // Runs with `begin` equal to n as well, so a text ending in a line break yields an empty last
    // line.
    for (int32_t begin = 0; begin <= n;) {
        auto nl = shaped.find(u'\n', static_cast<std::size_t>(begin));
        const int32_t end = nl == std::u16string::npos ? n : static_cast<int32_t>(nl);
        AppendLine(line, shaped, begin, end, numbers);
        ReorderLine(bidi.get(), line, level, w);
        if (end == n) break;
        w.Raw(u'\n');
        begin = end + 1;
    }
    return ToUtf8(w.Finish());
}

}  // namespace zolt::engine
