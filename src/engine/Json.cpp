/*
 * Stores, edits, writes and parses JSON values. Numbers are kept as decimal text, while an array
 * or object keeps its entries in a heap `Box` that must exist whenever the kind is one of those
 * two. Writing first measures the text and then fills a buffer of that size, so the two walks have
 * to agree byte for byte. Parsing feeds the events of Boost.JSON's parser to `JsonBuilder`, which
 * gathers the entries of open containers on per-thread stacks and makes each container when it
 * closes.
 */
#include "engine/Json.h"

#include "engine/Log.h"

#include <boost/json/basic_parser_impl.hpp>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <new>

namespace zolt::engine {

namespace {

// Objects up to this many members are searched by a linear scan; above it they keep a hash index.
constexpr std::size_t kIndexThreshold = 8;

// Object keys are short texts: a multiply-mix over 8-byte words is enough to spread them and much
// cheaper than a general-purpose hash.
std::size_t HashKey(std::string_view key) {
    constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
    // Seeding with the length keeps apart keys that the zero padding of the last word would make
    // equal, such as "a" and "a" followed by a zero byte.
    std::uint64_t h = key.size() * kMul;
    const char* p = key.data();
    std::size_t n = key.size();
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t w;
        // Copied because `p` may not be aligned for a 64-bit read. The result depends on the
        // machine's byte order, so it suits tables in memory and not stored data.
        std::memcpy(&w, p, 8);
        h = (h ^ w) * kMul;
        h ^= h >> 29;
    }
    if (n) {
        std::uint64_t w = 0;
        std::memcpy(&w, p, n);
        h = (h ^ w) * kMul;
        h ^= h >> 29;
    }
    // Slots are taken from the low bits, while multiplication carries differences upward, so the
    // high half is folded down.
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
    // A leading 0 ends the integer part: "01" stops after one character and fails the length test
    // at the end. "-", "1." and "1e" fail earlier for want of a digit.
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
    // Must run before the short escapes below, which overwrite some of these entries.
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
        // `char` may be signed, so without the cast a UTF-8 byte above 0x7F would give a negative
        // index. Such bytes have no escape and are written as they are.
        const char e = kEscapes[static_cast<unsigned char>(c)];
        // A line feed grows from one byte to two and the byte 0x01 from one to six, hence 1 or 5
        // more.
        if (e) size += e == 'u' ? 5 : 1;
    }
    return size;
}

// Writes the quoted text without a bounds check and returns the position after it. The caller must
// have `EscapedSize(s) + 2` bytes ready at `out`.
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
            // Byte 0x1F splits into 1 and 15, so its last two digits are "1f".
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
// `Literal` returns references to these, so they are lasting strings and not temporaries.
const std::string kNull = "null";
const std::string kTrue = "true";
const std::string kFalse = "false";

}  // namespace

// The contents of an array or object; the kind of the owning `Json` decides which list is in use.
// The index stores positions in `members`, so a change that shifts members calls for `Reindex`.
struct Json::Box {
    std::vector<Json> elements;       // arrays
    std::vector<JsonMember> members;  // objects, in order
    // Open addressing over `members`: position + 1, 0 for a free slot; a power of two in size,
    // at most half full. Empty while the object is small.
    std::vector<std::uint32_t> index;

    // Gives the member's position, or `npos`. The choice between scan and probe goes by whether
    // the index is empty, not by the member count.
    std::size_t FindPosition(std::string_view key) const {
        if (index.empty()) {
            for (std::size_t i = 0; i < members.size(); ++i)
                if (members[i].key == key) return i;
            return npos;
        }
        const std::size_t mask = index.size() - 1;
        // Ends because at least half of the slots are free, so a missing key soon meets a 0. The
        // mask wraps the probe: with 32 slots, slot 31 is followed by slot 0.
        for (std::size_t slot = HashKey(key) & mask;; slot = (slot + 1) & mask) {
            const std::uint32_t at = index[slot];
            if (at == 0) return npos;
            if (members[at - 1].key == key) return at - 1;
        }
    }

    // Takes the first free slot without comparing keys, so the key must not be in the index yet
    // and a free slot must exist.
    void IndexInsert(std::size_t position) {
        const std::size_t mask = index.size() - 1;
        std::size_t slot = HashKey(members[position].key) & mask;
        while (index[slot] != 0) slot = (slot + 1) & mask;
        index[slot] = static_cast<std::uint32_t>(position + 1);
    }

