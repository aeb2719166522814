#include "engine/Json.h"

#include "engine/Log.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <new>

namespace zolt::engine {

namespace {

// Objects up to this many members are searched by a linear scan; above it they keep a hash index.
constexpr std::size_t kIndexThreshold = 8;

// Object keys are short texts: a multiply-mix over 8-byte words is enough to spread them and much
// cheaper than a general-purpose hash. Only fixed-size loads: the last word overlaps the one
// before it, and a key under 8 bytes is read as two overlapping halves or three bytes.
std::size_t HashKey(std::string_view key) {
    constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
    const char* p = key.data();
    const std::size_t n = key.size();
    std::uint64_t h = n * kMul;
    auto mix = [&h](std::uint64_t w) {
        h = (h ^ w) * kMul;
        h ^= h >> 29;
    };
    auto load64 = [](const char* at) {
        std::uint64_t w;
        std::memcpy(&w, at, 8);
        return w;
    };
    auto load32 = [](const char* at) {
        std::uint32_t w;
        std::memcpy(&w, at, 4);
        return static_cast<std::uint64_t>(w);
    };
    if (n >= 8) {
        for (std::size_t i = 0; i + 8 < n; i += 8) mix(load64(p + i));
        mix(load64(p + n - 8));
    } else if (n >= 4) {
        mix(load32(p) | load32(p + n - 4) << 32);
    } else if (n > 0) {
        const auto byte = [p](std::size_t i) {
            return static_cast<std::uint64_t>(static_cast<unsigned char>(p[i]));
        };
        mix(byte(0) | byte(n / 2) << 8 | byte(n - 1) << 16);
    }
    return static_cast<std::size_t>(h ^ (h >> 32));
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The JSON number grammar: -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?
bool IsJsonNumber(std::string_view s) {
    std::size_t i = 0, n = s.size();
    if (i < n && s[i] == '-') ++i;
    if (i >= n) return false;
    if (s[i] == '0') {
        ++i;
    } else if (IsDigit(s[i])) {
        while (i < n && IsDigit(s[i])) ++i;
    } else {
        return false;
    }
    if (i < n && s[i] == '.') {
        ++i;
        if (i >= n || !IsDigit(s[i])) return false;
        while (i < n && IsDigit(s[i])) ++i;
    }
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        if (i >= n || !IsDigit(s[i])) return false;
        while (i < n && IsDigit(s[i])) ++i;
    }
    return i == n;
}

// The escape of each byte: 0 for none, 'u' for the six-byte \u00XX form of a control character
// without a short escape, else the letter after the backslash.
constexpr std::array<char, 256> kEscapes = [] {
    std::array<char, 256> e{};
    for (int c = 0; c < 0x20; ++c) e[c] = 'u';
    e['"'] = '"';
    e['\\'] = '\\';
    e['\b'] = 'b';
    e['\t'] = 't';
    e['\n'] = 'n';
    e['\f'] = 'f';
    e['\r'] = 'r';
    return e;
}();

std::size_t EscapedSize(std::string_view s) {
    std::size_t size = s.size();
    for (char c : s) {
        const char e = kEscapes[static_cast<unsigned char>(c)];
        if (e) size += e == 'u' ? 5 : 1;
    }
    return size;
}

char* WriteEscaped(char* out, std::string_view s) {
    static constexpr char kHex[] = "0123456789abcdef";
    *out++ = '"';
    for (char c : s) {
        const auto byte = static_cast<unsigned char>(c);
        const char e = kEscapes[byte];
        if (!e) {
            *out++ = c;
        } else if (e == 'u') {
            std::memcpy(out, "\\u00", 4);
            out[4] = kHex[byte >> 4];
            out[5] = kHex[byte & 15];
            out += 6;
        } else {
            *out++ = '\\';
            *out++ = e;
        }
    }
    *out++ = '"';
    return out;
}

const std::string kEmpty;
const std::string kNull = "null";
const std::string kTrue = "true";
const std::string kFalse = "false";

}  // namespace

struct Json::Box {
    std::vector<Json> elements;       // arrays
    std::vector<JsonMember> members;  // objects, in order
    // Open addressing over `members`: each slot holds the key's hash in its high half and
    // position + 1 in its low half, 0 for a free slot, so a probe reads a member only when the
    // hashes agree. A power of two in size, at most half full. Empty while the object is small.
    std::vector<std::uint64_t> index;

