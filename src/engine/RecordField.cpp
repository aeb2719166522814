/*
 * Reads members of a server record into typed fields. ReadField looks a key up and hands the node
 * found, or null, to the ReadValue overload for the field's type. The signed integers and the
 * 16-bit and 32-bit unsigned ones share ReadRounded, while std::uint64_t has its own version
 * because its conversion can also fail on text. The other types take what ConvertJson returns,
 * with no log line. A false result means the field was left as it was.
 */
#include "engine/RecordField.h"

#include "engine/ConvertJson.h"
#include "engine/Log.h"

#include <limits>

namespace zolt {

namespace {

using engine::Json;
using engine::Log;

bool Absent(const Json* value) {
    return value == nullptr || value->IsNull();
}

// Limits the text quoted in a log line to its first 64 bytes, so one long value cannot flood the
// log.
std::string_view Shown(const Json& value) {
    return std::string_view(value.Text()).substr(0, 64);
}

// T must be one of these five types; std::uint64_t converts in its own ReadValue, which tells two
// kinds of error apart.
template <typename T>
Converted<T> Convert(const Json& value) {
    if constexpr (std::is_same_v<T, std::int16_t>) return ConvertJson::ToInt16(value);
    if constexpr (std::is_same_v<T, std::uint16_t>) return ConvertJson::ToUInt16(value);
    if constexpr (std::is_same_v<T, std::int32_t>) return ConvertJson::ToInt32(value);
    if constexpr (std::is_same_v<T, std::uint32_t>) return ConvertJson::ToUInt32(value);
    if constexpr (std::is_same_v<T, std::int64_t>) return ConvertJson::ToInt64(value);
}

template <typename T>
bool ReadRounded(const Json* value, std::string_view what, T& field) {
    if (Absent(value)) return false;
    auto r = Convert<T>(*value);
    if (r.ok()) {
        field = r.value;
        return true;
    }
    // Only overflow fails here; its side is the sign of the number read.
    const double d = ConvertJson::ToDouble(*value);
    // 3,000,000,000 for std::int32_t is positive and gives 2,147,483,647; -5 for std::uint16_t
    // gives 0. The double may be rounded for large numbers, but only its sign matters here.
    field = d < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    Log::Warning("Field \"{}\": {} is out of range; clamped to {}", what, Shown(*value), field);
    return true;
}

}  // namespace

bool ReadValue(const Json* value, std::string_view what, std::int16_t& field) {
    return ReadRounded(value, what, field);
}
bool ReadValue(const Json* value, std::string_view what, std::uint16_t& field) {
    return ReadRounded(value, what, field);
}
bool ReadValue(const Json* value, std::string_view what, std::int32_t& field) {
    return ReadRounded(value, what, field);
}
bool ReadValue(const Json* value, std::string_view what, std::uint32_t& field) {
    return ReadRounded(value, what, field);
}
bool ReadValue(const Json* value, std::string_view what, std::int64_t& field) {
    return ReadRounded(value, what, field);
}

bool ReadValue(const Json* value, std::string_view what, std::uint64_t& field) {
    if (Absent(value)) return false;
    auto r = ConvertJson::ToUInt64(*value);
    if (r.ok()) {
        field = r.value;
        return true;
    }
    // A clamped number still counts as read: a negative one gives 0, one too large gives
    // 18,446,744,073,709,551,615, and the caller gets true.
    if (r.error == ConvertError::Overflow) {
        field = ConvertJson::ToDouble(*value) < 0 ? 0 : std::numeric_limits<std::uint64_t>::max();
        Log::Warning("Field \"{}\": {} is out of range; clamped to {}", what, Shown(*value), field);
        return true;
    }
    // The member is present here, yet the result is false, so false alone does not prove that the
    // key was missing.
    Log::Warning("Field \"{}\": {} is not an unsigned integer; kept {}", what, Shown(*value),
                 field);
    return false;
}

bool ReadValue(const Json* value, std::string_view, std::uint8_t& field) {
    if (Absent(value)) return false;
    field = ConvertJson::ToByte(*value);
    return true;
}

bool ReadValue(const Json* value, std::string_view, float& field) {
    if (Absent(value)) return false;
    field = ConvertJson::ToFloat(*value);
    return true;
}

bool ReadValue(const Json* value, std::string_view, double& field) {
    if (Absent(value)) return false;
    field = ConvertJson::ToDouble(*value);
    return true;
}

bool ReadValue(const Json* value, std::string_view, bool& field) {
    if (Absent(value)) return false;
    field = ConvertJson::ToBoolean(*value);
    return true;
}

bool ReadValue(const Json* value, std::string_view, std::string& field) {
    if (Absent(value)) return false;
    field = value->Text();
    return true;
}

// The key is both the name looked up and the name shown in log lines. A further type needs a
// ReadValue overload, a line below and the header's declarations.
#define ZOLT_READ_FIELD(T)                                               \
    bool ReadField(const Json& record, std::string_view key, T& field) { \
        return ReadValue(record.Find(key), key, field);                  \
    }
ZOLT_READ_FIELD(std::int16_t)
ZOLT_READ_FIELD(std::uint16_t)
ZOLT_READ_FIELD(std::int32_t)
ZOLT_READ_FIELD(std::uint32_t)
ZOLT_READ_FIELD(std::int64_t)
ZOLT_READ_FIELD(std::uint64_t)
ZOLT_READ_FIELD(std::uint8_t)
ZOLT_READ_FIELD(float)
ZOLT_READ_FIELD(double)
ZOLT_READ_FIELD(bool)
ZOLT_READ_FIELD(std::string)
#undef ZOLT_READ_FIELD

}  // namespace zolt
