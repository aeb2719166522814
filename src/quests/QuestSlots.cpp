#include "quests/QuestSlots.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/ProfileHooks.h"
#include "core/SocialHooks.h"
#include "core/VIPState.h"
#include "data/SpecialEventHooks.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/Tweener.h"
#include "quests/QuestHooks.h"
#include "quests/SpecialEventHandler.h"
#include "ui/UIComponents.h"

namespace zolt {

namespace {

// The tick shows while any quest waits to be collected; it does not spin in a right-to-left
// language.
void ShowQuestsButtonTick(bool show) {
    GameManager* hub = GameManager::Instance();
    engine::GameObject* tick =
        hub && hub->uiComponents ? hub->uiComponents->questsButtonTick.get() : nullptr;
    if (!tick) return;
    tick->SetActive(show);
    if (!show || !engine::LocalizationManager::Instance().IsRight2Left()) return;
    if (auto* spin = tick->GetComponent<engine::TweenRotation>()) spin->SetEnabled(false);
}

// The VIP part of the main screen: the level badge, then the quests button's tick while the VIP
// row completes quests of a kind the player holds. The tick is only ever switched on here.
void UpdateVIPInterface() {
    const auto& state = Game::Instance().VipState;
    if (!state) return;
    if (QuestHooks::UpdateVipScreenIndicator) QuestHooks::UpdateVipScreenIndicator();
    const auto& levels = Game::VIPLevels;
    if (levels.empty() || state->Level > levels.size() - 1) return;
    const auto row = levels.find(state->Level);
    GameManager* hub = GameManager::Instance();
    if (row == levels.end() || !hub) return;
    const VipLevel& level = row->second;
    const bool active = state->IsActive;
    if ((active && level.AutoCompleteDailyQuests && !hub->dailyQuests.empty()) ||
        (active && level.AutoCompleteAllianceQuests && !hub->allianceQuests.empty()) ||
        (active && level.AutoCompleteVipQuests && !hub->vipQuests.empty())) {
        if (SocialHooks::ShowQuestsButtonTick) SocialHooks::ShowQuestsButtonTick(true);
    }
}

}  // namespace

void QuestSlots::Install() {
    SocialHooks::ShowQuestsButtonTick = &ShowQuestsButtonTick;
    ProfileHooks::UpdateVIPInterface = &UpdateVIPInterface;
    SpecialEventHooks::GetMonsterTermTranslation = &SpecialEventHandler::GetMonsterTermTranslation;
}

}  // namespace zolt