    static std::uint64_t Slot(std::size_t hash, std::size_t position) {
        return (static_cast<std::uint64_t>(hash) & ~0xFFFFFFFFull) | (position + 1);
    }
    static bool SameHash(std::uint64_t slot, std::size_t hash) {
        return ((slot ^ static_cast<std::uint64_t>(hash)) & ~0xFFFFFFFFull) == 0;
    }
    static std::size_t Position(std::uint64_t slot) {
        return static_cast<std::size_t>(slot & 0xFFFFFFFFull) - 1;
    }

    std::size_t FindPosition(std::string_view key) const {
        if (index.empty()) {
            for (std::size_t i = 0; i < members.size(); ++i)
                if (members[i].key == key) return i;
            return npos;
        }
        const std::size_t mask = index.size() - 1;
        const std::size_t hash = HashKey(key);
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const std::uint64_t at = index[slot];
            if (at == 0) return npos;
            if (SameHash(at, hash) && members[Position(at)].key == key) return Position(at);
        }
    }

    void IndexInsert(std::size_t position) {
        const std::size_t mask = index.size() - 1;
        const std::size_t hash = HashKey(members[position].key);
        std::size_t slot = hash & mask;
        while (index[slot] != 0) slot = (slot + 1) & mask;
        index[slot] = Slot(hash, position);
    }

    void Reindex() {
        index.clear();
        if (members.size() <= kIndexThreshold) return;
        index.assign(std::bit_ceil(members.size() * 2), 0);
        for (std::size_t i = 0; i < members.size(); ++i) IndexInsert(i);
    }

    // Called after a member was appended at the end.
    void Appended() {
        if (index.empty()) {
            if (members.size() > kIndexThreshold) Reindex();
        } else if (members.size() * 2 > index.size()) {
            Reindex();
        } else {
            IndexInsert(members.size() - 1);
        }
    }

    // Takes the members from `from` on (a repeated key replaces the earlier value in its place),
    // allocating the member list and the index once, at their final size; each key is hashed
    // once, and its probe both finds a repeat and gives the free slot.
    void Adopt(std::vector<JsonMember>& stack, std::size_t from) {
        const std::size_t n = stack.size() - from;
        members.reserve(n);
        if (n <= kIndexThreshold) {
            for (std::size_t i = from; i < stack.size(); ++i) {
                JsonMember& m = stack[i];
                std::size_t at = 0;
                while (at < members.size() && members[at].key != m.key) ++at;
                if (at < members.size())
                    members[at].value = std::move(m.value);
                else
                    members.push_back(std::move(m));
            }
        } else {
            index.assign(std::bit_ceil(n * 2), 0);
            const std::size_t mask = index.size() - 1;
            // First as though no key repeats (the usual case): the positions are the stack's,
            // and the members move over in one go. A repeat starts over the long way.
            bool repeated = false;
            for (std::size_t i = 0; i < n && !repeated; ++i) {
                const std::string& key = stack[from + i].key;
                const std::size_t hash = HashKey(key);
                std::size_t slot = hash & mask;
                for (std::uint64_t at; (at = index[slot]) != 0; slot = (slot + 1) & mask) {
                    if (SameHash(at, hash) && stack[from + Position(at)].key == key) {
                        repeated = true;
                        break;
                    }
                }
                index[slot] = Slot(hash, i);
            }
            if (!repeated) {
                members.assign(
                    std::make_move_iterator(stack.begin() + static_cast<std::ptrdiff_t>(from)),
                    std::make_move_iterator(stack.end()));
                stack.resize(from);
                return;
            }
            std::fill(index.begin(), index.end(), 0);
            for (std::size_t i = from; i < stack.size(); ++i) {
                JsonMember& m = stack[i];
                const std::size_t hash = HashKey(m.key);
                std::size_t slot = hash & mask;
                std::uint64_t at = 0;
                while ((at = index[slot]) != 0 &&
                       !(SameHash(at, hash) && members[Position(at)].key == m.key))
                    slot = (slot + 1) & mask;
                if (at != 0) {
                    members[Position(at)].value = std::move(m.value);
                    continue;
                }
                members.push_back(std::move(m));
                index[slot] = Slot(hash, members.size() - 1);
            }
        }
        stack.resize(from);
    }

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
};

