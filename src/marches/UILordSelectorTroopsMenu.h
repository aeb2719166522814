// `UILordSelectorTroopsMenu`: the hero bar of the march troop selection; the whole bar is its
// button. It shows the player's avatar, "LordOfPlayerName <name>" (the name escaped) and the
// hero's level, and one of four indicators: the hero goes, stays, is away on a march, or is
// barred from a wonder reinforcement. `TakeLordInBattle` starts false each time the bar is
// shown; while the bar stays hidden the last value remains (the window's cap counts it either
// way). Every change fires `OnSelectorChanged`, to which the window binds its preview. With
// `interactable` false (a saved preset) a click changes nothing. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/Callbacks.h"

#include <cstdint>

namespace zolt {

namespace engine::widgets {
class Label;
class Sprite;
}  // namespace engine::widgets

class UILordSelectorTroopsMenu : public engine::Component {
public:
    engine::Ref<engine::widgets::Sprite> lordAvatar;
    engine::Ref<engine::widgets::Label> lordName;
    engine::Ref<engine::widgets::Label> lordLevel;
    engine::Ref<engine::GameObject> hiredLord;
    engine::Ref<engine::GameObject> noHiredLord;
    engine::Ref<engine::GameObject> notAvailableLord;
    engine::Ref<engine::GameObject> wonderNotKing;

    bool TakeLordInBattle = false;
    bool IsLordInBattle = false;
    bool wonderNoKingState = false;
    // Clicks are taken (off while a saved preset is looked at).
    bool interactable = true;

    engine::widgets::Callbacks<> OnSelectorChanged;

    void OnLordSelectorClick();
    void OnLordPreset(bool heroActive);
    // The hero as the saved march preset of the slot has it ("preset"."hero" is 1); nothing for
    // an empty slot.
    void ShouldShowLordActive(std::int32_t slotIndex);
    void SetupWonderReinforceNoKingState();
    // The hero is at home, not taken and not barred: the hero could go but does not.
    bool HeroLeftAtHome() const;
    void RefreshIndicators();

    // The bar under `parent`, its parts named as above (the bar's collider and button on
    // `parent`'s new child "Lord Selector").
    static UILordSelectorTroopsMenu& Build(engine::GameObject& parent);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zolt
