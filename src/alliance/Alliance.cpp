/*
 * Fills an alliance summary from one JSON object or from values already at hand, and reads a whole
 * JSON array into a list. The list reader passes each object element to the JSON constructor, so
 * both routes follow the same field rules.
 */
#include "alliance/Alliance.h"

#include "alliance/ObjectList.h"
#include "engine/Json.h"
#include "engine/RecordField.h"

#include <utility>

namespace zolt {

Alliance::Alliance(const engine::Json& node) {
    // Returning here leaves the member initialisers of the class in force: the numbers stay 0 and
    // CountryCode stays "XX".
    if (!node.IsObject()) return;
    ReadField(node, "id", ID);
    ReadField(node, "acronym", Acronym);
    ReadField(node, "name", Name);
    ReadField(node, "members_count", Members);
    ReadField(node, "members_power", Power);
    ReadField(node, "leader_name", Leader);
    ReadField(node, "leader_id", LeaderId);
    ReadField(node, "status", Status);
    ReadField(node, "giftLevel", GiftLevel);
    ReadField(node, "countryCode", CountryCode);
}

Alliance::Alliance(std::int32_t id, std::string acronym, std::string name, std::uint64_t power,
                   std::string leader, std::int32_t members)
    : ID(id),
      Acronym(std::move(acronym)),
      Name(std::move(name)),
      Members(members),
      Power(power),
      Leader(std::move(leader)) {}

std::vector<std::shared_ptr<Alliance>> Alliance::ReadList(const engine::Json* alliances) {
    std::vector<std::shared_ptr<Alliance>> list;
    // The array's size is only an upper bound: 5 elements of which one is no object give 4
    // entries, with no null in the gap.
    if (alliances && alliances->IsArray()) list.reserve(alliances->Size());
    ForEachObject(alliances, "alliances", [&list](const engine::Json& alliance) {
        list.push_back(std::make_shared<Alliance>(alliance));
    });
    return list;
}

}  // namespace zolt
