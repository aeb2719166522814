/*
 * Fills a preset either from the server's object, merging repeated keys, or from values the caller
 * already has, taken as they are.
 */
#include "marches/PresetDefinition.h"

#include "engine/ConvertJson.h"
#include "engine/Json.h"
#include "engine/RecordField.h"

#include <unordered_map>

namespace zolt {

PresetDefinition& PresetDefinition::Init(std::int32_t presetSlot, const engine::Json& data) {
    PresetSlot = presetSlot;
    // The name and pairs are emptied first, so an object that is filled again keeps nothing of its
    // earlier preset when a field is absent.
    PresetName.clear();
    ReadField(data, "name", PresetName);
    PresetsValues.clear();
    const engine::Json* preset = data.Find("preset");
    if (!preset || !preset->IsObject()) return *this;
    PresetsValues.reserve(preset->Size());
    std::unordered_map<std::int32_t, std::size_t> placeOf;  // key to its index in the pairs
    for (const engine::JsonMember& member : preset->Members()) {
        const std::int32_t key = ConvertJson::ToInt32(std::string_view(member.key)).value;
        const std::int32_t value = GetValue<std::int32_t>(&member.value, "preset value");
        // The size is read before the pair is added, so it is the index the new pair will get.
        // Members 7:1, 9:2, 7:5 give (7, 5), (9, 2). Keys that are not numbers all read as 0 and
        // so share one pair.
        const auto [place, added] = placeOf.try_emplace(key, PresetsValues.size());
        if (added)
            PresetsValues.emplace_back(key, value);
        else
            PresetsValues[place->second].second = value;
    }
    return *this;
}

// Nothing is merged here: a key repeated in presetValues stays repeated.
PresetDefinition& PresetDefinition::Init(std::int32_t presetSlot, std::string presetName,
                                         Values presetValues) {
    PresetSlot = presetSlot;
    PresetName = std::move(presetName);
    PresetsValues = std::move(presetValues);
    return *this;
}

}  // namespace zolt
