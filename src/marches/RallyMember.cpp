#include "marches/RallyMember.h"

#include "map/MapFields.h"
#include "marches/MarchFields.h"
#include "session/RecordField.h"

namespace zolt {

RallyMember::RallyMember(const engine::Json& data) {
    if (const engine::Json* player = data.Find("player"); player && player->IsObject()) {
        ReadField(*player, "id", ID);
        ReadField(*player, "name", Name);
        Coordinates = marches::ReadPosition(*player, "x", "y", Coordinates);
    }
    if (const engine::Json* march = data.Find("march"); march && march->IsObject())
        March.emplace(*march);
    Troops = map::KeepNode(data, "troops");
}

}  // namespace zolt