Json::Json() noexcept = default;

const std::string& Json::Literal(JsonKind kind) {
    switch (kind) {
        case JsonKind::True:
            return kTrue;
        case JsonKind::False:
            return kFalse;
        default:
            return kNull;
    }
}
Json::Json(JsonKind kind, std::string text) noexcept : kind_(kind), text_(std::move(text)) {}
Json::Json(Json&& other) noexcept
    : kind_(other.kind_), text_(std::move(other.text_)), box_(std::move(other.box_)) {
    other.kind_ = JsonKind::Null;
}
Json& Json::operator=(Json&& other) noexcept {
    if (this != &other) {
        kind_ = other.kind_;
        text_ = std::move(other.text_);
        box_ = std::move(other.box_);
        other.kind_ = JsonKind::Null;
    }
    return *this;
}
Json::~Json() = default;

Json Json::Clone() const {
    Json copy(kind_, text_);
    if (box_) {
        copy.box_ = std::make_unique<Box>();
        copy.box_->elements.reserve(box_->elements.size());
        for (const auto& e : box_->elements) copy.box_->elements.push_back(e.Clone());
        copy.box_->members.reserve(box_->members.size());
        for (const auto& m : box_->members)
            copy.box_->members.push_back(JsonMember{m.key, m.value.Clone()});
        copy.box_->index = box_->index;
    }
    return copy;
}

Json Json::Bool(bool value) {
    return value ? Json(JsonKind::True, std::string()) : Json(JsonKind::False, std::string());
}

Json Json::String(std::string text) {
    return Json(JsonKind::String, std::move(text));
}

Json Json::FromInteger(std::int64_t value) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return Json(JsonKind::Number, std::string(buf, r.ptr));
}

Json Json::FromUnsigned(std::uint64_t value) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return Json(JsonKind::Number, std::string(buf, r.ptr));
}

Json Json::Number(double value) {
    Json j;
    j.AssignNumber(value);  // the longest fixed form of a double is 309 integer digits and a sign
    return j;
}

Json Json::Number(float value) {
    Json j;
    j.AssignNumber(value);
    return j;
}

Json Json::NumberText(std::string_view text) {
    if (!IsJsonNumber(text)) {
        Log::Warning("Not a JSON number: \"{}\"", text.substr(0, 64));
        return Json();
    }
    return Json(JsonKind::Number, std::string(text));
}

Json Json::Object() {
    Json j(JsonKind::Object, std::string());
    j.box_ = std::make_unique<Box>();
    return j;
}

Json Json::Array() {
    Json j(JsonKind::Array, std::string());
    j.box_ = std::make_unique<Box>();
    return j;
}

void Json::MakeContainer(JsonKind kind) {
    if (kind_ == kind) return;
    kind_ = kind;
    text_.clear();
    box_ = std::make_unique<Box>();
}

Json& Json::Set(std::string key, Json value) {
    MakeContainer(JsonKind::Object);
    auto& b = *box_;
    const std::size_t at = b.FindPosition(key);
    if (at != Box::npos) {
        b.members[at].value = std::move(value);
        return b.members[at].value;
    }
    b.members.push_back(JsonMember{std::move(key), std::move(value)});
    b.Appended();
    return b.members.back().value;
}

bool Json::Remove(std::string_view key) {
    if (kind_ != JsonKind::Object) return false;
    auto& b = *box_;
    const std::size_t at = b.FindPosition(key);
    if (at == Box::npos) return false;
    b.members.erase(b.members.begin() + static_cast<std::ptrdiff_t>(at));
    b.Reindex();
    return true;
}

Json& Json::Push(Json value) {
    MakeContainer(JsonKind::Array);
    box_->elements.push_back(std::move(value));
    return box_->elements.back();
}

