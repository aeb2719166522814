// `HeroesScene`: the heroes' part of the game scene "Main", built on the interface's scene by the
// game scene (services/GameScene): on the city's main screen the hero portrait (`UIHeroDisplay`
// with its stamina bar) beside the hub's hero level label and experience bar, and the button of
// the knights; the level-up modal (`uiModals.heroLevelUpModal`) among the modals; the knights
// selection overlay as a window of its own; the skill tree window. `InstallSlots` fills the slots
// of the earlier layers: the level-up dialog of `HeroHandler`, the knight panel and the march preset
// buttons of the march troop selection, and the knight indicator of the castle's city tile. Main
// thread only.
#pragma once

namespace zolt {

class GameManager;
class UIHeroItems;
class UIKnightsSelectionOverlay;

namespace engine {
class GameObject;
}

class HeroesScene {
public:
    static void Build(GameManager& hub);
    // The skill tree window with its detail view (heroes/HeroSkillTreeScene.cpp).
    static void BuildSkillTree(GameManager& hub);
    // The hero window with its paper doll and preset buttons, the equipment window, the upgrade
    // overlay, the presets window, the rename and chest modals (heroes/HeroEquipmentScene.cpp).
    static void BuildEquipmentAndPresets(GameManager& hub);
    // A paper doll (its figure and its seven slot buttons) under `parent` at (x, y), as the hero
    // window and the profile show it.
    static UIHeroItems& BuildPaperDoll(engine::GameObject& parent, float x, float y);
    // The supply slots beside the paper doll, the supplies windows, the equip confirmation, the
    // upgrade overlay and the received modal (heroes/HeroSuppliesScene.cpp), after the hero
    // window.
    static void BuildSupplies(GameManager& hub);
    // The supplies' hero slots (heroes/HeroSuppliesScene.cpp).
    static void InstallSuppliesSlots();
    static void InstallSlots();
    // The scene's knights overlay; null without a game scene.
    static UIKnightsSelectionOverlay* KnightsSelection();
};

}  // namespace zolt
