// `UISelectMarchTroops`: the window in which every march that carries troops is composed
// (attacks, gatherings, reinforcements, monster attacks, rally starts and joins), and, in its
// preset mode, a march preset. The hub reaches it as `uiScripts.uiSelectMarchTroops`; its panel
// is `uiWindows.marchTroopSelector`, shown through the window stack.
//
// It holds no authority: the size, load, stamina and travel time it shows are the client's
// estimate, and the server decides whether the march starts. The rows are rebuilt each time the
// window is shown and destroyed when it is hidden. A change of a row or of the hero bar runs
// `UpdateDisplay`: the cap (the hero's march size share counts while the hero bar is on, shown or
// not), the totals, the load, the stamina check and the travel time. The start button hands the
// march to `GameManager.StartMarch` (or `GameManager.StartRally` for the rally starts), after the
// peace-shield and the march-without-hero questions where they apply; "usedAutoSelect" is always
// false. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/Callbacks.h"
#include "marches/March.h"
#include "marches/TroopSelection.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zolt {

namespace engine::widgets {
class Button;
class Grid;
class Input;
class Label;
class Panel;
class ScrollView;
class Sprite;
class Widget;
}  // namespace engine::widgets

class MapCacheResource;
class UILordSelectorTroopsMenu;
class UISelectMarchTroopsItem;
class UITroopSelectorOverlay;

// The window's widgets, set by the scene.
struct SelectMarchTroopsDisplay {
    engine::Ref<engine::widgets::Button> startMarchButton;
    engine::Ref<engine::widgets::Label> startMarchButtonLabel;
    engine::Ref<engine::widgets::Sprite> startMarchButtonBackground;
    engine::Ref<engine::widgets::Button> autoSelectButton;
    engine::Ref<engine::widgets::Button> saveButton;
    engine::Ref<engine::widgets::Button> resetButton;
    engine::Ref<engine::widgets::Label> marchSizeLabel;
    engine::Ref<engine::widgets::Label> loadLabel;
    engine::Ref<engine::widgets::Label> timeLabel;
    engine::Ref<engine::widgets::Label> staminaLabel;
    engine::Ref<engine::GameObject> addStaminaButton;
    engine::Ref<engine::widgets::Label> rallyTimeLabel;
    engine::Ref<engine::widgets::Input> presetNameInput;
    engine::Ref<engine::widgets::Label> presetNameCounter;
    // The caption bars, from the top.
    engine::Ref<engine::GameObject> knightSelectorHolder;
    engine::Ref<engine::GameObject> lordSelectorHolder;
    engine::Ref<engine::GameObject> marchPresetHolder;
    engine::Ref<engine::GameObject> marchPresetNameHolder;
    engine::Ref<engine::GameObject> staminaHolder;
    engine::Ref<engine::GameObject> rallyTimeHolder;
    engine::Ref<engine::GameObject> marchSlowedWarning;
    // The troop list: its scroll view, its grid and the rectangle whose top and bottom edges the
    // caption bars move (anchored to `windowHolder`).
    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::Ref<engine::widgets::Grid> grid;
    engine::Ref<engine::widgets::Widget> troopList;
    engine::Ref<engine::GameObject> windowHolder;
};

class UISelectMarchTroops : public engine::Component {
public:
    SelectMarchTroopsDisplay display;
    engine::Ref<UILordSelectorTroopsMenu> lordSelector;
    engine::Ref<UITroopSelectorOverlay> overlay;
    // The window's panel (`uiWindows.marchTroopSelector`).
    engine::Ref<engine::widgets::Panel> panel;
    // Makes one row as the last child of the grid (the row template).
    std::function<engine::GameObject*(engine::GameObject& grid)> rowTemplate;

