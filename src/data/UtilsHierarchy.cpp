// Small operations on the object tree.
#include <charconv>
#include <optional>

#include "data/Utils.h"
#include "data/UtilsHooks.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Widget.h"

namespace zolt {

namespace {

// Reads a whole name as a signed 64-bit decimal number, with surrounding blanks allowed. " 12 "
// gives 12, while an empty name, "12a" or a number too large for 64 bits gives nothing.
std::optional<std::int64_t> NameNumber(std::string_view name) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    auto begin = name.find_first_not_of(blanks);
    if (begin == std::string_view::npos) return std::nullopt;
    name = name.substr(begin, name.find_last_not_of(blanks) - begin + 1);
    // std::from_chars takes a minus sign but not a plus, so the plus is dropped by hand.
    if (!name.empty() && name[0] == '+') name.remove_prefix(1);
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
    if (ec != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return value;
}

// Compares with < alone, so no subtraction can overflow and the same code serves numbers, bools
// and names.
int Sign(auto a, auto b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

engine::GameObject* Utils::GetTransform(std::string_view name, engine::GameObject* parent) {
    if (!parent) return nullptr;
    if (parent->name() == name) return parent;
    return parent->FindDescendant(name);
}

int Utils::CountActiveChild(const engine::GameObject& node) {
    int count = 0;
    // Counts direct children by their own flag; grandchildren are not visited.
    for (std::size_t i = 0; i < node.childCount(); ++i)
        if (node.GetChild(i)->activeSelf()) ++count;
    return count;
}

void Utils::ClearChildren(engine::GameObject* node) {
    if (!node || UtilsHooks::IsShuttingDown()) return;
    // A snapshot, so the loop ends even for a child that refuses to leave (one being destroyed).
    std::vector<engine::Ref<engine::GameObject>> children;
    children.reserve(node->childCount());
    for (std::size_t i = 0; i < node->childCount(); ++i) children.emplace_back(node->GetChild(i));
    for (auto& ref : children) {
        engine::GameObject* child = ref.get();
        if (!child) continue;
        child->SetActive(false);
        child->SetParent(nullptr);
        engine::Object::Destroy(child);
    }
}

int Utils::SortById(const engine::GameObject* a, const engine::GameObject* b) {
    // A null sorts last: with only a null this is Sign(true, false), which is 1. Two nulls are
    // equal.
    if (!a || !b) return Sign(a == nullptr, b == nullptr);
    auto x = NameNumber(a->name());
    auto y = NameNumber(b->name());
    // Compared as numbers, "9" comes before "10", and "7" ties with "07".
    if (x && y) return Sign(*x, *y);
    // A name that is a number goes before one that is not.
    if (x || y) return x ? -1 : 1;
    return Sign(a->name(), b->name());
}

// Swapping the arguments turns the whole order round, so nulls come first here, then names that
// are not numbers.
int Utils::SortByIdReversed(const engine::GameObject* a, const engine::GameObject* b) {
    return SortById(b, a);
}

void Utils::OpenUrl(std::string_view link) {
    UtilsHooks::OpenUrl(link);
}

void Utils::StretchWidget(engine::widgets::Widget* widget, engine::GameObject* parent,
                          int leftAbsolute, int rightAbsolute) {
    if (!widget || !parent) {
        engine::Log::Warning("StretchWidget: no widget or no parent to stretch it to");
        return;
    }
    widget->leftAnchor.Set(parent, 0, leftAbsolute);
    widget->rightAnchor.Set(parent, 1, rightAbsolute);
    widget->UpdateAnchors();
}

engine::GameObject* Utils::AddStretchedRow(
    const std::function<engine::GameObject*(engine::GameObject&)>& rowTemplate,
    engine::GameObject* list, engine::GameObject* stretchTo) {
    // Calling an empty std::function would throw, so it is tested together with the list.
    if (!list || !rowTemplate) return nullptr;
    engine::GameObject* row = rowTemplate(*list);
    // The row is returned whether or not it could be stretched; with a null widget StretchWidget
    // only logs a warning.
    if (row && stretchTo) StretchWidget(row->GetComponent<engine::widgets::Widget>(), stretchTo, 0, 0);
    return row;
}

}  // namespace zolt
