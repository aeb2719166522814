#include "quests/QuestSlots.h"

#include "core/GameManager.h"
#include "core/SocialHooks.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/Tweener.h"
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

}  // namespace

void QuestSlots::Install() {
    SocialHooks::ShowQuestsButtonTick = &ShowQuestsButtonTick;
}

}  // namespace zolt