    March::Type marchType = March::Type::None;
    engine::Vector2 marchTargetCoordinates{};
    std::uint32_t maxMarchSizeTarget = 0;
    std::uint32_t maxMarchSize = 0;
    std::uint32_t totalTroops = 0;
    std::int32_t totalLoadSelected = 0;
    engine::Vector2 startCoordinates{};
    engine::Vector2 finishCoordinates{};
    float marchDuration = 0;
    std::int32_t rallyTime = 0;
    std::vector<engine::Ref<UISelectMarchTroopsItem>> listOfItems;
    bool isRallyFort = false;
    std::int32_t fortLevel = 0;
    std::string fortName;
    std::int32_t SlotIndex = 0;
    bool isPreset = false;
    bool notEnoughtStamina = false;
    bool queueMaxUsed = false;
    engine::RoutineHandle ICStamina{};
    // The display flags of the last `ShowCaptionBars` and window set-up.
    bool showLordSelector = false;
    bool showStaminaHolder = false;
    bool showRallyTimeHolder = false;
    bool showMarchPresetHolder = false;
    bool showMarchPresetNameHolder = false;
    bool isWonderReinforceNoKing = false;
    // The stamina cost the stamina bar shows.
    std::int32_t staminaCost = 0;

    // --- Opening
    // For a march of that kind: the target's room (0: none), the cap, the kind, target, fort
    // level and flag stored; then the panel shown over the active window.
    void ShowSelectMarchTroops(March::Type selectedMarchType, engine::Vector2 targetCoordinates,
                               std::uint32_t maxTargetMarchSize, bool _isRallyFort,
                               std::int32_t _fortLevel);
    // For editing the march preset of a slot (1 to 10).
    void OnEnablePresets(std::int32_t slotIndex);
    // The preset mode's save and reset buttons.
    void SaveMarchPreset();
    void ResetMarchPreset();

    // --- The model
    void UpdateDisplay();
    void CheckTroops(UISelectMarchTroopsItem& row);
    void QueueMax();
    void BeginMarch();
    engine::Json GetSelectedTroops() const;
    engine::Vector2 GetFinishCoordinates() const;
    // The cap now in force (`maxMarchSize` takes it).
    std::uint32_t ComputeMaxMarchSize() const;
    // The hero bar is on (the hero goes, if the bar is shown).
    bool TakeLord() const;

    // --- The rows and bars
    // Rebuilds the rows with the counts of preset slot `presetSlot` (0: the edited slot, or none).
    void ListTroops(std::int32_t presetSlot);
    void ClearView();
    void ShowCaptionBars(bool showKnightSelector, bool showLordSelector,
                         bool isWonderReinforceNoKing, bool showStaminaHolder,
                         bool showRallyTimeHolder, bool showMarchPresetHolder,
                         bool showMarchPresetNameHolder, bool showMarchSlowedWarning);
    // The march-without-hero question: confirm marches without the hero, cancel switches it on.
    void ShowModalWithConfirmationCommander();

    // The slot holds a saved march preset.
    static bool IsPresetSaved(std::int32_t slot);
    // The count of (tier, type) in the saved preset of the slot; 0 when none.
    static std::uint32_t PresetCount(std::int32_t slot, std::uint32_t tier, std::uint32_t type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The bars whose content the heroes build (`MarchHooks`), made when first shown.
    void BuildHookedBars();
    void SetUpForType();
    std::vector<TroopSelection::Row> Rows() const;
    bool IsGoldKvKTile() const;
    void RecolorStartButton();
    // The stamina check anew for the types that cost stamina; its first pass runs at once.
    void RestartStaminaCheck();
    engine::Routine ICheckStamina();
    void ShowStamina();
    void BeginMarchHandler();
    void ContinueWithBeginMarch(bool heroGoes);
    engine::Routine IShowShieldQuestion();
    engine::Routine IShowCommanderQuestion();
    engine::Routine IResetScroll();
    engine::Routine IShowResetQuestion();

    engine::widgets::CallbackId m_SelectorListener = 0;
    bool m_HookedBarsBuilt = false;
    // The selection fixed when the start button was pressed.
    engine::Json m_Troops = engine::Json::Object();
};

}  // namespace zolt
