/*
 * Draws one quest on a row and passes taps on to the hub or the details window. SetQuest stores
 * the quest that the click, collect, dismiss and disable handlers later read, so it has to run
 * before they have anything to act on.
 */
#include "quests/QuestDisplay.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "quests/UIQuestDetails.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"

#include <utility>

namespace zolt {

namespace {

namespace w = engine::widgets;

// The coloured arrow in front of a description (behind it in a right-to-left language).
constexpr const char* kArrow = "[F6CB51]>[-] ";
constexpr const char* kArrowRightToLeft = " [F6CB51]<[-] ";

}  // namespace

std::string QuestDisplay::NotLocalised(std::int32_t questId) {
    return ScriptLocalization::Quest() + " " + std::to_string(questId) + " not localised";
}

void QuestDisplay::SetQuest(std::shared_ptr<CityQuest> q) {
    quest = std::move(q);
    // The null is already stored here, so the old text stays on screen but a tap on the row then
    // does nothing.
    if (!quest) return;
    if (shortDescription) shortDescription->SetText(std::string());
    const std::string description = quest->GetShortDescription();
    const std::string missing = description.empty() ? NotLocalised(quest->GetID()) : std::string();
    if (title) title->SetText(description.empty() ? missing : description);
    if (dissmisButton) {
        const bool skippable = quest->Skippable();
        dissmisButton->SetActive(skippable);
        w::Button* button = dissmisButton->GetComponent<w::Button>();
        // A row can be given quest after quest, so the flag lets the handler be added once;
        // otherwise one tap would dismiss several times. The handler reads the row's quest when
        // tapped, not the one set when it was added.
        if (skippable && button && !dismissHooked_) {
            dismissHooked_ = true;
            button->onClick.Add([self = engine::Ref<QuestDisplay>(this)] {
                if (self) self->DissmisQuest();
            });
        }
    }
    // The title is done by now, so a row without this label still shows its quest there.
    if (!shortDescription) return;
    if (description.empty())
        shortDescription->SetText(missing);
    else if (engine::LocalizationManager::Instance().IsRight2Left())
        shortDescription->SetText(description + kArrowRightToLeft);
    else
        shortDescription->SetText(kArrow + description);
}

void QuestDisplay::OnDisable() {
    if (isAdvisorDisplay && quest && shortDescription)
        shortDescription->SetText(kArrow + quest->GetShortDescription());
}

void QuestDisplay::OnClick() {
    if (!quest) return;
    // Set before the window is looked up, so the tapped quest is remembered even when no window
    // can open.
    activeQuest = quest;
    GameManager* hub = GameManager::Instance();
    UIQuestDetails* details = hub && hub->uiScripts ? hub->uiScripts->uiQuestDetails.get() : nullptr;
    if (!details) {
        engine::Log::Warning("QuestDisplay: no quest details window for quest {}", quest->GetID());
        return;
    }
    details->StartUpdateDisplay(quest, engine::Ref<QuestDisplay>(this));
}

void QuestDisplay::CollectQuest() {
    if (GameManager* hub = GameManager::Instance()) hub->CollectCityQuest(quest, this);
}

void QuestDisplay::DissmisQuest() {
    if (GameManager* hub = GameManager::Instance()) hub->DismissCityQuest(quest, this);
}

}  // namespace zolt
