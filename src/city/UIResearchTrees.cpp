/*
 * Builds a tree of items and branches for a research category and shows one tree at a time.
 * SetResearchCategory stores the category and shows the window; OnEnable then hides all the roots,
 * builds the chosen one if it has no tree from the current table, activates it and refreshes its
 * items. BuildTree gathers the prerequisites within the category, turns them into columns through
 * Column, and places items before it adds branches. Lookups by research use the id itself as the
 * index.
 */
#include "city/UIResearchTrees.h"

#include "city/UIBuildingRequirements.h"
#include "city/UIResearchItem.h"
#include "city/UIResearchTreeBranch.h"
#include "core/Game.h"
#include "data/JsonPairs.h"
#include "data/Requirements.h"
#include "data/TextureHandler.h"
#include "engine/Log.h"
#include "engine/widgets/Widgets.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIHooks.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <optional>
#include <vector>

namespace zolt {

namespace {

using engine::GameObject;
namespace w = engine::widgets;
using Type = ResearchTypes::Type;
using Category = ResearchTypes::Category;

// Size of the arrays indexed by research id; valid ids run from 1 to kIds - 1, and slot 0 stays
// unused.
constexpr std::size_t kIds = ResearchTypes::Count;

// Accepts a key only if all of it is a number, so a malformed one is dropped from the tree instead
// of being read as some other id.
std::optional<std::int32_t> Id(std::string_view key) {
    std::int32_t id = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    if (key.empty() || error != std::errc() || end != key.data() + key.size()) return std::nullopt;
    return id;
}

// The researches of `category` that `type` needs at level 1.
std::vector<std::int32_t> PrerequisitesIn(const ResearchRequirements* table, std::int32_t type,
                                          Category category) {
    std::vector<std::int32_t> out;
    if (!table) return out;
    for (const JsonPair pair : table->getResearchesNeeded(type, 1)) {
        const auto id = Id(pair.key);
        // The range test comes before the cast and protects the arrays that are later indexed by
        // these ids. A research that lists itself is left out, since it would push itself one
        // column on and get a branch to itself.
        if (id && *id >= 1 && static_cast<std::size_t>(*id) < kIds && *id != type &&
            ResearchTypes::GetCategory(static_cast<Type>(*id)) == category)
            out.push_back(*id);
    }
    return out;
}

// The longest chain of prerequisites below each research; a cycle in the table stops at the
// research met again.
std::int32_t Column(std::int32_t type, const std::array<std::vector<std::int32_t>, kIds>& needs,
                    std::array<std::int32_t, kIds>& columns, std::array<bool, kIds>& visiting) {
    const auto at = static_cast<std::size_t>(type);
    // A column of -1 means not yet computed; finished ones are returned at once, so shared
    // prerequisites are walked a single time. If B needs A, and C needs both A and B, the columns
    // are A 0, B 1 and C 2.
    if (columns[at] >= 0) return columns[at];
    // Ends the recursion on a cycle. If A and B need each other and A is asked first, B sees A as
    // 0 and becomes 1, and A becomes 2.
    if (visiting[at]) return 0;
    visiting[at] = true;
    std::int32_t column = 0;
    for (const std::int32_t needed : needs[at])
        column = std::max(column, Column(needed, needs, columns, visiting) + 1);
    visiting[at] = false;
    columns[at] = column;
    return column;
}

void OpenRequirements(Type research) {
    const UIHolders* hub = UIHooks::Hub();
    UIBuildingRequirements* window =
        hub && hub->uiScripts ? hub->uiScripts->uiBuildingRequirements.get() : nullptr;
    // Both the window's script and its panel are needed; if either is missing, the tap does
    // nothing. The content is filled in before the panel is shown.
    if (!window || !hub->uiWindows) return;
    window->ShowResearchRequirements(research);
    UIWindow::Show(hub->uiWindows->buildingRequirements.get(), true);
}

}  // namespace

GameObject* UIResearchTrees::RootOf(Category category) const {
    switch (category) {
        case Category::Economy: return researchCategories.Economy.get();
        case Category::Military: return researchCategories.Military.get();
        case Category::Combat: return researchCategories.Combat.get();
        case Category::Supply: return researchCategories.Supplies.get();
        default: return nullptr;
    }
}

void UIResearchTrees::SetResearchCategory(Category category) {
    // Stored before the window is shown, because OnEnable chooses the tree from it.
    researchCategory = category;
    if (windowTitleLabel) {
        switch (category) {
            case Category::Economy: windowTitleLabel->SetText(ScriptLocalization::Economy()); break;
            case Category::Military: windowTitleLabel->SetText(ScriptLocalization::Military()); break;
            case Category::Combat: windowTitleLabel->SetText(ScriptLocalization::Combat()); break;
            case Category::Supply: windowTitleLabel->SetText(ScriptLocalization::Supplies()); break;
            default: break;
        }
    }
    UIWindow::Show(gameObject().GetComponent<w::Panel>(), true);
}

void UIResearchTrees::OnEnable() {
    // Hiding comes before the root lookup, so a category without a root leaves the content empty
    // rather than showing the previous tree.
    if (content)
        for (std::size_t i = 0; i < content->childCount(); ++i)
            if (GameObject* child = content->GetChild(i)) child->SetActive(false);
    if (windowTip)
        if (GameObject* frame = windowTip->gameObject().parent()) frame->SetActive(true);
    GameObject* root = RootOf(researchCategory);
    if (!root) return;
    // RootOf has already turned away values other than the four categories, so the cast is not
    // used as an index for them.
    const auto slot = static_cast<std::size_t>(researchCategory);
    const Requirements* tables = Game::Instance().Requirements.get();
    const ResearchRequirements* table = tables ? &tables->ResearchRequirements() : nullptr;
    // The flag is needed beside the pointer: a tree may be built from a null table, and builtFrom_
    // also starts as null, so the pointer alone would take the first such build as done. Tables
    // are compared by address, not by content.
    if (!built_[slot] || builtFrom_[slot] != table) {
        BuildTree(*root, researchCategory, table);
        built_[slot] = true;
        builtFrom_[slot] = table;
    }
    root->SetActive(true);
    // Only items are refreshed here; branches redraw themselves in their own OnEnable.
    UpdateResearchesStatus(*root);
}

void UIResearchTrees::UpdateResearchesStatus(GameObject& researchCat) {
    for (std::size_t i = 0; i < researchCat.childCount(); ++i)
        if (GameObject* child = researchCat.GetChild(i))
            if (auto* item = child->GetComponent<UIResearchItem>()) item->UpdateItem();
}

// Emptying the root always removes child 0 and relies on it leaving the root at once; with delayed
// destruction the child count would not fall and the loop would not end.
void UIResearchTrees::BuildTree(GameObject& root, Category category,
                                const ResearchRequirements* table) {
    while (root.childCount() > 0) engine::Object::DestroyImmediate(root.GetChild(0));
    if (!itemTemplate) return;
    std::array<std::vector<std::int32_t>, kIds> needs;
    std::vector<std::int32_t> members;
    for (std::int32_t type = 1; type < static_cast<std::int32_t>(kIds); ++type)
        if (ResearchTypes::GetCategory(static_cast<Type>(type)) == category) {
            members.push_back(type);
            needs[static_cast<std::size_t>(type)] = PrerequisitesIn(table, type, category);
        }
    std::array<std::int32_t, kIds> columns;
    columns.fill(-1);
    std::array<bool, kIds> visiting{};
    // Next free row of each column. The size allows for cycles, where n researches can reach
    // column n, one more than a plain chain of n does.
    std::array<std::int32_t, kIds + 1> rows{};
    TextureHandler* textures = TextureHandler::Instance();
    for (const std::int32_t type : members) {
        const std::int32_t column = Column(type, needs, columns, visiting);
        GameObject* made = itemTemplate(root);
        // Skipping before the row is taken means that a failed item leaves no gap in its column.
        if (!made) continue;
        const auto research = static_cast<Type>(type);
        made->SetName(fmt::format("{}.{}", column, ResearchTypes::GetTypeName(research)));
        const std::int32_t row = rows[static_cast<std::size_t>(column)]++;
        // Columns are 220 apart and rows 130, going down: column 2, row 1 lands at x = -10, y =
        // 90. Within a column the rows follow the ids.
        made->transform().SetLocalPosition(
            {-450.0f + 220.0f * static_cast<float>(column), 220.0f - 130.0f * static_cast<float>(row), 0});
        auto* item = made->GetComponent<UIResearchItem>();
        if (!item) continue;
        item->researchType = research;
        if (item->researchNameLabel) item->researchNameLabel->SetText(ResearchTypes::Name(research));
        if (item->icon) {
            if (textures) item->icon->SetAtlas(textures->researchAtlas.Reference);
            item->icon->SetSpriteName(ResearchTypes::StringId(research));
        }
        if (auto* button = made->GetComponent<w::Button>())
            button->onClick.Add([research] { OpenRequirements(research); });
    }
    if (!branchTemplate) return;
    for (const std::int32_t type : members)
        for (const std::int32_t needed : needs[static_cast<std::size_t>(type)]) {
            GameObject* made = branchTemplate(root);
            if (!made) continue;
            made->SetName(fmt::format("Branch {}-{}", needed, type));
            if (auto* branch = made->GetComponent<UIResearchTreeBranch>()) {
                // The condition is the dependent research, not the needed one, so all branches
                // leading into an item switch together. The explicit redraw is needed because a
                // redraw during creation would have used the default condition.
                branch->condition = static_cast<Type>(type);
                branch->UpdateBranch();
            }
        }
}

}  // namespace zolt
