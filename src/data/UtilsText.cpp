// Digests, text checks, query parameters and colours.
#include <openssl/evp.h>
#include <re2/re2.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <array>
#include <cstring>
#include <fstream>
#include <memory>

#include <fmt/format.h>

#include "data/StringExtensions.h"
#include "data/Utils.h"
#include "engine/Device.h"
#include "engine/Md5.h"

namespace zolt {

namespace {

// Decodes one code point at `i` and moves past it; an ill-formed sequence gives a negative value
// and moves past one byte.
UChar32 NextCodePoint(std::string_view s, std::size_t& i) {
    UChar32 c = 0;
    // The ICU macro advances a signed 32-bit index, so the position is converted on the way in and
    // back out.
    int32_t pos = static_cast<int32_t>(i);
    U8_NEXT(reinterpret_cast<const uint8_t*>(s.data()), pos, static_cast<int32_t>(s.size()), c);
    i = static_cast<std::size_t>(pos);
    return c;
}

void AppendCodePoint(std::string& out, UChar32 c) {
    char bytes[U8_MAX_LENGTH];
    int32_t length = 0;
    UBool error = false;
    U8_APPEND(reinterpret_cast<uint8_t*>(bytes), length, U8_MAX_LENGTH, c, error);
    // A value that is not a valid code point, such as a surrogate, sets the error flag and adds
    // nothing.
    if (!error) out.append(bytes, static_cast<std::size_t>(length));
}

// A word character as regular expressions count it: a letter, a non-spacing mark, a decimal
// digit or a connector such as the underscore.
bool IsWordCharacter(UChar32 c) {
    // Covers both ill-formed bytes and the -1 that FormatCamelCaseStrings starts with, so neither
    // counts as a letter before a capital.
    if (c < 0) return false;
    switch (u_charType(c)) {
        case U_UPPERCASE_LETTER:
        case U_LOWERCASE_LETTER:
        case U_TITLECASE_LETTER:
        case U_MODIFIER_LETTER:
        case U_OTHER_LETTER:
        case U_NON_SPACING_MARK:
        case U_DECIMAL_DIGIT_NUMBER:
        case U_CONNECTOR_PUNCTUATION:
            return true;
        default:
            return false;
    }
}

// Gives 0 to 15, or -1 for a character that is not a hex digit, which HexToColor tests for.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Keeps empty pieces: "a&&b" gives "a", "" and "b", and an empty text gives one empty piece, so
// the first element is there for callers to read. The pieces are views into the text, which must
// outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

}  // namespace

std::string Utils::HashEmailForGravatar(std::string_view email) {
    // Invariant lower case: the avatar service keys on the plain lower-case address, and a
    // Turkish culture would otherwise turn "I" into a dotless "ı" and miss it.
    return engine::Md5::HexOf(StringExtensions::ToLowerInvariant(email));
}

// Hashes the file in blocks of 64 KiB, so memory use does not grow with its size. A file that
// cannot be opened, a read error or a digest failure gives nothing rather than a partial hash.
std::optional<std::string> Utils::GetMD5File(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1) return std::nullopt;
    std::array<char, 64 * 1024> buffer;
    while (in) {
        in.read(buffer.data(), buffer.size());
        // The last read usually comes up short and puts the stream in a failed state, yet its
        // bytes still count. A file of 100 KiB arrives as 65536 and then 36864 bytes.
        std::streamsize got = in.gcount();
        if (got > 0 &&
            EVP_DigestUpdate(ctx.get(), buffer.data(), static_cast<std::size_t>(got)) != 1)
            return std::nullopt;
    }
    // Reaching the end also ends the loop, so only the bad bit tells a real read error from a
    // normal finish.
    if (in.bad()) return std::nullopt;
    engine::Md5::Digest digest{};
    unsigned int size = 0;
    if (EVP_DigestFinal_ex(ctx.get(), digest.data(), &size) != 1 || size != digest.size())
        return std::nullopt;
    return engine::Md5::Hex(digest);
}

bool Utils::IsEmailValid(std::string_view text) {
    // Built on the first call and kept, because compiling the pattern costs far more than matching
    // it. RE2 allows matching from several threads at once.
    static const RE2 kEmail(R"([-0-9a-zA-Z.+_]+@[-0-9a-zA-Z.+_]+\.[a-zA-Z]{2,4})");
    return RE2::PartialMatch(re2::StringPiece(text.data(), text.size()), kEmail);
}

