/*
 * Reads a chest or pack record, resolves its contents through the catalogue and shows them as
 * sub-rows under the item. The constructor turns the type text into `m_ChestType`, which selects
 * icon, texts and tier; the raw text is kept because the hero chests still tell their sizes apart
 * by it. The tier of a hero chest is in turn read from its icon name, so those two methods must
 * change together. After a use, the reply's list of pieces or supplies is passed to the game
 * manager.
 */
#include "items/ItemResourcePack.h"

#include "core/GameManager.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/LocalizationManager.h"
#include "engine/RecordField.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "items/ItemRowTemplates.h"
#include "items/ItemTexts.h"
#include "items/UIItem.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"
#include "ui/WidgetAnchorsCoroutine.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

namespace zolt {

namespace {

using Type = ItemResourcePack::Type;

// One row of the table that maps a record's type text to its enumerator; the row's index also
// becomes the item's sort place.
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

// Settles the type first, then the contents. Without a catalogue the item is still valid but its
// content list stays empty.
ItemResourcePack::ItemResourcePack(const engine::Json& itemObject, const ItemsHandler* catalogue) {
    ItemCategory = kCategory;
    chestType = GetField<std::string>(itemObject, "type");
    // The place among the chests of its category follows the type.
    for (std::size_t i = 0; i < kTypes.size(); ++i)
        if (kTypes[i].name == chestType) {
            m_ChestType = kTypes[i].type;
            // The index is the sort place, so "resourcesPack" gets 0 and "speedUpPack3" gets 8.
            // Inserting or moving table rows reorders the items, and a tenth row would collide
            // with the 9 given to equipment chests below.
            OrderIndex = static_cast<std::int32_t>(i);
        }
    // Only names missing from the table get here. "equipment" is looked for before "supplies", so
    // a name with both counts as equipment; a name with neither keeps the type `None` and uses the
    // default icon and texts.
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
        // An entry lacking either key, or with an array or object as id, is skipped and the rest
        // of the list is still read.
        if (!id || !amount || !id->IsScalar()) continue;
        auto item = catalogue->GetChestContent(id->Text());
        // An id the catalogue can't resolve is dropped, so `m_Items` never holds a null pointer;
        // `AddRows` dereferences its entries without a test.
        if (!item) continue;
        item->Amount = GetValue<std::int32_t>(amount, "chest content amount");
        m_Items.push_back(std::move(item));
    }
}

namespace {

// A term translated with the right-to-left fix at `lineLength`.
std::string Term(std::string_view term, int lineLength) {
    return ItemTexts::Format(term, {}, lineLength);
}

// The pack's number (1 to 3) among the resource or the speed-up packs.
int PackNumber(Type type, Type first) {
    // Relies on the three enumerators of a family being consecutive: `ResourcesPack3` lies 2 after
    // `ResourcesPack1`, which gives 3.
    return static_cast<int>(type) - static_cast<int>(first) + 1;
}

}  // namespace

// The names returned for hero chests are also what `GetItemTier` compares against; renaming one
// here without changing it there shifts the chest's tier.
std::string ItemResourcePack::GetIconSpriteName() const {
    switch (m_ChestType) {
        case Type::HolidayChest:
            return "resource_pack_special";
        case Type::EasterChest:
            return "chest_easter";
        case Type::SpeedUpPack1:
        case Type::SpeedUpPack2:
        case Type::SpeedUpPack3:
            return "speedup_l";
        case Type::HeroEquipment:
            if (chestType == "equipmentChestSmall") return "equipmentChest1";
            if (chestType == "equipmentChestMedium") return "equipmentChest2";
            if (chestType == "equipmentChestConstruction") return "item_construction_chest";
            // Any other equipment chest, the large one included, shares this icon and is therefore
            // Epic.
            return "equipmentChest3";
        case Type::HeroSupplies:
            if (chestType == "suppliesChestSmall") return "supplies_small_chest";
            if (chestType == "suppliesChestMedium") return "supplies_medium_chest";
            if (chestType == "suppliesChestLarge") return "supplies_large_chest";
            // Not one of the supplies icons, so `GetItemTier` finds no match for such a chest and
            // ends at Legendary.
            return "equipmentChest1";
        default:
            return "resource_pack_l";
    }
}

std::string ItemResourcePack::GetTitle() const {
    auto& localization = engine::LocalizationManager::Instance();
    switch (m_ChestType) {
        case Type::HolidayChest:
            return localization.GetTranslation("HolidayPackTitle");
        case Type::EasterChest:
            return localization.GetTranslation("EasterChestTitle");
        case Type::ResourcesPack1:
        case Type::ResourcesPack2:
        case Type::ResourcesPack3:
            return localization.GetTranslation(
                fmt::format("ResourcePack{}Title", PackNumber(m_ChestType, Type::ResourcesPack1)));
        case Type::SpeedUpPack1:
        case Type::SpeedUpPack2:
        case Type::SpeedUpPack3:
            return localization.GetTranslation(
                fmt::format("SpeedUpPack{}Title", PackNumber(m_ChestType, Type::SpeedUpPack1)));
        case Type::HeroEquipment:
        case Type::HeroSupplies:
            // The key is made from the record's own text: "suppliesChestSmall" looks up
            // "suppliesChestSmallTitle". A new hero chest type therefore needs a translation under
            // that name.
            return localization.GetTranslation(chestType + "Title");
        default:
            return localization.GetTranslation("ResourcesPackItem");
    }
}

std::string ItemResourcePack::GetDescription() const {
    switch (m_ChestType) {
        case Type::HolidayChest:
            return Term("HolidayPackDescription", 50);
        case Type::EasterChest:
            return Term("EasterChestkDescription", 50);
        case Type::ResourcesPack1:
        case Type::ResourcesPack2:
        case Type::ResourcesPack3:
            return Term(fmt::format("ResourcePack{}Description",
                                    PackNumber(m_ChestType, Type::ResourcesPack1)),
                        50);
        case Type::SpeedUpPack1:
        case Type::SpeedUpPack2:
        case Type::SpeedUpPack3:
            return Term(
                fmt::format("SpeedUpPack{}Description", PackNumber(m_ChestType, Type::SpeedUpPack1)),
                50);
        case Type::HeroEquipment: {
            // The construction chest has a fixed text; the other equipment chests share one with
            // the record's amount filled in.
            if (chestType == "equipmentChestConstruction")
                return Term("equipmentChestConstructionDescription", 50);
            const std::string amount = Utils::FormatNumber(heroItemsAmmount);
            return ItemTexts::Format("EquipmentChestDescription", {{"{EQUIPMENT_AMOUNT}", amount}},
                                     50);
        }
        case Type::HeroSupplies: {
            const std::string amount = Utils::FormatNumber(heroSuppliesAmmount);
            return ItemTexts::Format("SuppliesChestDescription", {{"{SUPPLIES_AMOUNT}", amount}},
                                     50);
        }
        default:
            return Term("ResourcesPackItemDetails", 50);
    }
}

Item::ItemTier ItemResourcePack::GetItemTier() const {
    switch (m_ChestType) {
        case Type::ResourcesPack2:
        case Type::SpeedUpPack2:
            return ItemTier::Rare;
        case Type::ResourcesPack3:
        case Type::SpeedUpPack3:
            return ItemTier::Epic;
        case Type::HeroEquipment:
        case Type::HeroSupplies: {
            // The size shown by the icon; a chest of no known size (the construction chest, a
            // supplies chest of another size) is the rarest.
            const bool equipment = m_ChestType == Type::HeroEquipment;
            // Traced for two chests: "equipmentChestMedium" gives "equipmentChest2" and so Rare;
            // "equipmentChestConstruction" gives "item_construction_chest", which matches none of
            // the three names and so is Legendary.
            const std::string icon = GetIconSpriteName();
            if (icon == (equipment ? "equipmentChest1" : "supplies_small_chest"))
                return ItemTier::Normal;
            if (icon == (equipment ? "equipmentChest2" : "supplies_medium_chest"))
                return ItemTier::Rare;
            if (icon == (equipment ? "equipmentChest3" : "supplies_large_chest"))
                return ItemTier::Epic;
            return ItemTier::Legendary;
        }
        default:
            return ItemTier::Normal;
    }
}

void ItemResourcePack::SetItemForDisplay(UIItem& uiItem, bool useButtonVisible) {
    UseDisplay(uiItem, useButtonVisible);
    SetBackGroundBasedOnTier(uiItem);
    // Runs after the shared filler, since it changes the row's height and adds children to it.
    AddRows(uiItem);
}

void ItemResourcePack::SetItemForBuy(UIItem& uiItem) {
    BuyRowWithUse(uiItem, UseAction(uiItem));
    SetBackGroundBasedOnTier(uiItem);
    AddRows(uiItem);
}

void ItemResourcePack::SetItemForBuyAndUse(UIItem& uiItem) {
    // The contents are not listed in this row, so it keeps the height it has.
    BuyAndUseRow(uiItem, /*shown=*/false);
    SetBackGroundBasedOnTier(uiItem);
}

// Makes room for the contents, replaces the old sub-rows, fills one per content item and lays them
// out at the end. It can run again on the same row, because the height starts from the initial
// value and the container is emptied first.
void ItemResourcePack::AddRows(UIItem& uiItem) const {
    using namespace engine::widgets;
    auto* widget = uiItem.gameObject().GetComponent<Widget>();
    // The height is the initial one plus one sub-row height per content item plus 30. Two items
    // add two sub-row heights and 30; an empty pack still adds the 30. It counts the items, not
    // the sub-rows that could be created.
    const int contents = static_cast<int>(m_Items.size());
    if (widget)
        widget->SetHeight(uiItem.InitialHeight() + ItemRowTemplates::kSubRowHeight * contents + 30);
    engine::GameObject* container = uiItem.extraItemsContainer.get();
    // Without a container there is nowhere to list the contents; the row keeps its new height and
    // the steps below are skipped.
    if (!container) return;
    // At once: the sub-rows of an earlier filling must not count as this filling's.
    while (container->childCount() > 0) engine::Object::DestroyImmediate(container->GetChild(0));
    const SceneTemplate& subRow = ItemRowTemplates::resourcePackRowPrefab;
    for (const auto& content : m_Items) {
        // An unset template or a failed creation skips this item only. Each named child is
        // optional too: a template without "Icon", for example, still shows the amount and the
        // title.
        engine::GameObject* child = subRow ? subRow(*container) : nullptr;
        if (!child) continue;
        if (auto* amount = child->Find("Amount"))
            if (auto* label = amount->GetComponent<Label>()) label->SetText(std::to_string(content->Amount));
        if (auto* title = child->Find("Label"))
            if (auto* label = title->GetComponent<Label>()) label->SetText(content->GetTitle());
        if (auto* icon = child->Find("Icon"))
            if (auto* sprite = icon->GetComponent<Sprite>())
                sprite->SetSpriteName(content->GetIconSpriteName());
        if (auto* childWidget = child->GetComponent<Widget>())
            Utils::StretchWidget(childWidget, container, 20, -20);
    }
    // Has to follow the loop, so that the grid places all the sub-rows at once; the anchors are
    // started last, when height and children are final.
    if (auto* grid = container->GetComponent<Grid>()) grid->Reposition();
    if (widget) WidgetAnchorsCoroutine().Start(*widget);
}

void ItemResourcePack::AfterUseItem(Item& item, std::uint32_t amount, const Response& response) {
    (void)item;
    (void)amount;
    // May be null, so each lookup below tests it first. The chest type is taken from this object,
    // not from the `item` argument.
    const engine::Json* message = response.Message.get();
    if (m_ChestType == Type::HeroEquipment) {
        const engine::Json* pieces = message ? message->Find("chestEquipment") : nullptr;
        // Passed on only when it is an array; a reply without the list opens nothing, and so does
        // any chest that is not a hero chest.
        if (pieces && pieces->IsArray()) GameManager::EquipmentChestOpened(*pieces);
    } else if (m_ChestType == Type::HeroSupplies) {
        const engine::Json* supplies = message ? message->Find("supplies") : nullptr;
        if (supplies && supplies->IsArray()) GameManager::SuppliesChestOpened(*supplies);
    }
}

}  // namespace zolt
