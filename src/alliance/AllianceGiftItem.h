// `AllianceGiftItem`: one alliance gift kind of the configuration ("allianceGifts", keyed by the
// gift type as decimal digits: {"name", "points", "level"}), kept by the model root in the shared
// table `Game.AllianceGifts`. The gift rows, the event prizes and the prize report name a gift and
// show its icon by it.
//
// The known types take their name from a term and their icon from the table below; any other
// type takes the configuration's "name" and no icon. "points" (what opening the kind is worth)
// and "level" are 0 when absent; every key is read leniently. The gold prize of an alliance event
// (type 100) names its amount through "{AMOUNT}". A plain value; main thread (the name reads the
// localization package).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace zolt {

namespace engine {
class Json;
}

class AllianceGiftItem {
public:
    // One known gift type: its name term and its icon sprite.
    struct Kind {
        std::uint32_t type;
        std::string_view nameTerm;
        std::string_view icon;
    };
    // The known types, or null.
    static const Kind* KindOf(std::uint32_t type);

    AllianceGiftItem(std::uint32_t type, const engine::Json& entry);

    std::string Name;
    std::uint32_t Points = 0;
    std::uint32_t Level = 0;
    std::uint32_t Type = 0;
    std::string Icon;
};

}  // namespace zolt
