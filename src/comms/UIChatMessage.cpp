#include "comms/UIChatMessage.h"

#include "comms/ChatCoordinates.h"
#include "engine/widgets/Markup.h"

#include <re2/re2.h>

namespace zolt {

namespace {

// Byte by byte: the delimiters are ASCII, which no byte of a longer UTF-8 character matches.
RE2::Options Bytes() {
    RE2::Options options;
    options.set_encoding(RE2::Options::EncodingLatin1);
    options.set_log_errors(false);
    return options;
}

// The label reads at most 512 characters between a tag's brackets.
constexpr std::size_t kMaxTag = 512;
constexpr std::string_view kUrlTag = "url=";

bool Linkable(std::string_view token) {
    return token.find_first_of("[]") == std::string_view::npos &&
           kUrlTag.size() + token.size() <= kMaxTag;
}

std::string Link(std::string_view token) {
    std::string link = "[40E0D0][b][url=";
    link += token;
    link += ']';
    link += token;
    link += "[/url][/b][-]";
    return link;
}

// `text` escaped, with every occurrence of `needle` (left to right, none overlapping) replaced by
// the token's link.
std::string Linked(std::string_view text, std::string_view needle, std::string_view token) {
    const std::string link = Link(token);
    std::string out;
    for (std::size_t at = 0;;) {
        const std::size_t found = text.find(needle, at);
        out += engine::widgets::EscapeSymbols(text.substr(at, found - at));
        if (found == std::string_view::npos) return out;
        out += link;
        at = found + needle.size();
    }
}

re2::StringPiece Piece(std::string_view text) {
    return re2::StringPiece(text.data(), text.size());
}

}  // namespace

std::string UIChatMessage::HandleMessageBody(std::string_view text, ChatCoordinates& coordinates) {
    static const RE2 kTildeToken(R"(~([^)]*)~)", Bytes());
    static const RE2 kBareToken(R"((#[^ ]*))", Bytes());

    if (text.find("~#") != std::string_view::npos) {
        re2::StringPiece group;
        if (!RE2::PartialMatch(Piece(text), kTildeToken, &group)) group = {};
        const std::string_view token(group.data(), group.size());
        if (!Linkable(token)) return engine::widgets::EscapeSymbols(text);
        coordinates.Set(token);
        if (!coordinates.IsValidFront) return engine::widgets::EscapeSymbols(text);
        const std::string needle = "~" + std::string(token) + "~";
        return Linked(text, needle, token);
    }

    if (text.find('#') != std::string_view::npos && text.find(':') != text.rfind(':')) {
        re2::StringPiece match;
        RE2::PartialMatch(Piece(text), kBareToken, &match);
        const std::string_view token(match.data(), match.size());
        if (Linkable(token)) {
            coordinates.Set(token);
            if (coordinates.IsValidFront) return Linked(text, token, token);
        }
    }
    return engine::widgets::EscapeSymbols(text);
}

}  // namespace zolt
