#include "items/ItemResourcePack.h"

#include "engine/Json.h"
#include "session/RecordField.h"

#include <array>
#include <string_view>

namespace zolt {

namespace {

using Type = ItemResourcePack::Type;

struct TypeName {
    std::string_view name;
    Type type;
};

// Compared whole and in this order; the hero chests are recognised by a part of the name after.
constexpr std::array<TypeName, 9> kTypes{{
    {"resourcesPack", Type::ResourcesChest},
    {"holidayPack", Type::HolidayChest},
    {"easterChest", Type::EasterChest},
    {"resourcesPack1", Type::ResourcesPack1},
    {"resourcesPack2", Type::ResourcesPack2},
    {"resourcesPack3", Type::ResourcesPack3},
    {"speedUpPack1", Type::SpeedUpPack1},
    {"speedUpPack2", Type::SpeedUpPack2},
    {"speedUpPack3", Type::SpeedUpPack3},
}};

}  // namespace

ItemResourcePack::ItemResourcePack(const engine::Json& itemObject, const ItemsHandler* catalogue) {
    ItemCategory = kCategory;
    chestType = GetField<std::string>(itemObject, "type");
    // The place among the chests of its category follows the type.
    for (std::size_t i = 0; i < kTypes.size(); ++i)
        if (kTypes[i].name == chestType) {
            m_ChestType = kTypes[i].type;
            OrderIndex = static_cast<std::int32_t>(i);
        }
    if (m_ChestType == Type::None) {
        if (chestType.find("equipment") != std::string::npos) {
            m_ChestType = Type::HeroEquipment;
            OrderIndex = 9;
            heroItemsAmmount = GetField<std::int32_t>(itemObject, "amount");
        } else if (chestType.find("supplies") != std::string::npos) {
            m_ChestType = Type::HeroSupplies;
            OrderIndex = 10;
            heroSuppliesAmmount = GetField<std::int32_t>(itemObject, "amount");
        }
    }

    const engine::Json* contents = itemObject.Find("gameItems");
    if (!catalogue || !contents || !contents->IsArray()) return;
    for (const engine::Json& entry : contents->Elements()) {
        const engine::Json* id = entry.Find("id");
        const engine::Json* amount = entry.Find("amount");
        if (!id || !amount || !id->IsScalar()) continue;
        auto item = catalogue->GetChestContent(id->Text());
        if (!item) continue;
        item->Amount = GetValue<std::int32_t>(amount, "chest content amount");
        m_Items.push_back(std::move(item));
    }
}

}  // namespace zolt