void Json::Reserve(std::size_t count) {
    if (kind_ == JsonKind::Array) box_->elements.reserve(count);
    if (kind_ == JsonKind::Object) box_->members.reserve(count);
}

namespace {

// The text of a finite float or double in plain decimals; false when it is not finite.
template <typename F>
bool FixedText(F value, char* buf, std::size_t size, std::size_t& length) {
    if (!std::isfinite(value)) return false;
    auto r = std::to_chars(buf, buf + size, value, std::chars_format::fixed);
    if (r.ec != std::errc()) return false;
    length = static_cast<std::size_t>(r.ptr - buf);
    return true;
}

}  // namespace

template <typename T>
void Json::AssignText(JsonKind kind, const T& text) {
    box_.reset();
    kind_ = kind;
    text_.clear();  // then append: cheaper than a general assign for the short texts of decoders
    text_.append(text.data(), text.size());
}

namespace {

template <typename I>
std::string_view IntegerText(I value, char (&buf)[24]) {
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return {buf, static_cast<std::size_t>(r.ptr - buf)};
}

}  // namespace

void Json::AssignNumber(std::int64_t value) {
    char buf[24];
    AssignText(JsonKind::Number, IntegerText(value, buf));
}

void Json::AssignNumber(std::uint64_t value) {
    char buf[24];
    AssignText(JsonKind::Number, IntegerText(value, buf));
}

namespace {

// Plain decimals of a float or double: the longest fixed form of a double is 309 integer digits
// and a sign. Empty (null) when the value is not finite.
template <typename F>
std::string_view FloatText(F value, char (&buf)[400], bool& finite) {
    std::size_t length = 0;
    finite = FixedText(value, buf, sizeof buf, length);
    return {buf, length};
}

}  // namespace

void Json::AssignNumber(double value) {
    char buf[400];
    bool finite = false;
    const std::string_view text = FloatText(value, buf, finite);
    AssignText(finite ? JsonKind::Number : JsonKind::Null, text);
}

void Json::AssignNumber(float value) {
    char buf[400];
    bool finite = false;
    const std::string_view text = FloatText(value, buf, finite);
    AssignText(finite ? JsonKind::Number : JsonKind::Null, text);
}

void Json::AssignString(std::string_view text) {
    AssignText(JsonKind::String, text);
}

std::size_t Json::Size() const {
    if (kind_ == JsonKind::Array) return box_->elements.size();
    if (kind_ == JsonKind::Object) return box_->members.size();
    return 0;
}

const Json* Json::Find(std::string_view key) const {
    if (kind_ != JsonKind::Object) return nullptr;
    const std::size_t at = box_->FindPosition(key);
    return at == Box::npos ? nullptr : &box_->members[at].value;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(static_cast<const Json*>(this)->Find(key));
}

const Json* Json::At(std::size_t index) const {
    if (kind_ != JsonKind::Array || index >= box_->elements.size()) return nullptr;
    return &box_->elements[index];
}

Json* Json::At(std::size_t index) {
    return const_cast<Json*>(static_cast<const Json*>(this)->At(index));
}

std::span<const JsonMember> Json::Members() const {
    if (kind_ != JsonKind::Object) return {};
    return box_->members;
}

std::span<const Json> Json::Elements() const {
    if (kind_ != JsonKind::Array) return {};
    return box_->elements;
}

std::span<Json> Json::Elements() {
    if (kind_ != JsonKind::Array) return {};
    return box_->elements;
}

bool operator==(const Json& a, const Json& b) {
    if (a.kind_ != b.kind_ || a.Text() != b.Text()) return false;
    if (a.kind_ == JsonKind::Array) {
        const auto &x = a.box_->elements, &y = b.box_->elements;
        if (x.size() != y.size()) return false;
        for (std::size_t i = 0; i < x.size(); ++i)
            if (!(x[i] == y[i])) return false;
    } else if (a.kind_ == JsonKind::Object) {
        const auto &x = a.box_->members, &y = b.box_->members;
        if (x.size() != y.size()) return false;
        for (std::size_t i = 0; i < x.size(); ++i)
            if (x[i].key != y[i].key || !(x[i].value == y[i].value)) return false;
    }
    return true;
}

