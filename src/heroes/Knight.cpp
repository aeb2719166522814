/*
 * Fills a knight from one configuration object and leaves its hire state at the defaults.
 */
#include "heroes/Knight.h"

#include "engine/Json.h"
#include "engine/RecordField.h"

namespace zolt {

namespace {

// The portraits of the three configured figures.
std::string AvatarOf(std::uint32_t id) {
    switch (id) {
        case 1:
            return "mercenary_swordsman_avatar";
        case 2:
            return "mercenary_archer_avatar";
        case 3:
            return "mercenary_horseman_avatar";
        default:
            return {};
    }
}

}  // namespace

// The portrait depends on `id` alone and not on the JSON; id 4, for example, gets an empty sprite
// name.
Knight::Knight(std::uint32_t id, const engine::Json& data) : ID(id), Avatar(AvatarOf(id)) {
    ReadField(data, "name", Name);
    ReadField(data, "bonusType", BonusType);
    ReadField(data, "bonusValue", BonusValue);
    ReadField(data, "duration", Duration);
    ReadField(data, "cost", Cost);
}

}  // namespace zolt