    void Reindex() {
        index.clear();
        if (members.size() <= kIndexThreshold) return;
        // Nine members ask for 18 slots and get 32. That lasts up to 16 members; the 17th needs
        // 34, so `Appended` rebuilds with 64.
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
                // The last value wins but keeps the first one's place: a:1, b:2, a:3 becomes a:3,
                // b:2.
                if (at < members.size())
                    members[at].value = std::move(m.value);
                else
                    members.push_back(std::move(m));
            }
        } else {
            // Sized by the entries on the stack, repeats included. If repeats leave eight members
            // or fewer, the index still stays and is used.
            index.assign(std::bit_ceil(n * 2), 0);
            const std::size_t mask = index.size() - 1;
            for (std::size_t i = from; i < stack.size(); ++i) {
                JsonMember& m = stack[i];
                std::size_t slot = HashKey(m.key) & mask;
                std::uint32_t at = 0;
                // Stops either at the slot of the same key or at the free slot where the new key
                // belongs, which is why `slot` is still needed after the loop.
                while ((at = index[slot]) != 0 && members[at - 1].key != m.key)
                    slot = (slot + 1) & mask;
                if (at != 0) {
                    members[at - 1].value = std::move(m.value);
                    continue;
                }
                members.push_back(std::move(m));
                // Read after the push, the size is already the position + 1 that the index stores.
                index[slot] = static_cast<std::uint32_t>(members.size());
            }
        }
        // Drops the moved-out entries and leaves those of the enclosing open objects, which lie
        // below `from`.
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
    // The source has lost its box, so it may not stay an array or object: `Size` and `Find` would
    // go through a null `box_`.
    other.kind_ = JsonKind::Null;
}
Json& Json::operator=(Json&& other) noexcept {
    // Without this test a self-move would end by turning the value into null.
    if (this != &other) {
        kind_ = other.kind_;
        text_ = std::move(other.text_);
        box_ = std::move(other.box_);
        other.kind_ = JsonKind::Null;
    }
    return *this;
}
Json::~Json() = default;

// Makes a deep copy by calling itself for each element and member value, so the cost grows with
// the whole tree.
Json Json::Clone() const {
    Json copy(kind_, text_);
    if (box_) {
        copy.box_ = std::make_unique<Box>();
        copy.box_->elements.reserve(box_->elements.size());
        for (const auto& e : box_->elements) copy.box_->elements.push_back(e.Clone());
        copy.box_->members.reserve(box_->members.size());
        for (const auto& m : box_->members)
            copy.box_->members.push_back(JsonMember{m.key, m.value.Clone()});
        // The index holds positions, not pointers, so it fits the copied member list unchanged.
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
    // The longest 64-bit values take 20 characters, sign included, so the conversion cannot run
    // out of room and its error is not examined.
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
        // At most 64 bytes of the refused text go to the log.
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
    // A container of the wanted kind keeps its entries; any other value loses its content. `Push`
    // on a string thus leaves an array holding just the new element.
    if (kind_ == kind) return;
    kind_ = kind;
    text_.clear();
    box_ = std::make_unique<Box>();
}

// Replaces the value of a known key in its place, or appends a new member. The returned reference
// holds only until the member list next grows or loses an entry.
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
    // Erasing moves the later members down by one, which makes their stored positions stale. The
    // rebuild makes each removal linear in the member count, and at eight members or fewer it
    // drops the index.
    b.Reindex();
    return true;
}

Json& Json::Push(Json value) {
    MakeContainer(JsonKind::Array);
    box_->elements.push_back(std::move(value));
    return box_->elements.back();
}

// Unlike `Push` and `Set`, this does not turn another kind into a container; for other kinds it
// does nothing.
void Json::Reserve(std::size_t count) {
    if (kind_ == JsonKind::Array) box_->elements.reserve(count);
    if (kind_ == JsonKind::Object) box_->members.reserve(count);
}