// --- writer

std::size_t Json::WrittenSize() const {
    switch (kind_) {
        case JsonKind::String:
            return EscapedSize(text_) + 2;
        case JsonKind::Array: {
            const auto& e = box_->elements;
            std::size_t size = 3;  // "[" and " ]"
            for (std::size_t i = 0; i < e.size(); ++i) size += (i ? 2 : 0) + e[i].WrittenSize();
            return size;
        }
        case JsonKind::Object: {
            const auto& m = box_->members;
            std::size_t size = 2;  // "{" and "}"
            for (std::size_t i = 0; i < m.size(); ++i)
                size += (i ? 2 : 0) + EscapedSize(m[i].key) + 3 + m[i].value.WrittenSize();
            return size;
        }
        default:
            return Text().size();
    }
}

char* Json::WriteInto(char* out) const {
    switch (kind_) {
        case JsonKind::String:
            return WriteEscaped(out, text_);
        case JsonKind::Array: {
            *out++ = '[';
            bool first = true;
            for (const auto& e : box_->elements) {
                if (!first) {
                    *out++ = ',';
                    *out++ = ' ';
                }
                first = false;
                out = e.WriteInto(out);
            }
            *out++ = ' ';
            *out++ = ']';
            return out;
        }
        case JsonKind::Object: {
            *out++ = '{';
            bool first = true;
            for (const auto& m : box_->members) {
                if (!first) {
                    *out++ = ',';
                    *out++ = ' ';
                }
                first = false;
                out = WriteEscaped(out, m.key);
                *out++ = ':';
                out = m.value.WriteInto(out);
            }
            *out++ = '}';
            return out;
        }
        default: {
            const std::string& text = Text();
            std::memcpy(out, text.data(), text.size());
            return out + text.size();
        }
    }
}

void Json::WriteTo(std::string& out) const {
    const std::size_t start = out.size();
    out.resize(start + WrittenSize());
    WriteInto(out.data() + start);
}

std::string Json::Write() const {
    std::string out;
    WriteTo(out);
    return out;
}

// --- parser

