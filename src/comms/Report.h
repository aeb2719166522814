// `Report`: what every report record of the report list shares: its id, whether the player has
// read it, the server's timestamp (kept as text: it names the row and becomes a date only for
// display) and the type text that picked the record. Built once from one element of the
// server's report array, {"id", "read", "timestamp", "type", "details"}; a missing key keeps its
// default. Records never change after they are built. A plain value.
#pragma once

#include "engine/Json.h"
#include "engine/Math.h"

#include <cstdint>
#include <string>

namespace zolt {

class Report {
public:
    std::int32_t Id = 0;
    bool IsRead = false;  // only the text true, in any case
    std::string Timestamp;
    std::string Type;

    // The report's "details" object; none when absent or not an object.
    static const engine::Json* Details(const engine::Json& report);
    // `node`[key] when that is an object; none otherwise.
    static const engine::Json* Object(const engine::Json* node, std::string_view key);
    // `node`[key] kept as a node of its own (any kind); none when absent or null.
    static engine::JsonPtr Keep(const engine::Json* node, std::string_view key);
    // `node`[key] kept when it is an array; none otherwise.
    static engine::JsonPtr KeepArray(const engine::Json* node, std::string_view key);

    // {"x", "y"} of `node` read as integers, as a grid position; (0, 0) for none.
    static engine::Vector2 Position(const engine::JsonPtr& node);

protected:
    explicit Report(const engine::Json& report);
    ~Report() = default;
    Report(const Report&) = default;
    Report& operator=(const Report&) = default;
};

}  // namespace zolt
