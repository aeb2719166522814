/*
 * Builds the list of city quests afresh on each enabling or refresh of the window. Rebuild
 * destroys the old groups, then has AddCategory filter the hub's quests one category at a time,
 * copy a group and its rows from the scene templates and anchor them to each other. The row letter
 * is a member shared by the groups, so it is reset before the first of them is added. Install
 * fills the hooks through which other code reaches the window; they look it up at each call and do
 * nothing when it is not there.
 */
#include "quests/UICityQuests.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/Widget.h"
#include "quests/QuestDisplay.h"
#include "quests/QuestHooks.h"
#include "quests/UIQuestGroup.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindows.h"

#include <algorithm>
#include <string>
#include <utility>

namespace zolt {

namespace {

using engine::GameObject;
using Category = CityQuest::Category;
namespace w = engine::widgets;

// The title is held as a function, so the text is asked for whenever a group is built and is not
// fixed in the constexpr table.
struct GroupKind {
    Category category;
    std::string_view name;
    std::string (*title)();
};
// The order of these entries has no effect on the window: Train stands before Build here, but
// Rebuild gives Build place 1 and Train place 2.
constexpr GroupKind kKinds[] = {
    {Category::Completed, "Completed", &ScriptLocalization::CompletedQuests},
    {Category::Train, "Train", &ScriptLocalization::TrainQuests},
    {Category::Build, "Build", &ScriptLocalization::BuildQuests},
    {Category::Research, "Research", &ScriptLocalization::ResearchQuests},
    {Category::Miscellaneous, "Miscellaneous", &ScriptLocalization::MiscellaneousQuests},
};

const GroupKind* KindOf(Category category) {
    for (const GroupKind& kind : kKinds)
        if (kind.category == category) return &kind;
    return nullptr;
}

// Null when the hub, its windows or the page is missing, or when the page's object carries no
// UICityQuests, so callers need just one check.
UICityQuests* Window() {
    GameManager* hub = GameManager::Instance();
    w::Panel* panel = hub && hub->uiWindows ? hub->uiWindows->cityQuests.get() : nullptr;
    return panel ? panel->gameObject().GetComponent<UICityQuests>() : nullptr;
}

}  // namespace

void UICityQuests::OnEnable() {
    Rebuild();
}

void UICityQuests::Rebuild() {
    // Letters run on from group to group: after three completed rows (A, B, C) the first Build row
    // gets D.
    c = kFirstLetter;
    if (table && !GameManager::isShuttingDown) {
        GameObject& holder = table->gameObject();
        for (std::size_t i = 0; i < holder.childCount(); ++i)
            engine::Object::Destroy(holder.GetChild(i));
    }
    questRows.clear();
    questGroupsWidgets.clear();
    AddCategory(0, Category::Completed, completedQuestTemplate);
    AddCategory(1, Category::Build, uncompletedQuestTemplate);
    AddCategory(2, Category::Train, uncompletedQuestTemplate);
    AddCategory(3, Category::Research, uncompletedQuestTemplate);
    AddCategory(4, Category::Miscellaneous, uncompletedQuestTemplate);
    if (recommendedQuestDisplay) {
        GameManager* hub = GameManager::Instance();
        recommendedQuestDisplay->SetQuest(hub ? hub->recommendedQuest : nullptr);
        // The portrait's name starts with the player's side as a number, so side 1 gives
        // "1_advisor_circle". Without a user the sprite keeps the name it has.
        const auto& user = Game::Instance().User;
        if (adviserSprite && user)
            adviserSprite->SetSpriteName(
                std::to_string(static_cast<int>(user->PlayerSide())) + "_advisor_circle");
    }
    // The table is laid out first, so that the scroll view is reset against the new groups.
    if (table) table->Reposition();
    if (scrollView) scrollView->ResetPosition();
}

// Makes one group with its rows. The quests are gathered before anything is copied, so a category
// without quests leaves no empty group behind. They keep the order of the hub's list, which
// decides the ones shown when there are more than kRowsPerGroup.
void UICityQuests::AddCategory(int order, Category category, const SceneTemplate& rowTemplate) {
    GameManager* hub = GameManager::Instance();
    if (!hub || !table || !guestGroup || !rowTemplate) return;
    std::vector<std::shared_ptr<CityQuest>> quests;
    for (const auto& quest : hub->cityQuests)
        if (quest && quest->GetQuestCategory() == category) quests.push_back(quest);
    if (quests.empty()) return;
    const GroupKind* kind = KindOf(category);
    GameObject* made = guestGroup(table->gameObject());
    if (!made || !kind) return;
    const std::string prefix = std::to_string(order);
    made->SetName(prefix + ". " + std::string(kind->name));
    auto* group = made->GetComponent<UIQuestGroup>();
    auto* widget = made->GetComponent<w::Widget>();
    if (group && group->Title) group->Title->SetText(kind->title());
    if (widget) {
        questGroupsWidgets.emplace_back(widget);
        // Relative 0 and 1 are the two sides of anchorObject, so the group takes its full width.
        widget->leftAnchor.Set(anchorObject.get(), 0, 0);
        widget->rightAnchor.Set(anchorObject.get(), 1, 0);
    }
    // A group without a grid still gets its rows, directly under the group's object.
    GameObject* rowsParent = group && group->Grid ? &group->Grid->gameObject() : made;
    QuestDisplay* last = nullptr;
    const std::size_t shown = std::min(quests.size(), static_cast<std::size_t>(kRowsPerGroup));
    for (std::size_t i = 0; i < shown; ++i) {
        GameObject* copy = rowTemplate(*rowsParent);
        auto* row = copy ? copy->GetComponent<QuestDisplay>() : nullptr;
        // A copy without a QuestDisplay is destroyed and passed over. It uses up no letter and
        // does not become the last row, which the group's bottom edge hangs on.
        if (!row) {
            engine::Log::Warning("UICityQuests: a row template without a quest row");
            if (copy) engine::Object::Destroy(copy);
            continue;
        }
        // With order 1 and c at 67, the copy is named "1.1.C " followed by the name it had.
        copy->SetName(prefix + ".1." + static_cast<char>(c) + " " + copy->name());
        ++c;
        if (row->collectButton)
            if (auto* button = row->collectButton->GetComponent<w::Button>())
                button->onClick.Add([held = engine::Ref<QuestDisplay>(row)] {
                    if (held) held->CollectQuest();
                });
        auto* rowWidget = copy->GetComponent<w::Widget>();
        if (i == 0 && widget) widget->topAnchor.Set(copy, 1, 70);
        questRows.emplace_back(row);
        row->questCategory = category;
        if (rowWidget) {
            // Rows are tied to the group's sides and set in by 25 on each.
            rowWidget->leftAnchor.Set(made, 0, 25);
            rowWidget->rightAnchor.Set(made, 1, -25);
            rowWidget->UpdateAnchors();
        }
        row->SetQuest(quests[i]);
        last = row;
    }
    // The group ends 20 below the last row that was really made; with no row made, the bottom
    // anchor is left as it was.
    if (widget && last) widget->bottomAnchor.Set(&last->gameObject(), 0, -20);
    if (group && group->Grid) group->Grid->Reposition();
    if (widget) {
        // This comes after the grid has placed the rows, since the group's top and bottom are
        // anchored to them.
        widget->ResetAndUpdateAnchors();
        StartRoutine(AnchorsOnlyWhenEnabled(widget));
    }
}

// Lets the anchors follow the rows until the end of the frame, then limits their updates to
// enabling. The group is tested again after the wait because another Rebuild may have destroyed it
// meanwhile.
engine::Routine UICityQuests::AnchorsOnlyWhenEnabled(engine::Ref<w::Widget> group) {
    co_await engine::EndOfFrame();
    if (group) group->SetUpdateAnchors(w::AnchorUpdate::OnEnable);
}

// Only drops the row from the list; its object is not destroyed here. A row that is not in the
// list changes nothing.
void UICityQuests::RemoveQuestRow(engine::Ref<QuestDisplay> row) {
    questRows.erase(std::remove(questRows.begin(), questRows.end(), row), questRows.end());
}

void UICityQuests::Install() {
    QuestHooks::RemoveQuestRow = [](engine::Ref<QuestDisplay> row) {
        if (UICityQuests* window = Window()) window->RemoveQuestRow(std::move(row));
    };
    QuestHooks::RefreshCityQuests = [] {
        UICityQuests* window = Window();
        // A hidden window needs no rebuild, as OnEnable does one at the next showing.
        if (window && window->isActiveAndEnabled()) window->Rebuild();
    };
    // Updates the adviser's row held by uiScripts; the window's own recommendedQuestDisplay is set
    // in Rebuild.
    QuestHooks::SetRecommendedQuest = [](const std::shared_ptr<CityQuest>& quest) {
        GameManager* hub = GameManager::Instance();
        QuestDisplay* row = hub && hub->uiScripts ? hub->uiScripts->uiRecommendedQuest.get() : nullptr;
        if (row) row->SetQuest(quest);
    };
}

}  // namespace zolt
