/*
 * Reads optional JSON members into plain values, where a missing key leaves the caller's value or
 * gives none.
 */
#include "marches/MarchFields.h"

#include "engine/Log.h"
#include "engine/RecordField.h"

#include <cmath>
#include <limits>

namespace zolt::marches {

engine::Vector2 ReadPosition(const engine::Json& record, std::string_view xKey,
                             std::string_view yKey, engine::Vector2 fallback) {
    // The by-value fallback doubles as the result, so each coordinate is replaced independently.
    ReadFinite(record, xKey, fallback.x);
    ReadFinite(record, yKey, fallback.y);
    return fallback;
}

bool ReadFinite(const engine::Json& record, std::string_view key, float& field) {
    if (!ReadField(record, key, field)) return false;
    if (!std::isfinite(field)) {
        // An overflow to minus infinity becomes the lowest float; plus infinity, and NaN, which
        // fails the comparison, become the largest.
        field =
            field < 0 ? std::numeric_limits<float>::lowest() : std::numeric_limits<float>::max();
        // Find can be dereferenced because ReadField has already read this key.
        engine::Log::Warning("Field \"{}\": {} is out of range; clamped to {}", key,
                             record.Find(key)->Text().substr(0, 64), field);
    }
    return true;
}

std::optional<std::string> ReadText(const engine::Json& record, std::string_view key) {
    std::string text;
    if (!ReadField(record, key, text)) return std::nullopt;
    return text;
}

}  // namespace zolt::marches