namespace {

// The text of a finite float or double in plain decimals; false when it is not finite.
template <typename F>
bool FixedText(F value, char* buf, std::size_t size, std::size_t& length) {
    if (!std::isfinite(value)) return false;
    // With no precision given, the result has the fewest digits that read back as the same `F`.
    // This is why floats have their own path: 0.1f gives 0.1, while widened to double it would
    // show many more digits.
    auto r = std::to_chars(buf, buf + size, value, std::chars_format::fixed);
    if (r.ec != std::errc()) return false;
    length = static_cast<std::size_t>(r.ptr - buf);
    return true;
}

}  // namespace

// Turns any value into a scalar and drops its entries first. `text` must therefore not point into
// this value's own elements or members, which are gone before the copy is made.
template <typename T>
void Json::AssignText(JsonKind kind, const T& text) {
    box_.reset();
    kind_ = kind;
    text_.assign(text.data(), text.size());
}

namespace {

template <typename I>
std::string_view IntegerText(I value, char (&buf)[24]) {
    // The returned view points into the caller's `buf` and is good only as long as that array.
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
    // Stays 0 when the value is refused, so the view is empty and the caller stores a null without
    // text.
    std::size_t length = 0;
    finite = FixedText(value, buf, sizeof buf, length);
    return {buf, length};
}

}  // namespace

void Json::AssignNumber(double value) {
    // Tiny values need more room than huge ones: 5e-324 takes 326 characters in fixed form.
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
    // Reuses the const lookup; the cast only takes off the const added on this same line.
    return const_cast<Json*>(static_cast<const Json*>(this)->Find(key));
}

const Json* Json::At(std::size_t index) const {
    if (kind_ != JsonKind::Array || index >= box_->elements.size()) return nullptr;
    return &box_->elements[index];
}

Json* Json::At(std::size_t index) {
    return const_cast<Json*>(static_cast<const Json*>(this)->At(index));
}

// The span looks straight into the member list, so adding or removing members, or destroying the
// value, can leave it dangling. Kinds other than objects give an empty span.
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

// Compares structure and text, not numeric value: 1 and 1.0 differ. Members are compared in order,
// so two objects with the same pairs in another order are unequal.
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
            // Each element after the first adds two bytes for the comma and space. The array of 1
            // and 2 is written as [1, 2 ], which is 3 + 1 + 2 + 1 = 7 bytes, and an empty one
            // takes 3.
            for (std::size_t i = 0; i < e.size(); ++i) size += (i ? 2 : 0) + e[i].WrittenSize();
            return size;
        }
        case JsonKind::Object: {
            const auto& m = box_->members;
            std::size_t size = 2;  // "{" and "}"
            // The 3 covers the key's two quotes and the colon. {"a":1, "b":2} counts 2 + 5 + 7 =
            // 14 bytes.
            for (std::size_t i = 0; i < m.size(); ++i)
                size += (i ? 2 : 0) + EscapedSize(m[i].key) + 3 + m[i].value.WrittenSize();
            return size;
        }
        default:
            return Text().size();
    }
}

// Writes without a terminator or a bounds check and returns the position after the last byte,
// which each nested call hands on to the next.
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
    // Grown once to the final size; text already in `out` stays in front of the new text.
    out.resize(start + WrittenSize());
    WriteInto(out.data() + start);
}

std::string Json::Write() const {
    std::string out;
    WriteTo(out);
    return out;
}

// --- parser

// Builds nodes from the SAX events of Boost.JSON's parser. The members and elements of open
// containers wait on two value stacks; a container is made when it closes, at its exact size,
// so each costs one allocation for its box and one for its list. The stacks are kept per thread
// and reused, so a parse allocates little beyond the nodes themselves.
struct JsonScratch {
    // The last entry may be pending: its key has been read and its value has not.
    std::vector<JsonMember> members;
    std::vector<Json> elements;
    struct Frame {
        bool object;
        std::size_t from;  // where its entries start on their stack
    };
    std::vector<Frame> frames;
    // Collects the pieces of a key, string or number that arrives in several calls; empty between
    // them.
    std::string part;

    void Reset() {
        // Very large documents would otherwise keep their stack memory for the thread's life.
        constexpr std::size_t kKeep = 4096;
        // Swapping with a temporary gives the memory back, which `clear` would not do.
        if (members.capacity() > kKeep) std::vector<JsonMember>().swap(members);
        if (elements.capacity() > kKeep) std::vector<Json>().swap(elements);
        if (part.capacity() > 64 * kKeep) std::string().swap(part);
        members.clear();
        elements.clear();
        frames.clear();
        part.clear();
    }
};

