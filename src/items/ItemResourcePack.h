// `ItemResourcePack`: chests and packs ("category" "chest", "equipmentChest" and "suppliesChest"):
// resource and speed-up packs, holiday and Easter chests, and the hero's equipment and supplies
// chests. One unit gives its contents, `Items`: the record's "gameItems" entries {"id", "amount"}
// that the catalogue knows, in their order, each a catalogue item whose `Amount` is the count
// inside the chest. Entries without both keys, or that are not objects, and a "gameItems" that is
// not an array give nothing. A chest inside a chest is listed without contents of its own, so a
// chest naming itself (or a longer loop) cannot recurse. `ChestType` comes from "type" as sent
// (`chestType`); hero chests give "amount" pieces. `Quantity` stays 0. A plain value, like every
// item record.
#pragma once

#include "items/Item.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zolt {

class ItemResourcePack : public Item {
public:
    enum class Type : std::int32_t {
        None = 0,
        ResourcesChest = 1,
        HolidayChest = 2,
        EasterChest = 3,
        ResourcesPack1 = 4,
        ResourcesPack2 = 5,
        ResourcesPack3 = 6,
        SpeedUpPack1 = 7,
        SpeedUpPack2 = 8,
        SpeedUpPack3 = 9,
        HeroEquipment = 10,
        HeroSupplies = 11,
    };
    static constexpr ItemsHandler::ItemCategory kCategory = ItemsHandler::ItemCategory::Tresure;

    // The contents come from `catalogue`; none without one.
    ItemResourcePack(const engine::Json& itemObject, const ItemsHandler* catalogue);

    const std::vector<std::shared_ptr<Item>>& Items() const { return m_Items; }
    Type ChestType() const { return m_ChestType; }

    // The icon, title, description and tier by `ChestType` (the hero chests by `chestType`); an
    // unknown type reads as a resource pack.
    std::string GetIconSpriteName() const override;
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    ItemTier GetItemTier() const override;
    // Every row shows the tier background. The owned and buy rows list the contents below
    // (`AddRows`); the buy row also offers the use of an owned unit. The buy-and-use row lists
    // nothing and has no use button of its own.
    void SetItemForDisplay(UIItem& uiItem, bool useButtonVisible) override;
    void SetItemForBuy(UIItem& uiItem) override;
    void SetItemForBuyAndUse(UIItem& uiItem) override;
    // An equipment or supplies chest hands the reply's pieces ("chestEquipment" or "supplies",
    // when an array) to the hero; other chests need nothing more.
    void AfterUseItem(Item& item, std::uint32_t amount, const Response& response) override;

    // The contents as sub-rows of the row's extra-items container (from
    // `ItemRowTemplates::resourcePackRowPrefab`): the row grows to its initial height plus 55 a
    // content plus 30, and its list is laid out again at the end of the frame.
    void AddRows(UIItem& uiItem) const;

    std::string chestType;                 // the record's "type" as sent
    std::int32_t heroItemsAmmount = 0;     // equipment pieces of an equipment chest (so spelled)
    std::int32_t heroSuppliesAmmount = 0;  // supplies of a supplies chest (so spelled)

private:
    std::vector<std::shared_ptr<Item>> m_Items;
    Type m_ChestType = Type::None;
};

}  // namespace zolt
