/*
 * Formats and fills the pieces that several report panels have in common. An item entry goes from
 * its id through the catalogue to a row: EntryItem finds the item, the template makes the row and
 * SetItemRow writes it, with RowLimit bounding how many are made. Catalogue access goes through
 * the shared Game instance.
 */
#include "comms/ReportDetailsParts.h"

#include "core/Game.h"
#include "data/ResourcesTypes.h"
#include "data/Utils.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "engine/widgets/Widget.h"
#include "items/Item.h"
#include "items/ItemsHandler.h"
#include "map/UIModalCoordonatesButton.h"
#include "ui/UIRowListing.h"

namespace zolt::reportdetails {

std::string StatLine(const std::string& term, std::int32_t value, bool power) {
    return "[FFFFAAFF]" + term + (power ? ": [-][D8004CFF] -" : ": [-][D8004CFF]") +
           Utils::FormatNumber(value) + "[-]";
}

void SetPlace(UIModalCoordonatesButton& button, engine::Vector3 place) {
    // Clearing has to come first, as SetCoordinates adds the tap's action. It drops whatever else
    // was bound to the tap too.
    button.onClick.Clear();
    button.SetCoordinates(place.x, place.y, place.z);
}

void SetPlace(const engine::Ref<engine::widgets::Label>& label, engine::Vector3 place) {
    if (!label) return;
    if (auto* button = label->gameObject().GetComponent<UIModalCoordonatesButton>())
        SetPlace(*button, place);
}

std::shared_ptr<Item> LookUpItem(const std::string& id) {
    const auto& items = Game::Instance().Items;
    std::shared_ptr<Item> item = items ? items->GetItem(id) : nullptr;
    if (!item) engine::Log::Warning("Report details: item {} is not in the catalogue", id);
    return item;
}

std::shared_ptr<Item> EntryItem(const engine::Json& entry) {
    const engine::Json* id = entry.IsObject() ? entry.Find("id") : nullptr;
    return LookUpItem(id ? id->Text() : std::string());
}

void SetResourceRow(UIRowListing& row, int resourceId, std::string amount) {
    // The report's id is mapped before use: the result, not `resourceId`, indexes the name table
    // and picks the icon. A result of 0 leaves the name blank.
    const int id = ResourcesTypes::GetMapGatherResourceType(resourceId);
    row.Set(id == 0 ? std::string() : ResourcesTypes::names()[static_cast<std::size_t>(id)],
            std::move(amount), ResourcesTypes::SmallIconSprite(id));
}

void SetItemRow(UIRowListing& row, const Item& item, const engine::Json& entry) {
    row.Set(item.GetTitle(), Utils::FormatNumber(GetField<std::int32_t>(entry, "amount")),
            item.GetIconSpriteName());
}

int AddItemRows(engine::widgets::Grid& grid, const engine::ObjectTemplate& rowTemplate,
                const engine::Json* items, engine::GameObject* stretchTo, std::string_view module,
                int limit) {
    RowLimit rows(module, limit);
    if (!items || !items->IsArray() || !rowTemplate) return 0;
    for (const engine::Json& entry : items->Elements()) {
        const std::shared_ptr<Item> item = EntryItem(entry);
        // The item is tested before Take, so an entry the catalogue lacks uses up none of the
        // limit.
        if (!item || !rows.Take()) continue;
        engine::GameObject* row = rowTemplate(grid.gameObject());
        if (!row) continue;
        if (auto* listing = row->GetComponent<UIRowListing>()) SetItemRow(*listing, *item, entry);
        if (auto* widget = row->GetComponent<engine::widgets::Widget>(); widget && stretchTo)
            Utils::StretchWidget(widget, stretchTo, 50, -50);
    }
    return rows.rows();
}

// With a limit of 100 and 103 calls, the first 100 return true, the 101st logs and returns false,
// and the last two return false silently.
bool RowLimit::Take() {
    if (rows_ < limit_) {
        ++rows_;
        return true;
    }
    if (!logged_)
        engine::Log::Warning("Report details: {} lists its first {} rows; the rest are skipped",
                             module_, limit_);
    logged_ = true;
    return false;
}

}  // namespace zolt::reportdetails