namespace {

// What ends the plain run of a string: its closing quote, an escape, a control character (refused)
// and every byte of a multi-byte character (validated).
constexpr std::array<bool, 256> kStringStop = [] {
    std::array<bool, 256> t{};
    for (int c = 0; c < 0x20; ++c) t[c] = true;
    for (int c = 0x80; c < 0x100; ++c) t[c] = true;
    t['"'] = true;
    t['\\'] = true;
    return t;
}();

// The length of the well-formed UTF-8 character at `p` (a byte from 0x80 up), or 0: no overlong
// form, no surrogate, nothing above U+10FFFF.
std::size_t Utf8Length(const char* at, const char* end) {
    const auto* p = reinterpret_cast<const unsigned char*>(at);
    const auto left = static_cast<std::size_t>(end - at);
    auto next = [&](std::size_t i, unsigned char low = 0x80, unsigned char high = 0xBF) {
        return i < left && p[i] >= low && p[i] <= high;
    };
    const unsigned char c = p[0];
    if (c >= 0xC2 && c <= 0xDF) return next(1) ? 2 : 0;
    if (c == 0xE0) return next(1, 0xA0) && next(2) ? 3 : 0;
    if (c == 0xED) return next(1, 0x80, 0x9F) && next(2) ? 3 : 0;
    if (c >= 0xE1 && c <= 0xEF) return next(1) && next(2) ? 3 : 0;
    if (c == 0xF0) return next(1, 0x90) && next(2) && next(3) ? 4 : 0;
    if (c >= 0xF1 && c <= 0xF3) return next(1) && next(2) && next(3) ? 4 : 0;
    if (c == 0xF4) return next(1, 0x80, 0x8F) && next(2) && next(3) ? 4 : 0;
    return 0;
}

void AppendUtf8(std::string& to, std::uint32_t cp) {
    char b[4];
    std::size_t n;
    if (cp < 0x80) {
        b[0] = static_cast<char>(cp);
        n = 1;
    } else if (cp < 0x800) {
        b[0] = static_cast<char>(0xC0 | (cp >> 6));
        b[1] = static_cast<char>(0x80 | (cp & 0x3F));
        n = 2;
    } else if (cp < 0x10000) {
        b[0] = static_cast<char>(0xE0 | (cp >> 12));
        b[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        b[2] = static_cast<char>(0x80 | (cp & 0x3F));
        n = 3;
    } else {
        b[0] = static_cast<char>(0xF0 | (cp >> 18));
        b[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        b[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        b[3] = static_cast<char>(0x80 | (cp & 0x3F));
        n = 4;
    }
    to.append(b, n);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Exponents past this are refused: no reader could give the number a value.
constexpr std::uint64_t kMaxExponent = 2147483647;

}  // namespace

// The members and elements of open containers wait on two stacks; a container is made when it
// closes, at its exact size, so each costs one allocation for its box and one for its list. The
// stacks are kept per thread and reused, so a parse allocates little beyond the nodes themselves.
struct JsonScratch {
    std::vector<JsonMember> members;
    std::vector<Json> elements;

    void Reset() {
        // Very large documents would otherwise keep their stack memory for the thread's life.
        constexpr std::size_t kKeep = 4096;
        if (members.capacity() > kKeep) std::vector<JsonMember>().swap(members);
        if (elements.capacity() > kKeep) std::vector<Json>().swap(elements);
        members.clear();
        elements.clear();
    }
};

// A strict reader of one document (RFC 8259: no comments, no trailing commas, UTF-8 only) that
// builds the nodes as it goes. Numbers are checked against the grammar and kept as text, never
// converted. Containers nest at most kMaxDepth deep, so the recursion is bounded.
class JsonReader {
public:
    JsonReader(std::string_view text, JsonScratch& scratch, std::size_t maxNodes)
        : begin_(text.data()),
          p_(text.data()),
          end_(text.data() + text.size()),
          s_(scratch),
          maxNodes_(maxNodes),
          left_(maxNodes) {}

    std::string error;

    bool Document(Json& root) {
        SkipSpace();
        if (!Value(root, 0)) return false;
        SkipSpace();
        if (p_ != end_) return Fail("extra data");
        return true;
    }

private:
    bool Fail(std::string_view what) {
        if (error.empty()) error = fmt::format("{} at byte {}", what, p_ - begin_);
        return false;
    }

    // One more value; past the budget the parse stops before anything more is built.
    bool Count() {
        if (left_ == 0) {
            if (error.empty())
                error = fmt::format("more than {} values in {} bytes", maxNodes_, end_ - begin_);
            return false;
        }
        --left_;
        return true;
    }

    void SkipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    // A value into `out`, which must not lie on the scratch stacks (a nested container grows them).
    bool Value(Json& out, std::size_t depth) {
        if (p_ == end_) return Fail("unexpected end");
        if (*p_ == '{') return Object(out, depth + 1);
        if (*p_ == '[') return Array(out, depth + 1);
        return Scalar(out);
    }

    // A string, number or literal into `out`; never touches the stacks.
    bool Scalar(Json& out) {
        if (!Count()) return false;
        switch (*p_) {
            case '"':
                out.kind_ = JsonKind::String;
                return String(out.text_);
            case 't':
                return Word(out, "true", JsonKind::True);
            case 'f':
                return Word(out, "false", JsonKind::False);
            case 'n':
                return Word(out, "null", JsonKind::Null);
            default:
                return Number(out);
        }
    }

    bool Word(Json& out, std::string_view word, JsonKind kind) {
        if (static_cast<std::size_t>(end_ - p_) < word.size() ||
            std::memcmp(p_, word.data(), word.size()) != 0)
            return Fail("syntax error");
        p_ += word.size();
        out.kind_ = kind;
        return true;
    }

    bool Digits() {
        if (p_ == end_ || !IsDigit(*p_)) return Fail("syntax error");
        while (p_ != end_ && IsDigit(*p_)) ++p_;
        return true;
    }

    bool Number(Json& out) {
        const char* start = p_;
        if (*p_ == '-') ++p_;
        if (p_ == end_) return Fail("syntax error");
        if (*p_ == '0')
            ++p_;
        else if (!Digits())
            return false;
        if (p_ != end_ && *p_ == '.') {
            ++p_;
            if (!Digits()) return false;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            const char* digits = p_;
            if (!Digits()) return false;
            std::uint64_t exponent = 0;
            for (const char* d = digits; d != p_ && exponent <= kMaxExponent; ++d)
                exponent = exponent * 10 + static_cast<std::uint64_t>(*d - '0');
            if (exponent > kMaxExponent) return Fail("exponent overflow");
        }
        out.kind_ = JsonKind::Number;
        out.text_.append(start, static_cast<std::size_t>(p_ - start));  // empty before
        return true;
    }

    // Past the plain bytes of a string, eight at a time while eight remain: stops at a quote, a
    // backslash, a control character or a byte from 0x80 up.
    void SkipPlain() {
        constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
        while (end_ - p_ >= 8) {
            std::uint64_t w;
            std::memcpy(&w, p_, 8);
            const std::uint64_t quote = w ^ (kOnes * '"'), backslash = w ^ (kOnes * '\\');
            // The lowest byte flagged is exact (a borrow only flags bytes above a real match).
            const std::uint64_t stop =
                (((quote - kOnes) & ~quote) | ((backslash - kOnes) & ~backslash) |
                 ((w - kOnes * 0x20) & ~w) | w) &
                kHighs;
            if (stop) {
                if constexpr (std::endian::native == std::endian::little)
                    p_ += std::countr_zero(stop) / 8;
                else
                    while (!kStringStop[static_cast<unsigned char>(*p_)]) ++p_;
                return;
            }
            p_ += 8;
        }
        while (p_ != end_ && !kStringStop[static_cast<unsigned char>(*p_)]) ++p_;
    }

    // A string at its opening quote, decoded into `to` (empty).
    bool String(std::string& to) {
        ++p_;
        const char* start = p_;
        for (;;) {
            SkipPlain();
            if (p_ == end_) return Fail("unterminated string");
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                to.append(start, static_cast<std::size_t>(p_ - start));  // `to` is empty
                ++p_;
                return true;
            }
            if (c < 0x80) break;
            const std::size_t n = Utf8Length(p_, end_);
            if (n == 0) return Fail("invalid UTF-8");
            p_ += n;
        }
        // An escape or a control character: the rest is copied piece by piece.
        to.append(start, static_cast<std::size_t>(p_ - start));
        for (;;) {
            if (p_ == end_) return Fail("unterminated string");
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            if (c == '\\') {
                if (!Escape(to)) return false;
            } else if (c < 0x20) {
                return Fail("control character in a string");
            } else if (c >= 0x80) {
                const std::size_t n = Utf8Length(p_, end_);
                if (n == 0) return Fail("invalid UTF-8");
                to.append(p_, n);
                p_ += n;
            } else {
                const char* run = p_;
                SkipPlain();
                to.append(run, static_cast<std::size_t>(p_ - run));
            }
        }
    }

    bool Hex4(std::uint32_t& value) {
        if (end_ - p_ < 4) return Fail("invalid escape");
        value = 0;
        for (int i = 0; i < 4; ++i) {
            const int d = HexDigit(p_[i]);
            if (d < 0) return Fail("invalid escape");
            value = value << 4 | static_cast<std::uint32_t>(d);
        }
        p_ += 4;
        return true;
    }

    bool Escape(std::string& to) {
        ++p_;
        if (p_ == end_) return Fail("unterminated string");
        switch (*p_++) {
            case '"':
                to += '"';
                return true;
            case '\\':
                to += '\\';
                return true;
            case '/':
                to += '/';
                return true;
            case 'b':
                to += '\b';
                return true;
            case 'f':
                to += '\f';
                return true;
            case 'n':
                to += '\n';
                return true;
            case 'r':
                to += '\r';
                return true;
            case 't':
                to += '\t';
                return true;
            case 'u':
                break;
            default:
                --p_;
                return Fail("invalid escape");
        }
        std::uint32_t cp = 0;
        if (!Hex4(cp)) return false;
        if (cp >= 0xDC00 && cp <= 0xDFFF) return Fail("lone low surrogate");
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            std::uint32_t low = 0;
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u')
                return Fail("expected a low surrogate");
            p_ += 2;
            if (!Hex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return Fail("expected a low surrogate");
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(to, cp);
        return true;
    }

    // The value of a container's entry: a scalar straight into its place, a container built
    // apart (it grows the stacks) and then moved there; `place` gives the place after any growth.
    template <typename Place>
    bool EntryValue(std::size_t depth, Place place) {
        if (p_ == end_) return Fail("unexpected end");
        if (*p_ != '{' && *p_ != '[') return Scalar(place());
        Json child;
        if (!Value(child, depth)) return false;
        place() = std::move(child);
        return true;
    }

    // A container from its opening bracket to its closing one, counted, each entry read by
    // `entry`.
    template <typename Entry>
    bool Entries(std::size_t depth, char close, Entry entry) {
        if (depth > Json::kMaxDepth) return Fail("too deep");
        if (!Count()) return false;
        ++p_;
        SkipSpace();
        if (p_ != end_ && *p_ == close) {
            ++p_;
            return true;
        }
        for (;;) {
            if (!entry()) return false;
            SkipSpace();
            if (p_ == end_) return Fail("unexpected end");
            if (*p_ == close) {
                ++p_;
                return true;
            }
            if (*p_ != ',')
                return Fail(close == '}' ? "expected ',' or '}'" : "expected ',' or ']'");
            ++p_;
            SkipSpace();
        }
    }

    bool Object(Json& out, std::size_t depth) {
        const std::size_t from = s_.members.size();
        const bool read = Entries(depth, '}', [&] {
            if (p_ == end_ || *p_ != '"') return Fail("expected a key");
            const std::size_t at = s_.members.size();
            if (!String(s_.members.emplace_back().key)) return false;
            SkipSpace();
            if (p_ == end_ || *p_ != ':') return Fail("expected ':'");
            ++p_;
            SkipSpace();
            return EntryValue(depth, [&]() -> Json& { return s_.members[at].value; });
        });
        if (!read) return false;
        out.kind_ = JsonKind::Object;
        out.box_ = std::make_unique<Json::Box>();
        out.box_->Adopt(s_.members, from);
        return true;
    }

    bool Array(Json& out, std::size_t depth) {
        const std::size_t from = s_.elements.size();
        const bool read = Entries(depth, ']', [&] {
            return EntryValue(depth, [&]() -> Json& { return s_.elements.emplace_back(); });
        });
        if (!read) return false;
        out.kind_ = JsonKind::Array;
        out.box_ = std::make_unique<Json::Box>();
        out.box_->elements.assign(
            std::make_move_iterator(s_.elements.begin() + static_cast<std::ptrdiff_t>(from)),
            std::make_move_iterator(s_.elements.end()));
        s_.elements.resize(from);
        return true;
    }

    const char* begin_;
    const char* p_;
    const char* end_;
    JsonScratch& s_;
    std::size_t maxNodes_;
    std::size_t left_;
};

JsonResult Json::TryParse(std::string_view text) {
    return TryParse(text, static_cast<std::size_t>(-1));
}

JsonResult Json::TryParse(std::string_view text, std::size_t maxNodes) {
    JsonResult result;
    try {
        thread_local JsonScratch scratch;
        scratch.Reset();
        JsonReader reader(text, scratch, maxNodes);
        if (!reader.Document(result.value)) result.error = std::move(reader.error);
        scratch.Reset();
    } catch (const std::bad_alloc&) {
        result.error = "out of memory";
    } catch (const std::exception& e) {
        result.error = e.what();
    }
    if (result.error.empty()) return result;
    result.value = Json();
    return result;
}

JsonResult Json::Parse(std::string_view text) {
    return Parse(text, static_cast<std::size_t>(-1));
}

JsonResult Json::Parse(std::string_view text, std::size_t maxNodes) {
    JsonResult result = TryParse(text, maxNodes);
    if (!result.ok()) Log::Warning("Malformed JSON ({} bytes): {}", text.size(), result.error);
    return result;
}

}  // namespace zolt::engine
