/*
 * Rewrites text so that control characters show as escapes: plain text is copied at once, and
 * otherwise each byte is looked at, with SequenceLength deciding whether bytes from 0x80 up form a
 * character or a stray byte to escape.
 */
#include "engine/ControlEscape.h"

#include <fmt/format.h>

#include <cstddef>
#include <cstdint>

namespace zolt::engine {

namespace {

bool Continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at `at` (a lead byte of 0x80 or above), or 0.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const auto c = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    std::uint32_t code = 0;
    // 0xC0 and 0xC1 could start only overlong forms, and 0xF5 upward only values beyond U+10FFFF,
    // so none of them is taken as a lead byte.
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
        code = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        code = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        code = c & 0x07;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if (!Continuation(next)) return 0;
        // Each following byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values beyond U+10FFFF are no valid sequence.
    if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) || code > 0x10FFFF ||
        (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

}  // namespace

// Empty text counts as plain; tabs and newlines do not.
bool IsPlainText(std::string_view text) {
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c >= 0x7F) return false;
    }
    return true;
}

std::string EscapeControls(std::string_view text) {
    if (IsPlainText(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t at = 0; at < text.size();) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            out += fmt::format("\\x{:02x}", c);
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (const std::size_t length = SequenceLength(text, at); length == 0) {
            // Only this one byte is consumed, so a valid character right after it is still
            // recognised.
            out += fmt::format("\\x{:02x}", c);
        } else {
            const auto second = static_cast<unsigned char>(text[at + 1]);
            // After 0xC2 the second byte equals the code point: C2 85 is U+0085, so 0x85 can be
            // printed directly.
            if (c == 0xC2 && second < 0xA0)
                out += fmt::format("\\u{:04x}", second);
            else
                out.append(text.substr(at, length));
            at += length;
            continue;
        }
        ++at;
    }
    return out;
}

}  // namespace zolt::engine
