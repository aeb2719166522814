// `PresetDefinition`: one saved preset as the server keeps it: its slot, its name and its pairs
// of integers (equipment id to paper-doll slot, or skill id to level). The hero presets turn it
// into their own records at login and when saving.
//
// From a slot and the server's preset object: "name" (text, empty when absent) and every member
// of "preset" in its order, key and value read as 32-bit integers (a key or value that is not a
// number reads 0, a value out of range is clamped with one log line); a repeated key keeps its
// first place and takes the later value. No "preset", or one that is not an object, leaves no
// pairs. A plain value; any thread.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zolt {

namespace engine {
class Json;
}

class PresetDefinition {
public:
    using Values = std::vector<std::pair<std::int32_t, std::int32_t>>;

    // Sets the three fields from the server's object; returns this.
    PresetDefinition& Init(std::int32_t presetSlot, const engine::Json& data);
    PresetDefinition& Init(std::int32_t presetSlot, std::string presetName, Values presetValues);

    std::int32_t PresetSlot = 0;
    std::string PresetName;
    Values PresetsValues;  // in the message's order
};

}  // namespace zolt
