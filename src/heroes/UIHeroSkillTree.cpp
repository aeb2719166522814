/*
 * Lays out the skill table as columns of tiles joined by prerequisite lines, redraws them from the
 * hero or from a preset slot, and sends the points placed. Enabling compares the table with the
 * one the tiles were made from, rebuilds on a difference, then clears the waiting points and
 * redraws. Placements come in through `SetSkillPoints`, which queues those of slot 0 in
 * `SkillPointsToBeSent`, and leave through `ApplySkillPoints`. `isPreset` and `presetSlot` steer
 * the drawing; `OnEnablePresets` sets them and disabling the window clears them.
 */
#include "heroes/UIHeroSkillTree.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "data/HeroSkillTypes.h"
#include "engine/App.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/widgets/Widgets.h"
#include "heroes/Hero.h"
#include "heroes/HeroHandler.h"
#include "heroes/HeroPresets.h"
#include "heroes/SkillPointsToBeSent.h"
#include "heroes/UIHeroSkillDetailView.h"
#include "heroes/UIHeroSkillItem.h"
#include "items/ItemOperations.h"
#include "items/ItemResetHeroSkills.h"
#include "items/ItemsHandler.h"
#include "ui/ScriptLocalization.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

namespace zolt {

namespace {

using engine::GameObject;
namespace w = engine::widgets;

// Measured from the last accepted press, so ignored presses do not extend the wait.
constexpr double kResetGuardSeconds = 0.5;

// Dereferences the handler and the hero without a test: both must exist before the window is used.
Hero& TheHero() {
    return *Game::Instance().HeroHandler->Hero;
}

// Returns a reference into the preset definition. Looking up a slot that has no entry creates one
// with 0 points, so `OnEnablePresets` has to seed the slot first.
std::int32_t& PresetPointsLeft(std::int32_t slot) {
    return Game::Instance().HeroPresets->SkillsPresetDefinition->RemainingSkillPoints[slot];
}

// Takes the first child until none is left. This ends only because the destruction is immediate;
// with a deferred one the count would not fall and the loop would spin.
void Empty(GameObject& parent) {
    while (parent.childCount() > 0) engine::Object::DestroyImmediate(parent.GetChild(0));
}

// The longest chain of prerequisites below each skill (1-based ids, `depths[0]` unused); a cycle
// in the table stops at the skill met again.
std::vector<std::int32_t> Depths(const HeroHandler& table) {
    // Depth-first search with a memo: -1 marks a depth not yet known. With skill 2 needing 1, and
    // skill 3 needing both 1 and 2, the depths are 0, 1 and max(0 + 1, 1 + 1) = 2.
    const std::size_t count = table.Skills.size();
    std::vector<std::int32_t> depths(count + 1, -1);
    std::vector<bool> visiting(count + 1, false);
    const std::function<std::int32_t(std::int32_t)> depth = [&](std::int32_t id) {
        const auto at = static_cast<std::size_t>(id);
        if (depths[at] >= 0) return depths[at];
        // The skill is already on the current path. If 1 and 2 need each other, the search from 1
        // reaches 2, meets 1 again as 0, and so gives 2 the depth 1 and 1 the depth 2.
        if (visiting[at]) return 0;
        visiting[at] = true;
        std::int32_t d = 0;
        // Only the prerequisite's id matters for the layout, not its required level. Ids outside
        // the table and a skill naming itself are skipped, which keeps the indexing in range.
        for (const auto& [prerequisite, level] : table.Skills[at - 1].unlockBy)
            if (prerequisite >= 1 && static_cast<std::size_t>(prerequisite) <= count &&
                prerequisite != id)
                d = std::max(d, depth(prerequisite) + 1);
        visiting[at] = false;
        return depths[at] = d;
    };
    for (std::size_t id = 1; id <= count; ++id) depth(static_cast<std::int32_t>(id));
    return depths;
}

}  // namespace

// Works in two passes, tiles then branches, because a branch is placed from the position its tile
// was given.
void UIHeroSkillTree::BuildTree(const HeroHandler& table) {
    if (container) Empty(*container);
    if (treeBranchContainer) Empty(*treeBranchContainer);
    builtFrom_.clear();
    // The snapshot that `OnEnable` compares against. It is taken before the early return, so a
    // window without a container or tile template also counts as built for this table.
    for (const auto& skill : table.Skills) builtFrom_.push_back(skill.unlockBy);
    built_ = true;
    if (!container || !itemTemplate) return;
    const std::vector<std::int32_t> depths = Depths(table);
    // The next free row of each column. Even through a cycle a depth cannot exceed the number of
    // skills, so one entry per skill plus one covers all columns.
    std::vector<std::int32_t> rows(depths.size(), 0);
    std::vector<engine::Vector3> places(depths.size());
    for (std::size_t id = 1; id < depths.size(); ++id) {
        GameObject* made = itemTemplate(*container);
        if (!made) continue;
        const auto skill = static_cast<HeroSkillTypes::Type>(id);
        const auto column = static_cast<std::size_t>(depths[id]);
        made->SetName(fmt::format("{}.Skill {}", column, id));
        // Columns run right by depth and rows run down in id order. The third tile of column 2
        // lands at x = -480 + 480 = 0 and y = 260 - 300 = -40.
        places[id] = {-480.0f + 240.0f * static_cast<float>(column),
                      260.0f - 150.0f * static_cast<float>(rows[column]++), 0};
        made->transform().SetLocalPosition(places[id]);
        auto* item = made->GetComponent<UIHeroSkillItem>();
        if (!item) continue;
        item->skillType = skill;
        // A skill the catalogue does not know is not offered yet.
        const HeroSkillTypes::HeroSkillDetail* row = HeroSkillTypes::Find(skill);
        item->isAvailable = row != nullptr;
        if (item->skillNameLabel) item->skillNameLabel->SetText(row ? row->Name : std::string());
        if (item->icon) item->icon->SetSpriteName(fmt::format("heroSkill{}", id));
        // The handler holds the tile through a `Ref` and tests it at the tap, as a rebuild
        // destroys the tiles.
        if (auto* button = made->GetComponent<w::Button>())
            button->onClick.Add([tile = engine::Ref<UIHeroSkillItem>(item)] {
                if (tile) tile->OnClick();
            });
    }
    if (!treeBranchContainer || !branchTemplate) return;
    for (std::size_t id = 1; id < depths.size(); ++id) {
        if (table.Skills[id - 1].unlockBy.empty()) continue;
        GameObject* made = branchTemplate(*treeBranchContainer);
        if (!made) continue;
        made->SetName(fmt::format("Branch {}", id));
        // Half a column spacing (240 / 2) to the left of the skill's tile, so the line lies
        // between it and the previous column.
        made->transform().SetLocalPosition({places[id].x - 120.0f, places[id].y, 0});
        if (auto* branch = made->GetComponent<UIHeroSkillsTreeBranch>()) {
            branch->condition = static_cast<HeroSkillTypes::Type>(id);
            // This uses the mode of the last refresh, which may differ from the window's; the
            // `UpdateView` that follows in `OnEnable` draws the branch again in the right mode.
            branch->UpdateTreeBranch();
        }
    }
}

void UIHeroSkillTree::OnEnablePresets(std::int32_t slot) {
    presetSlot = slot;
    isPreset = true;
    availableSkillPoints = TheHero().GetAllSkillPoints();
    auto& left = Game::Instance().HeroPresets->SkillsPresetDefinition->RemainingSkillPoints;
    // Leaves an existing entry alone: a slot with 3 points left out of 10 still has 3 when it is
    // opened again.
    left.try_emplace(slot, availableSkillPoints);
}

void UIHeroSkillTree::OnEnable() {
    const HeroHandler& table = *Game::Instance().HeroHandler;
    // Compares the number of skills and their prerequisites, the inputs of the layout. An
    // unchanged table keeps its tiles and they are just redrawn.
    bool same = built_ && builtFrom_.size() == table.Skills.size();
    for (std::size_t i = 0; same && i < builtFrom_.size(); ++i)
        same = builtFrom_[i] == table.Skills[i].unlockBy;
    if (!same) BuildTree(table);
    UpdateView();
    // Paired with the removal in `OnDisable`. It calls `Redraw`, not `UpdateView`, because a push
    // must not discard points still waiting.
    GameManager::UpdateHeroSkillPoints.Add(this, &UIHeroSkillTree::Redraw);
}

void UIHeroSkillTree::OnDisable() {
    // Comes before the shutdown test, so the subscription to this object is dropped on that path
    // too.
    GameManager::UpdateHeroSkillPoints.Remove(this, &UIHeroSkillTree::Redraw);
    if (GameManager::isShuttingDown) return;
    // Closing the detail view sends what waits; the send below then finds nothing.
    if (UIHeroSkillDetailView* view = skillDetailedView.get()) view->Hide();
    // The mode has to be read before it is cleared below, since preset edits send nothing from
    // here.
    if (!isPreset) ApplySkillPoints();
    // Back to normal mode, so the next opening shows the hero's levels unless `OnEnablePresets` is
    // called again.
    isPreset = false;
    presetSlot = 0;
}

void UIHeroSkillTree::OnApplicationPause(bool /*paused*/) {
    if (!SkillPointsToBeSent::Empty()) ApplySkillPoints();
}

void UIHeroSkillTree::UpdateView() {
    SkillPointsToBeSent::Clear();
    Redraw();
}

void UIHeroSkillTree::Redraw() {
    UpdateHeroSkillStatus();
    if (isPreset) {
        // The reset acts on the hero's own levels, so it is not offered for a preset;
        // `ShowResetButton` brings the button back in normal mode.
        if (resetSkillsButton) resetSkillsButton->gameObject().SetActive(false);
        if (scrollView) scrollView->ResetPosition();
        // The test is on all points the hero owns, while the text shows what the slot has left: 10
        // owned with all of them placed still reads 0.
        if (availableSkillPoints >= 1 && skillPointsLeftLabel)
            skillPointsLeftLabel->SetText(fmt::format("{}: {}",
                                                      ScriptLocalization::SkillPointsAvailable(),
                                                      PresetPointsLeft(presetSlot)));
        return;
    }
    ShowResetButton();
    const std::int32_t points = TheHero().AvailableSkillPoints;
    if (skillPointsLeftLabel)
        skillPointsLeftLabel->SetText(
            points < 1 ? ScriptLocalization::NoSkillPointToSpend()
                       : fmt::format("{}: {}", ScriptLocalization::SkillPointsAvailable(), points));
}

void UIHeroSkillTree::ShowResetButton() {
    if (!resetSkillsButton) return;
    resetSkillsButton->gameObject().SetActive(true);
    // Stays visible but disabled while the hero has no levels placed. `SetSkillPoints` calls this
    // too, so a first placement can enable it.
    resetSkillsButton->SetIsEnabled(!TheHero().SkillsCurrentLevel.empty());
}

// The lighter refresh after a placement: counter, tiles and branches are updated, but unlike
// `Redraw` the scroll position is left where the player has it.
void UIHeroSkillTree::RefreshSkillPoints(std::int32_t slotIndex) {
    if (skillPointsLeftLabel)
        skillPointsLeftLabel->SetText(fmt::format(
            "{}: {}", ScriptLocalization::SkillPointsAvailable(),
            slotIndex != 0 ? PresetPointsLeft(slotIndex) : TheHero().AvailableSkillPoints));
    UpdateHeroSkillStatus();
}

void UIHeroSkillTree::UpdateHeroSkillStatus() {
    // The tiles go first: `UpdateItem` is given the mode, while `UpdateTreeBranch` takes none and
    // relies on the one the tiles share.
    for (GameObject* parent : {container.get(), treeBranchContainer.get()}) {
        if (!parent) continue;
        for (std::size_t i = 0; i < parent->childCount(); ++i) {
            GameObject* child = parent->GetChild(i);
            if (!child) continue;
            if (auto* item = child->GetComponent<UIHeroSkillItem>())
                item->UpdateItem(isPreset, presetSlot);
            if (auto* branch = child->GetComponent<UIHeroSkillsTreeBranch>())
                branch->UpdateTreeBranch();
        }
    }
}

void UIHeroSkillTree::SetSkillPoints(std::int32_t skillId, std::int32_t value,
                                     std::int32_t slotIndex) {
    // Slot 0 stands for the hero; for a preset slot nothing is queued and the view is merely
    // refreshed.
    if (slotIndex == 0) SkillPointsToBeSent::Add(skillId, value);
    if (!isPreset) ShowResetButton();
    RefreshSkillPoints(slotIndex);
}

void UIHeroSkillTree::ApplySkillPoints(std::shared_ptr<const engine::Json> skillsJSONClass) {
    if (!skillsJSONClass) {
        if (SkillPointsToBeSent::Empty()) return;
        // Takes the waiting points out of the queue, so a second call right after, as when the
        // detail view and then the window close, finds nothing to send.
        skillsJSONClass = SkillPointsToBeSent::Take();
    }
    if (skillsJSONClass->Empty()) return;
    if (GameManager* hub = GameManager::Instance())
        hub->AddHeroSkillPoints(std::move(skillsJSONClass));
    else
        engine::Log::Warning("UIHeroSkillTree: no hub; the skill points are not sent");
}

void UIHeroSkillTree::ResetSkillPoints() {
    const double now = engine::App::Current().clock().time();
    // With an accepted press at 10.0, one at 10.3 is ignored and one at 10.5 passes. The initial
    // -1 lets a press at time 0 through.
    if (now - lastTime < kResetGuardSeconds) return;
    lastTime = now;
    Hero& hero = TheHero();
    if (hero.SkillsServerLevel.empty()) {
        // The server holds no placed points: nothing to reset there.
        hero.ResetHeroSkillTree();
        // Also forgets the waiting placements; left in the queue, they would be sent after the
        // levels they belong to were reset.
        UpdateView();
        return;
    }
    const ItemsHandler* items = Game::Instance().Items.get();
    // Looked up before the dialog opens and carried into its callback, where a missing item leads
    // to a notice instead of a reset.
    std::shared_ptr<ItemResetHeroSkills> item = items ? items->GetResetHeroSkillsItem() : nullptr;
    ItemOperations::Confirm("UIHeroSkillTree", ScriptLocalization::ResetHeroSkillTreeModalTitle(),
                            ScriptLocalization::ResetHeroSkillTreeItemDescription(),
                            [tree = engine::Ref<UIHeroSkillTree>(this), item = std::move(item)] {
                                GameManager* hub = GameManager::Instance();
                                if (!hub) return;
                                if (!item) {
                                    hub->ShowGeneralModal(
                                        ScriptLocalization::ResetHeroSkillTreeItem(),
                                        ScriptLocalization::ActionNotCompleted(),
                                        ScriptLocalization::NoResetHeroSkillsItem(),
                                        /*hideExisting=*/true);
                                    return;
                                }
                                // The local levels are cleared in the callback given to the hub,
                                // not at the confirmation. The hero is reset even if the window is
                                // gone by then; only the redraw needs it.
                                hub->ResetSkillPoints(item, [tree] {
                                    TheHero().ResetHeroSkillTree();
                                    if (tree) tree->UpdateView();
                                });
                            });
}

}  // namespace zolt
