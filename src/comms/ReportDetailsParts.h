// Small pieces the panels of `UIReportDetails` share: writing to an element the scene may have
// left unset, the item of a report entry, the resource and item rows, and the bound on the rows
// one module lists. Main thread only.
#pragma once

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace zolt {

class Item;
class UIModalCoordonatesButton;
class UIRowListing;

namespace reportdetails {

// The rows one module of a panel lists at most.
constexpr int kModuleRows = 100;
// The height of one two-column row.
constexpr int kRowHeight = 60;

inline void SetText(const engine::Ref<engine::widgets::Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

inline void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

template <typename W>
void SetShown(const engine::Ref<W>& widget, bool shown) {
    if (widget) widget->gameObject().SetActive(shown);
}

// "[FFFFAAFF]" term ": [-][D8004CFF]" number "[-]"; the power line puts a minus before it.
std::string StatLine(const std::string& term, std::int32_t value, bool power = false);

// The label's tap opens the options for this place alone: the view reuses its labels for every
// report, and each place set is one more action of the tap.
void SetPlace(UIModalCoordonatesButton& button, engine::Vector3 place);
// The same for the coordinates button a label carries; nothing for a label without one.
void SetPlace(const engine::Ref<engine::widgets::Label>& label, engine::Vector3 place);

// The item of a reward or an item entry, or none (logged) when the catalogue lacks it.
std::shared_ptr<Item> LookUpItem(const std::string& id);
// The item of an entry {"id", "amount"}; none for an entry that is no object or whose item the
// catalogue lacks (logged).
std::shared_ptr<Item> EntryItem(const engine::Json& entry);

// A resource row: the resource's name, `amount` and its small icon (ids 1 to 6).
void SetResourceRow(UIRowListing& row, int resourceId, std::string amount);
// An item row: the item's title, the entry's "amount" and the item's icon.
void SetItemRow(UIRowListing& row, const Item& item, const engine::Json& entry);

// One item row from `rowTemplate` in `grid` per entry of the `items` array whose item the
// catalogue has, at most `limit`, its sides held 50 inside `stretchTo`'s; the rows added. The
// grid is not repositioned.
int AddItemRows(engine::widgets::Grid& grid, const engine::ObjectTemplate& rowTemplate,
                const engine::Json* items, engine::GameObject* stretchTo, std::string_view module,
                int limit = 100);

// The rows one module may list: a module takes `limit` rows and skips the rest, with one log line
// for the first row skipped.
class RowLimit {
public:
    RowLimit(std::string_view module, int limit) : module_(module), limit_(limit) {}
    // Whether one more row fits; counts it when it does.
    bool Take();
    int rows() const { return rows_; }

private:
    std::string_view module_;
    int limit_;
    int rows_ = 0;
    bool logged_ = false;
};

}  // namespace reportdetails
}  // namespace zolt