// The handler that the parser calls for each event. A scalar is built where it will stay, while a
// container's entries wait on the shared stacks until its end event. It is a one-parse object: the
// budget only counts down, and the result is left in `root`.
class JsonBuilder {
public:
    // The parser requires these four limits of its handler; the largest `size_t` leaves them
    // without effect, so size is bounded by the node budget alone.
    static constexpr std::size_t max_object_size = static_cast<std::size_t>(-1);
    static constexpr std::size_t max_array_size = static_cast<std::size_t>(-1);
    static constexpr std::size_t max_key_size = static_cast<std::size_t>(-1);
    static constexpr std::size_t max_string_size = static_cast<std::size_t>(-1);

    JsonBuilder(JsonScratch& scratch, std::size_t maxNodes) : s_(scratch), left_(maxNodes) {}

    Json root;
    bool overBudget = false;

    bool on_document_begin(boost::json::error_code&) { return true; }
    bool on_document_end(boost::json::error_code&) { return true; }

    bool on_object_begin(boost::json::error_code& ec) {
        // A container is counted when it opens, before its entries, so an array of two numbers
        // uses three of the budget. Keys are not counted.
        if (!Count(ec)) return false;
        s_.frames.push_back({true, s_.members.size()});
        return true;
    }
    bool on_object_end(std::size_t, boost::json::error_code&) {
        const auto frame = s_.frames.back();
        // Popped before `Add`, which must see the enclosing container as the innermost one.
        s_.frames.pop_back();
        Json object(JsonKind::Object, std::string());
        object.box_ = std::make_unique<Json::Box>();
        object.box_->Adopt(s_.members, frame.from);
        return Add(std::move(object));
    }
    bool on_array_begin(boost::json::error_code& ec) {
        if (!Count(ec)) return false;
        s_.frames.push_back({false, s_.elements.size()});
        return true;
    }
    bool on_array_end(std::size_t, boost::json::error_code&) {
        const auto frame = s_.frames.back();
        s_.frames.pop_back();
        Json array(JsonKind::Array, std::string());
        array.box_ = std::make_unique<Json::Box>();
        auto& to = array.box_->elements;
        to.reserve(s_.elements.size() - frame.from);
        for (std::size_t i = frame.from; i < s_.elements.size(); ++i)
            to.push_back(std::move(s_.elements[i]));
        // What remains belongs to the arrays still open around this one.
        s_.elements.resize(frame.from);
        return Add(std::move(array));
    }

    bool on_key_part(boost::json::string_view s, std::size_t, boost::json::error_code&) {
        s_.part.append(s.data(), s.size());
        return true;
    }
    bool on_key(boost::json::string_view s, std::size_t, boost::json::error_code&) {
        // Opens a pending member for the value that follows. If that value is an object, its
        // members pile up above this one and are removed by `Adopt`, so this entry is last again
        // when the value arrives.
        TakeInto(s_.members.emplace_back().key, s);
        return true;
    }
    bool on_string_part(boost::json::string_view s, std::size_t, boost::json::error_code&) {
        s_.part.append(s.data(), s.size());
        return true;
    }
    bool on_string(boost::json::string_view s, std::size_t, boost::json::error_code& ec) {
        return Count(ec) && Scalar(JsonKind::String, s);
    }
    bool on_number_part(boost::json::string_view s, boost::json::error_code&) {
        s_.part.append(s.data(), s.size());
        return true;
    }
    // The converted number is ignored in favour of its text, here and in the next two handlers, so
    // a parsed 1.50 keeps its zero and long digit runs lose no precision.
    bool on_int64(std::int64_t, boost::json::string_view s, boost::json::error_code& ec) {
        return Count(ec) && Scalar(JsonKind::Number, s);
    }
    bool on_uint64(std::uint64_t, boost::json::string_view s, boost::json::error_code& ec) {
        return Count(ec) && Scalar(JsonKind::Number, s);
    }
    bool on_double(double, boost::json::string_view s, boost::json::error_code& ec) {
        return Count(ec) && Scalar(JsonKind::Number, s);
    }
    bool on_bool(bool b, boost::json::error_code& ec) {
        return Count(ec) && Scalar(b ? JsonKind::True : JsonKind::False, {});
    }
    bool on_null(boost::json::error_code& ec) { return Count(ec) && Scalar(JsonKind::Null, {}); }
    bool on_comment_part(boost::json::string_view, boost::json::error_code&) { return true; }
    bool on_comment(boost::json::string_view, boost::json::error_code&) { return true; }

private:
    // One more value; past the budget the parse stops before anything more is built.
    bool Count(boost::json::error_code& ec) {
        if (left_ == 0) {
            overBudget = true;
            // Setting an error code is what stops the parser. `TryParse` tests `overBudget` before
            // the code, so this one never shows in the message.
            ec = boost::json::error::exception;
            return false;
        }
        --left_;
        return true;
    }

