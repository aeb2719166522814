// The one place where a value of a server message becomes a number, a boolean or a string.
//
// Every rule is fixed and culture-independent. A JSON node converts from its value text (a
// number's digits as received, a string's characters, "true", "false", "null"; the empty text
// for an object or an array). The number conversions read that text in the "Number" style:
// white space around it, one leading or trailing sign, digits with optional "," group
// separators, an optional "." with digits; no exponent. Text that does not parse gives 0 (or
// false); the rounded integer conversions round half to even and fail on a value outside their
// type. A plain value (a number, boolean or string given directly) converts the standard way; a
// plain string reads exactly like a node's text.
//
// Record constructors do not call the failing conversions directly: they use `ReadField`
// (RecordField.h), which keeps defaults for absent keys and clamps out-of-range numbers.
//
// Pure functions: safe from any thread. Nothing here allocates except a string result and the
// message of a failure.
#pragma once

#include "engine/Json.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zolt {

enum class ConvertError : std::uint8_t { None, Overflow, Format };

// The result of a conversion that can fail; `value` is 0 on failure.
template <typename T>
struct Converted {
    T value{};
    ConvertError error = ConvertError::None;
    std::string message;  // empty on success

    bool ok() const { return error == ConvertError::None; }
    explicit operator bool() const { return ok(); }
    T value_or(T fallback) const { return ok() ? value : fallback; }
};

class ConvertJson {
public:
    // One value of any kind: a JSON node, a plain number, boolean or string, or none (a null
    // node pointer or nothing). Views only: the node or text must outlive the call.
    class Value {
    public:
        enum class Kind : std::uint8_t { None, Node, Integer, Unsigned, Real, Boolean, Text };

        Value() = default;
        Value(std::nullptr_t) {}
        Value(const engine::Json* node) : kind_(node ? Kind::Node : Kind::None), node_(node) {}
        Value(const engine::Json& node) : kind_(Kind::Node), node_(&node) {}
        template <std::integral T>
        requires(!std::same_as<T, bool>) Value(T v) {
            if constexpr (std::is_signed_v<T>) {
                kind_ = Kind::Integer;
                integer_ = v;
            } else {
                kind_ = Kind::Unsigned;
                unsigned_ = v;
            }
        }
        Value(double v) : kind_(Kind::Real), real_(v) {}
        Value(float v) : kind_(Kind::Real), real_(v) {}
        Value(bool v) : kind_(Kind::Boolean), boolean_(v) {}
        Value(std::string_view v) : kind_(Kind::Text), text_(v) {}
        Value(const char* v) : kind_(Kind::Text), text_(v) {}
        Value(const std::string& v) : kind_(Kind::Text), text_(v) {}

        Kind kind() const { return kind_; }
        const engine::Json* node() const { return node_; }
        std::int64_t integer() const { return integer_; }
        std::uint64_t unsignedValue() const { return unsigned_; }
        double real() const { return real_; }
        bool boolean() const { return boolean_; }
        // The text that the text rules read: a node's value text or a plain string.
        std::string_view text() const {
            return kind_ == Kind::Node ? std::string_view(node_->Text()) : text_;
        }
        bool isTextual() const { return kind_ == Kind::Node || kind_ == Kind::Text; }

    private:
        Kind kind_ = Kind::None;
        const engine::Json* node_ = nullptr;
        std::int64_t integer_ = 0;
        std::uint64_t unsigned_ = 0;
        double real_ = 0;
        bool boolean_ = false;
        std::string_view text_;
    };

    // A node's value text; a plain value's invariant text ("True"/"False" for booleans, the
    // shortest round-trip text for numbers); none gives the empty text.
    static std::string ToString(Value value);
    // Number style; text that does not parse gives 0.
    static double ToDouble(Value value);
    // As ToDouble, read directly as a 32-bit float (plain values: the double narrowed).
    static float ToFloat(Value value);
    // ToDouble, rounded half to even; outside the type's range: an overflow failure.
    static Converted<std::int32_t> ToInt32(Value value);
    static Converted<std::int16_t> ToInt16(Value value);
    static Converted<std::uint16_t> ToUInt16(Value value);
    static Converted<std::uint32_t> ToUInt32(Value value);
    static Converted<std::int64_t> ToInt64(Value value);
    // ToString, read strictly as a 64-bit float (exponent allowed, no trailing sign), then
    // rounded half to even: "1.5E3" gives 1500. Not a number: a format failure.
    static Converted<std::uint64_t> To_UInt64(Value value);
    // ToString, read as an unsigned 64-bit integer in the Number style: "12.00" gives 12,
    // "12.5" and "-1" fail with "Cannot parse <text> to ulong".
    static Converted<std::uint64_t> ToUInt64(Value value);
    // The text read as an integer (white space and a leading sign, no decimal point); text that
    // does not parse or lies outside 0 to 255 gives 0.
    static std::uint8_t ToByte(Value value);
    // True exactly when the text is "true" in any letter case, white space around it allowed.
    static bool ToBoolean(Value value);
    // A node with one or more members or elements.
    static bool HasChildNodes(Value value);
    // False when a node's value text is not empty; true otherwise (`flag` is not used).
    static bool HasEmptyValue(Value value, bool flag = false);

    // --- the rules underneath, for the record readers and the protobuf encoder
    // The Number style; nothing when the text does not parse. Values beyond the double range
    // give an infinity.
    static std::optional<double> ParseNumber(std::string_view text);
    // Half to even: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
    static double RoundHalfEven(double value);
};

}  // namespace zolt
