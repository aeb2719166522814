// The JSON document model: the node type of every server message and of every cached file.
//
// A node is an object (members in their order, lookup by key), an array, or a scalar that keeps
// its exact text and its kind: a number keeps its digits as received ("1.50" stays "1.50"), a
// string its decoded characters (UTF-8), and true, false and null their literal text. The value
// conversions read numbers from that text, so nothing is lost or reformatted on the way in.
//
// Ownership: a node owns its children and is move-only; moving is cheap (no child is touched).
// A deep copy is explicit (`Clone`). A document shared between threads or kept by several owners
// (the configuration, observable session values) is held as `JsonPtr`, a shared pointer to a
// const node; a table that keeps one sub-node of such a document holds it with the aliasing
// constructor, `JsonPtr(document, node)`, which keeps the whole document alive.
//
// Threads: const member functions never change anything (no lazy caches), so any number of
// threads may read one node at once; writes need the usual exclusive access.
//
// Cost: `Find` on an object is a short linear scan up to 8 members and a hashed lookup above
// that; the index is kept up to date as members are added, so reads never build it. Parsing
// makes each object or array once, at its final size (two allocations), plus one per string or
// number text longer than 15 bytes; its working stacks are reused per thread.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::engine {

enum class JsonKind : std::uint8_t { Null, False, True, Number, String, Array, Object };

struct JsonMember;
struct JsonResult;

class Json {
public:
    // Parsed documents nest at most this deep; deeper text is refused as malformed.
    static constexpr std::size_t kMaxDepth = 64;

    Json() noexcept;  // null
    Json(Json&& other) noexcept;
    Json& operator=(Json&& other) noexcept;
    Json(const Json&) = delete;
    Json& operator=(const Json&) = delete;
    ~Json();

    Json Clone() const;

    // --- building
    static Json Null() { return Json(); }
    static Json Bool(bool value);
    static Json String(std::string text);
    template <std::integral T>
    requires(!std::same_as<T, bool>) static Json Number(T value) {
        if constexpr (std::is_signed_v<T>)
            return FromInteger(static_cast<std::int64_t>(value));
        else
            return FromUnsigned(static_cast<std::uint64_t>(value));
    }
    // Shortest text that reads back to the same value, in plain decimals (no exponent), so the
    // value conversions, which refuse exponents, read it back. Not finite: null.
    static Json Number(double value);
    static Json Number(float value);
    static Json Number(bool) = delete;
    // A number from its text, kept exactly. Text that is not a JSON number gives null (logged).
    static Json NumberText(std::string_view text);
    static Json Object();
    static Json Array();

    // Object: replaces the value of an existing key in place (its position is kept) or appends
    // a new member. Gives the stored value. On a non-object, turns the node into an empty object
    // first.
    Json& Set(std::string key, Json value);
    // Object: removes the member; false when it was not there.
    bool Remove(std::string_view key);
    // Array: appends an element (a non-array becomes an empty array first).
    Json& Push(Json value);
    // Reserve room for members or elements (no effect on scalars).
    void Reserve(std::size_t count);

    // In place, for decoders: this node becomes the scalar (its children, if any, go), with the
    // same text as the matching `Number` or `String` would give and no temporary node.
    void AssignNumber(std::int64_t value);
    void AssignNumber(std::uint64_t value);
    void AssignNumber(double value);
    void AssignNumber(float value);
    void AssignString(std::string_view text);

    // --- reading
    JsonKind Kind() const { return kind_; }
    bool IsNull() const { return kind_ == JsonKind::Null; }
    bool IsBool() const { return kind_ == JsonKind::True || kind_ == JsonKind::False; }
    bool IsTrue() const { return kind_ == JsonKind::True; }
    bool IsNumber() const { return kind_ == JsonKind::Number; }
    bool IsString() const { return kind_ == JsonKind::String; }
    bool IsScalar() const { return kind_ != JsonKind::Array && kind_ != JsonKind::Object; }
    bool IsArray() const { return kind_ == JsonKind::Array; }
    bool IsObject() const { return kind_ == JsonKind::Object; }

    // A scalar's text: a number's digits as received, a string's characters, "true", "false",
    // "null". The empty text for an object or an array.
    const std::string& Text() const { return kind_ >= JsonKind::Number ? text_ : Literal(kind_); }

    // Members of an object or elements of an array; 0 for a scalar.
    std::size_t Size() const;
    bool Empty() const { return Size() == 0; }

    // Object member by key; null when absent or when this is not an object.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    // Array element by index; null past the end or when this is not an array.
    const Json* At(std::size_t index) const;
    Json* At(std::size_t index);

    // In order; empty for every other kind.
    std::span<const JsonMember> Members() const;
    std::span<const Json> Elements() const;
    std::span<Json> Elements();

    // --- text
    // The wire text form: members joined by ", " with no blank after the colon; arrays "[",
    // elements joined by ", ", then " ]"; strings escape \" \\ \b \t \n \f \r and write every other
    // control character as \u00XX (so the text is always valid JSON), all else unchanged.
    std::string Write() const;
    void WriteTo(std::string& out) const;
    // Exact size of `Write()`, and writing into a buffer of at least that size (gives the end):
    // lets an encoder allocate its package once.
    std::size_t WrittenSize() const;
    char* WriteInto(char* out) const;

    // Parses one document. Malformed text (or deeper than kMaxDepth) gives an error result and
    // one log line; `TryParse` is the same without the log line, for callers that log their own.
    // Never throws.
    static JsonResult Parse(std::string_view text);
    static JsonResult TryParse(std::string_view text);
    // The same, refusing (as malformed) a document of more than `maxNodes` values: objects,
    // arrays and scalars each count one; members' keys are not counted apart from their values.
    // Bounds what one outside message can make the parser build.
    static JsonResult Parse(std::string_view text, std::size_t maxNodes);
    static JsonResult TryParse(std::string_view text, std::size_t maxNodes);

    // Same kind, same text, same members (in order) or elements.
    friend bool operator==(const Json& a, const Json& b);

private:
    struct Box;
    friend class JsonBuilder;

    static const std::string& Literal(JsonKind kind);
    static Json FromInteger(std::int64_t value);
    static Json FromUnsigned(std::uint64_t value);
    Json(JsonKind kind, std::string text) noexcept;
    template <typename T>
    void AssignText(JsonKind kind, const T& text);
    void MakeContainer(JsonKind kind);

    JsonKind kind_ = JsonKind::Null;
    std::string text_;          // numbers and strings; true, false and null need none
    std::unique_ptr<Box> box_;  // arrays and objects only
};

struct JsonMember {
    std::string key;
    Json value;
};

struct JsonResult {
    Json value;         // null on failure
    std::string error;  // empty on success
    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
};

using JsonPtr = std::shared_ptr<const Json>;

inline JsonPtr Share(Json&& document) {
    return std::make_shared<const Json>(std::move(document));
}

}  // namespace zolt::engine
