/*
 * Draws the quest in stages spread over frames: `UpdateDisplay` first hides the reward rows and
 * cuts their labels back to the bare name, then, after the end of the frame, shows the rows with a
 * non-zero amount and starts one `AddReward` for each, which appends the number. What is drawn
 * comes from the static `QuestDisplay::activeQuest`, while `CollectQuest` sends the quest and row
 * stored by `StartUpdateDisplay`, so a caller has to keep the two in step.
 */
#include "quests/UIQuestDetails.h"

#include "core/GameManager.h"
#include "core/ModelHooks.h"
#include "data/ActionExtensions.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "quests/CityQuest.h"
#include "quests/QuestDisplay.h"
#include "quests/QuestHooks.h"
#include "quests/QuestRewards.h"
#include "ui/UIWindow.h"

#include <string>
#include <utility>
#include <vector>

namespace zolt {

namespace {

using engine::GameObject;
namespace w = engine::widgets;

// Inactive children count too: a row hidden by an earlier showing must still give up its label to
// be reset. Null for a null row or one without a label.
w::Label* LabelOf(GameObject* row) {
    return row ? row->GetComponentInChildren<w::Label>(engine::Inactive::Include) : nullptr;
}

}  // namespace

void UIQuestDetails::StartUpdateDisplay(std::shared_ptr<CityQuest> shown,
                                        engine::Ref<QuestDisplay> row) {
    _activeQuest = std::move(shown);
    _activeQuestDisplay = std::move(row);
    UIWindow::Show(gameObject().GetComponent<w::Panel>(), true);
    ActionExtensions::Fire(ModelHooks::LogActionCityView,
                           std::vector<std::string>{"Quest", "Read Quest Details"});
    // An inactive parent keeps the window inactive, and then nothing is drawn.
    if (gameObject().activeInHierarchy()) StartRoutine(UpdateDisplay());
}

void UIQuestDetails::SetCollectButtonState(bool isOn) {
    // Without a collect button the guide button stays as it was.
    if (!collectButton) return;
    collectButton->SetActive(isOn);
    if (helpQuestButton) helpQuestButton->SetActive(!isOn);
}

engine::Routine UIQuestDetails::UpdateDisplay() {
    SetCollectButtonState(false);
    for (GameObject* row :
         {Power.get(), XP.get(), Food.get(), Stone.get(), Iron.get(), Wood.get(), Silver.get()}) {
        if (!row) continue;
        if (w::Label* label = LabelOf(row)) {
            const std::string& text = label->text();
            // Drops the amount of an earlier showing: "Food: 500" becomes "Food". Without a colon
            // `find` gives npos and the whole text stays. Skipping this would pile up amounts
            // behind the name.
            label->SetText(text.substr(0, text.find(':')));
        }
        row->SetActive(false);
    }
    co_await engine::EndOfFrame();

    quest = QuestDisplay::activeQuest;
    if (quest && quest->GetQuestCategory() == CityQuest::Category::Completed) {
        SetCollectButtonState(true);
        if (auto* button = collectButton ? collectButton->GetComponentInChildren<w::Button>(
                                               engine::Inactive::Include)
                                         : nullptr) {
            // The button outlives one showing, so handlers left on it would make a single tap
            // collect several times.
            button->onClick.Clear();
            engine::Ref<UIQuestDetails> self(this);
            button->onClick.Add([self] {
                if (self) self->CollectQuest();
            });
        }
    }
    if (quest) {
        if (longDescription) longDescription->SetText(quest->GetLongDescription());
        if (shortDescription) shortDescription->SetText(quest->GetShortDescription());
        using Reward = CityQuest::Reward;
        const std::pair<GameObject*, std::int64_t> rows[] = {
            {Power.get(), quest->GetRewardValue(Reward::Power)},
            {Food.get(), quest->GetRewardValue(Reward::Food)},
            {XP.get(), quests::WithHeroExperience(quest->GetRewardValue(Reward::Experience))},
            {Stone.get(), quest->GetRewardValue(Reward::Stone)},
            {Iron.get(), quest->GetRewardValue(Reward::Iron)},
            {Wood.get(), quest->GetRewardValue(Reward::Wood)},
            {Silver.get(), quest->GetRewardValue(Reward::Silver)},
        };
        for (const auto& [row, amount] : rows) {
            // A zero reward leaves its row hidden, as the first stage left it.
            if (!row || amount == 0) continue;
            row->SetActive(true);
            StartRoutine(AddReward(row, amount));
        }
        if (grid) grid->Reposition();
    }
    co_await engine::NextFrame();
}

// Extends the label's current text, so the name must have been cut back before. The row is held by
// a `Ref` and checked after the wait, as it may be gone by then.
engine::Routine UIQuestDetails::AddReward(engine::Ref<GameObject> row, std::int64_t amount) {
    co_await engine::EndOfFrame();
    if (w::Label* label = LabelOf(row.get()))
        label->SetText(label->text() + ": " + Utils::FormatNumber(amount));
}

// Without a hub nothing is collected, but the refresh still fires and the window still closes.
void UIQuestDetails::CollectQuest() {
    if (GameManager* hub = GameManager::Instance())
        hub->CollectCityQuest(_activeQuest, _activeQuestDisplay);
    ActionExtensions::Fire(QuestHooks::RefreshCityQuests);
    UIWindow::GoBack();
}

}  // namespace zolt