bool Utils::IsAlphaNumberic(std::string_view text) {
    // Works on bytes, so accented and other non-ASCII letters fail. Underscore and blank pass, and
    // so does an empty text.
    for (char c : text) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == ' ';
        if (!ok) return false;
    }
    return true;
}

std::string Utils::UppercaseFirst(std::string_view text) {
    if (text.empty()) return {};
    std::size_t next = 0;
    UChar32 first = NextCodePoint(text, next);
    // A text that starts with an ill-formed byte is returned unchanged.
    if (first < 0) return std::string(text);
    // This maps one code point to one code point, so "ß", whose capital form is two letters, stays
    // as it is.
    UChar32 upper = u_toupper(first);
    if (first == U'i') {
        // Turkish and Azerbaijani put the dot on the capital.
        std::string culture = engine::Device::CultureName();
        // "tr-TR" and "tr_TR" both give "tr"; a name with no separator is taken whole.
        std::string_view language =
            std::string_view(culture).substr(0, culture.find_first_of("-_"));
        if (language == "tr" || language == "az") upper = 0x130;
    }
    std::string out;
    // The spare byte is for the dotted capital I, which takes two bytes where "i" took one.
    out.reserve(text.size() + 1);
    AppendCodePoint(out, upper);
    out.append(text.substr(next));
    return out;
}

// Puts a blank before each ASCII capital that follows a word character and lowers that capital:
// "goldMineLevel" becomes "gold mine level". Capitals in a row are split too, so "HTTPServer"
// gives "H t t p server". A capital at the start or after a blank is kept.
std::string Utils::FormatCamelCaseStrings(std::string_view text, bool firstLetterUpperCase) {
    std::string out;
    out.reserve(text.size() + 8);
    UChar32 previous = -1;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t start = i;
        UChar32 c = NextCodePoint(text, i);
        if (c >= 'A' && c <= 'Z' && IsWordCharacter(previous)) {
            out += ' ';
            out += static_cast<char>(c - 'A' + 'a');
        } else {
            out.append(text.substr(start, i - start));
        }
        // Holds the character as read, before lowering; an ill-formed byte makes it negative and
        // so ends the word.
        previous = c;
    }
    if (firstLetterUpperCase && !out.empty() && out[0] >= 'a' && out[0] <= 'z')
        out[0] = static_cast<char>(out[0] - 'a' + 'A');
    return out;
}

bool Utils::HasArabicGlyphs(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        // Ill-formed bytes decode to a negative value, fall outside the ranges below and are
        // passed over.
        UChar32 c = NextCodePoint(text, i);
        if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
            (c >= 0xFB50 && c <= 0xFC3F) || (c >= 0xFE70 && c <= 0xFEFC))
            return true;
    }
    return false;
}

QueryParameters Utils::GetQueryParameters(std::string_view link) {
    std::vector<std::string_view> pieces = Split(link, '?');
    // A text without "?" is taken whole as the query, so a bare "a=1&b=2" works as well as a full
    // link.
    std::string_view query = pieces.size() > 1 ? pieces[1] : pieces[0];
    QueryParameters parameters;
    if (query.empty()) return parameters;
    for (std::string_view part : Split(query, '&')) {
        std::vector<std::string_view> sides = Split(part, '=');
        // A part with no "=" becomes a name with an empty value. Parts are appended in their
        // written order, repeated names included, and nothing is percent-decoded.
        if (sides.size() == 1)
            parameters.emplace_back(std::string(part), std::string());
        else
            parameters.emplace_back(std::string(sides[0]), std::string(sides[1]));
    }
    return parameters;
}

std::string Utils::ColorToHex(Color32 color) {
    // Alpha is left out: red 255, green 128, blue 0 gives "FF8000".
    return fmt::format("{:02X}{:02X}{:02X}", color.r, color.g, color.b);
}

std::optional<engine::Color> Utils::HexToColor(std::string_view hex) {
    // Only the first six characters are read, and a leading "#" is refused as a non-digit.
    // "FF8000" gives 1, about 0.502 and 0, with alpha set to 1.
    if (hex.size() < 6) return std::nullopt;
    std::array<float, 3> channels{};
    for (std::size_t i = 0; i < 3; ++i) {
        int high = HexValue(hex[2 * i]);
        int low = HexValue(hex[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return engine::Color{channels[0], channels[1], channels[2], 1.0f};
}

}  // namespace zolt
