/*
 * Shows the hero bar and keeps one choice, whether the hero goes along, in line with two states
 * that overrule it: the hero is already on a march, or is barred. Clicks and presets both compute
 * the choice, redraw the indicators and then fire the change callback, so listeners find the flags
 * settled. Enabling the bar takes a fresh reading of the hero's status, which is not followed
 * while the bar stays shown. Build creates the parts and ties the bar's own button to the click
 * handler.
 */
#include "marches/UILordSelectorTroopsMenu.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "engine/RecordField.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Sprite.h"
#include "heroes/Hero.h"
#include "heroes/HeroHandler.h"
#include "marches/UISelectMarchTroops.h"
#include "ui/SceneParts.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"

#include <string>

namespace zolt {

namespace w = engine::widgets;

namespace {

// Null until both the handler and its hero exist; OnEnable then treats the hero as not marching
// and shows level 0.
const Hero* PlayersHero() {
    const auto& handler = Game::Instance().HeroHandler;
    return handler && handler->Hero ? handler->Hero.get() : nullptr;
}

void ShowIf(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void UILordSelectorTroopsMenu::OnEnable() {
    const GameManager* hub = GameManager::Instance();
    const w::Sprite* avatar =
        hub && hub->uiComponents ? hub->uiComponents->userAvatar.get() : nullptr;
    if (lordAvatar && avatar) lordAvatar->SetSpriteName(avatar->spriteName());
    TakeLordInBattle = false;
    const Hero* hero = PlayersHero();
    // Read once per showing: a hero who leaves or returns while the bar is open is noticed only at
    // the next enable.
    IsLordInBattle = hero && hero->Status == Hero::HeroStatus::InMarch;
    const auto& user = Game::Instance().User;
    const std::string name = user && user->Name() ? *user->Name() : std::string();
    if (lordName)
        lordName->SetText(ScriptLocalization::LordOfPlayerName() + " " + w::EscapeSymbols(name));
    if (lordLevel)
        lordLevel->SetText(ScriptLocalization::Level() + ": " +
                           std::to_string(hero ? hero->Level : 0));
    RefreshIndicators();
}

void UILordSelectorTroopsMenu::OnDisable() {
    // The bar on reinforcing lasts for one showing and must be set up again for the next. OnEnable
    // does not clear it, so it may be set before the bar is shown.
    wonderNoKingState = false;
}

void UILordSelectorTroopsMenu::OnLordSelectorClick() {
    if (!interactable) return;
    // The condition covers both flags: if either is set the result is false, otherwise the choice
    // flips.
    TakeLordInBattle = wonderNoKingState || IsLordInBattle ? false : !TakeLordInBattle;
    RefreshIndicators();
    OnSelectorChanged.Invoke();
}

void UILordSelectorTroopsMenu::OnLordPreset(bool heroActive) {
    // A preset asking for the hero is overruled while the hero marches or is barred.
    // `interactable` is not consulted, so presets still apply with clicks switched off.
    TakeLordInBattle = !wonderNoKingState && !IsLordInBattle && heroActive;
    RefreshIndicators();
    OnSelectorChanged.Invoke();
}

void UILordSelectorTroopsMenu::ShouldShowLordActive(std::int32_t slotIndex) {
    const auto& presets = Game::Instance().MarchPresets;
    const auto saved = presets.find(slotIndex);
    if (saved == presets.end() || !saved->second) return;
    const engine::Json* preset = saved->second->Find("preset");
    OnLordPreset(preset && preset->IsObject() && GetField<std::int32_t>(*preset, "hero") == 1);
}

void UILordSelectorTroopsMenu::SetupWonderReinforceNoKingState() {
    wonderNoKingState = true;
    TakeLordInBattle = false;
    RefreshIndicators();
}

bool UILordSelectorTroopsMenu::HeroLeftAtHome() const {
    return !IsLordInBattle && !TakeLordInBattle && !wonderNoKingState;
}

void UILordSelectorTroopsMenu::RefreshIndicators() {
    // Being away wins over being barred, so exactly one indicator shows. With both flags set,
    // `barred` and `goes` are false and only `notAvailableLord` is on; with no flag set, only
    // `noHiredLord`.
    const bool barred = wonderNoKingState && !IsLordInBattle;
    const bool goes = TakeLordInBattle && !IsLordInBattle && !wonderNoKingState;
    ShowIf(wonderNotKing, barred);
    ShowIf(notAvailableLord, IsLordInBattle);
    ShowIf(hiredLord, goes);
    ShowIf(noHiredLord, !barred && !IsLordInBattle && !goes);
}

UILordSelectorTroopsMenu& UILordSelectorTroopsMenu::Build(engine::GameObject& parent) {
    using sceneparts::Child;
    using sceneparts::LabelAt;
    using sceneparts::SpriteOn;
    engine::GameObject& bar = Child("Lord Selector", parent);
    WidgetOn<w::Widget>(bar, 900, 80, 4);
    bar.AddComponent<w::BoxCollider>();
    auto* button = bar.AddComponent<w::Button>();
    auto* menu = bar.AddComponent<UILordSelectorTroopsMenu>();
    menu->lordAvatar = &SpriteOn(Child("Avatar", bar, -400, 0), "", 70, 70, 5);
    menu->lordName = &LabelAt("Name", bar, -100, 15, 500);
    menu->lordLevel = &LabelAt("Level", bar, -100, -20, 500);
    const auto indicator = [&bar](const char* name, const char* sprite) {
        engine::GameObject& o = Child(name, bar, 380, 0);
        SpriteOn(o, sprite, 60, 60, 6);
        return engine::Ref<engine::GameObject>(&o);
    };
    menu->hiredLord = indicator("Hired Lord", "lord_hired");
    menu->noHiredLord = indicator("No Hired Lord", "lord_not_hired");
    menu->notAvailableLord = indicator("Lord Not Available", "lord_not_available");
    menu->wonderNotKing = indicator("Wonder Not King", "lord_wonder_not_king");
    // The callback holds a checked reference instead of the raw pointer, so a click after the menu
    // is destroyed does nothing.
    engine::Ref<UILordSelectorTroopsMenu> held(menu);
    button->onClick.Add([held] {
        if (held) held->OnLordSelectorClick();
    });
    return *menu;
}

}  // namespace zolt
