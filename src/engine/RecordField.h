// Reading the fields of a server record, the way every record constructor of the game does it.
//
// A member that is absent (or null) keeps the field as it is, so a record keeps its defaults for
// keys the server left out. A present member converts through ConvertJson: a number outside the
// field's type (a negative count, 3,000,000,000 for 32 bits) is clamped to the type's range, one
// line logged, so one bad field never costs the whole message; text that is no number in the
// Number style, exponent text among them ("time_left": 1e12), reads 0 unlogged. A 64-bit unsigned
// field whose text is not an integer ("12.5", "abc") keeps its value, with one line. Bytes follow
// ConvertJson::ToByte (0 outside 0 to 255), booleans ToBoolean, texts ToString.
//
// Pure functions over const nodes: safe from any thread.
#pragma once

#include "engine/Json.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zolt {

// `record[key]` into `field`; true when the member was there and was read.
bool ReadField(const engine::Json& record, std::string_view key, std::int16_t& field);
bool ReadField(const engine::Json& record, std::string_view key, std::uint16_t& field);
bool ReadField(const engine::Json& record, std::string_view key, std::int32_t& field);
bool ReadField(const engine::Json& record, std::string_view key, std::uint32_t& field);
bool ReadField(const engine::Json& record, std::string_view key, std::int64_t& field);
bool ReadField(const engine::Json& record, std::string_view key, std::uint64_t& field);
bool ReadField(const engine::Json& record, std::string_view key, std::uint8_t& field);
bool ReadField(const engine::Json& record, std::string_view key, float& field);
bool ReadField(const engine::Json& record, std::string_view key, double& field);
bool ReadField(const engine::Json& record, std::string_view key, bool& field);
bool ReadField(const engine::Json& record, std::string_view key, std::string& field);

// The same for a value already at hand (an array element, a nested value); `what` names it in
// the log line. None or null keeps the field.
bool ReadValue(const engine::Json* value, std::string_view what, std::int16_t& field);
bool ReadValue(const engine::Json* value, std::string_view what, std::uint16_t& field);
bool ReadValue(const engine::Json* value, std::string_view what, std::int32_t& field);
bool ReadValue(const engine::Json* value, std::string_view what, std::uint32_t& field);
bool ReadValue(const engine::Json* value, std::string_view what, std::int64_t& field);
bool ReadValue(const engine::Json* value, std::string_view what, std::uint64_t& field);
bool ReadValue(const engine::Json* value, std::string_view what, std::uint8_t& field);
bool ReadValue(const engine::Json* value, std::string_view what, float& field);
bool ReadValue(const engine::Json* value, std::string_view what, double& field);
bool ReadValue(const engine::Json* value, std::string_view what, bool& field);
bool ReadValue(const engine::Json* value, std::string_view what, std::string& field);

// Expression forms: `auto level = GetField<std::int32_t>(json, "level");`
template <typename T>
T GetField(const engine::Json& record, std::string_view key, T fallback = T{}) {
    ReadField(record, key, fallback);
    return fallback;
}
template <typename T>
T GetValue(const engine::Json* value, std::string_view what, T fallback = T{}) {
    ReadValue(value, what, fallback);
    return fallback;
}

}  // namespace zolt
