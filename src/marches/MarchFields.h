// Readers shared by the march records: a grid position from two keys, a number kept finite and a
// text that may be absent. Internal to the marches.
#pragma once

#include "engine/Json.h"
#include "engine/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace zolt::marches {

// (`record[xKey]`, `record[yKey]`); each missing coordinate keeps its value in `fallback`.
engine::Vector2 ReadPosition(const engine::Json& record, std::string_view xKey,
                             std::string_view yKey, engine::Vector2 fallback);

// `record[key]` into `field` (kept when missing); a number beyond the float range is clamped to
// it with one line, so times and speeds stay finite. True when the member was read.
bool ReadFinite(const engine::Json& record, std::string_view key, float& field);

// `record[key]` as text; none when missing.
std::optional<std::string> ReadText(const engine::Json& record, std::string_view key);

}  // namespace zolt::marches