    // The text of a key or scalar, written where it stays: its parts (when the parser gave it
    // in pieces) and the last piece.
    void TakeInto(std::string& to, boost::json::string_view last) {
        // The parser passed the whole text at once, so it is copied straight to its place.
        if (s_.part.empty()) {
            to.assign(last.data(), last.size());
            return;
        }
        to.reserve(s_.part.size() + last.size());
        to.assign(s_.part);
        to.append(last.data(), last.size());
        // Left uncleared, these pieces would start the next key or scalar.
        s_.part.clear();
    }

    // A scalar, made in its final place: the pending member's value, a new element, or the root.
    bool Scalar(JsonKind kind, boost::json::string_view text) {
        Json* slot;
        if (s_.frames.empty())
            slot = &root;
        else if (s_.frames.back().object)
            slot = &s_.members.back().value;
        else
            slot = &s_.elements.emplace_back();
        slot->kind_ = kind;
        // The other kinds are told by `kind_` alone and keep no text.
        if (kind == JsonKind::Number || kind == JsonKind::String) TakeInto(slot->text_, text);
        return true;
    }

    // A finished value goes to its container: the pending member of an open object (its key
    // came first), the elements of an open array, or the root.
    bool Add(Json value) {
        if (s_.frames.empty())
            root = std::move(value);
        else if (s_.frames.back().object)
            s_.members.back().value = std::move(value);
        else
            s_.elements.push_back(std::move(value));
        return true;
    }

    // Borrowed: the scratch has to outlive the builder.
    JsonScratch& s_;
    std::size_t left_;
};

JsonResult Json::TryParse(std::string_view text) {
    // The largest `size_t` serves as no limit on the number of values.
    return TryParse(text, static_cast<std::size_t>(-1));
}

JsonResult Json::TryParse(std::string_view text, std::size_t maxNodes) {
    JsonResult result;
    try {
        boost::json::parse_options options;
        options.max_depth = kMaxDepth;
        thread_local JsonScratch scratch;
        // Clears what an earlier parse on this thread may have left when an exception took it past
        // the reset at the end.
        scratch.Reset();
        boost::json::basic_parser<JsonBuilder> parser(options, scratch, maxNodes);
        boost::json::error_code ec;
        // The `false` says that no more input follows, so a text that breaks off is an error and
        // not a pause.
        const std::size_t used = parser.write_some(false, text.data(), text.size(), ec);
        if (parser.handler().overBudget) {
            result.error = fmt::format("more than {} values in {} bytes", maxNodes, text.size());
        } else if (ec) {
            result.error = fmt::format("{} at byte {}", ec.message(), used);
        } else if (used != text.size() || !parser.done()) {
            // The parser stops after the first complete value without an error code, so "1 2" is
            // caught here by its unread bytes.
            result.error = fmt::format("extra data at byte {}", used);
        } else {
            result.value = std::move(parser.handler().root);
        }
        scratch.Reset();
    } catch (const std::bad_alloc&) {
        result.error = "out of memory";
    } catch (const std::exception& e) {
        result.error = e.what();
    }
    if (result.error.empty()) return result;
    // A failed parse hands out a default value, never a partly built tree.
    result.value = Json();
    return result;
}

JsonResult Json::Parse(std::string_view text) {
    return Parse(text, static_cast<std::size_t>(-1));
}

JsonResult Json::Parse(std::string_view text, std::size_t maxNodes) {
    JsonResult result = TryParse(text, maxNodes);
    // The only difference from `TryParse`: a failure is also logged, by size and reason and
    // without the text itself.
    if (!result.ok()) Log::Warning("Malformed JSON ({} bytes): {}", text.size(), result.error);
    return result;
}

}  // namespace zolt::engine
