// `UIBuildingRequirements`: the requirements window (`uiWindows.buildingRequirements`), the one
// step between the player's choice and the request that starts a construction, an upgrade or a
// research. In construction mode it shows a building type at a level, in research mode a research
// at a level: the base and the real time, the instant price, one requirement row per prerequisite
// (a busy builder or a running research, researches, buildings, items, resources, the social link
// of a gold mine), each with its mark and, where something is missing, a fix that leads to the
// remedy, and one reward row per reward, bonus and benefit. Its two buttons (start, and finish at
// once for gold) are enabled only while every counted requirement was met at the last rebuild.
//
// While the window is shown a refresh routine (`Check`) rebuilds both lists from the model every
// `timeToRefresh` seconds; at most one runs. The entry operations are called by the buttons of the
// windows that open this one (the construct-building list, the building details, the research
// trees), which then show the panel. Texts of the configuration that reach a label (keys shown
// as words, values shown as their text, unknown item ids) are escaped first. Main thread only.
#pragma once

#include "data/Requirements.h"
#include "data/ResearchTypes.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zolt {

class Item;

class UIBuildingRequirements : public engine::Component {
public:
    using Atlas = std::shared_ptr<const engine::widgets::Atlas>;

    struct RequirementsItem {
        engine::ObjectTemplate row;    // a requirement row, with its `UIRequirementItem`
        engine::ObjectTemplate fbRow;  // the social-link row, with its `UIRequirementItem`
        engine::Ref<engine::widgets::Grid> grid;  // its parent widget is the list's container
        // The social-link row's connect button (a modal button) and label, taken from the row
        // when it is made.
        engine::Ref<engine::GameObject> fbConnectButton;
        engine::Ref<engine::widgets::Label> fbLabel;
    };
    struct Rewards {
        engine::ObjectTemplate row;
        engine::Ref<engine::widgets::Grid> grid;
    };
    struct BuildingRequirementsHeader {
        engine::Ref<engine::widgets::Label> originalTime;
        engine::Ref<engine::widgets::Label> realTime;
        engine::Ref<engine::widgets::Button> buildButton;
        engine::Ref<engine::widgets::Label> buildButtonLabel;
        engine::Ref<engine::widgets::Button> instantBuildButton;
        engine::Ref<engine::widgets::Label> instantBuildButtonLabel;
        engine::Ref<engine::widgets::Label> instantBuildCostButtonLabel;
        engine::Ref<engine::widgets::Sprite> buildingIcon;
    };

    static constexpr int kRowHeight = 60;
    static constexpr int kContainerPadding = 100;
    static constexpr int kRowInset = 45;

    RequirementsItem requirements;
    Rewards rewards;
    BuildingRequirementsHeader header;
    engine::Ref<engine::GameObject> anchorObject;  // rows' left and right edges follow it
    std::int32_t selectedType = 0;
    std::int32_t selectedTypeLevel = 0;
    engine::Ref<engine::widgets::Label> windowTitle;
    engine::Ref<engine::widgets::Label> windowTip;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    std::string originalTimeText;
    std::string realTimeText;
    bool areRequirementsMet = true;
    bool isUrbanBuilding = false;
    std::int32_t goldCost = 0;
    float timeToRefresh = 2.0f;
    Requirements::RequirementType m_RequirementType = Requirements::RequirementType::Construction;
    ResearchTypes::Type m_ResearchType{};

    // --- entry operations
    // Below 1: a new building of the clicked construct-building entry, at level 1. From 1: the
    // next level of the building on the active tile.
    void ShowConstructionRequirements(int buildingLevel);
    // The player's next level of a research.
    void ShowResearchRequirements(ResearchTypes::Type researchType);

    // --- the buttons' actions
    void StartBuild();
    void StartInstantBuild();
    void StartResearch();
    void StartInstantResearch();

    // --- refresh
    // Times, price, header and both lists for `type` at `level`; the grids must be empty.
    void GetRequirements(std::int32_t type, std::int32_t level);
    // Every row of both grids destroyed, then `GetRequirements` of the shown type and level.
    void UpdateInterface();
    // The refresh routine.
    engine::Routine Check();
    // While the window is shown: the refresh restarted, rebuilding at the end of this frame.
    void ForceRefresh();
    void SetResearchButtons();

    // --- rows
    // `hideActionButton` true shows the row's action button. A null atlas is the game atlas.
    engine::GameObject* AddRequirementRow(const std::string& iconName,
                                          const std::string& labelText, bool statusIconOK,
                                          Atlas atlas, bool hideActionButton, bool showStatusIcon,
                                          std::function<void()> buttonAction);
    engine::GameObject* AddRewardRow(const std::string& iconName, const std::string& labelText,
                                     Atlas atlas, bool hideActionButton);
    // The icon level of a prerequisite building's row for the level being opened: 1 below 5, 2
    // to 9, 3 to 14, 4 to 19, 5 at 20, 6 at 21, 7 above.
    static int GetBuildingIconLevel(int realLevel);

    // --- fixes
    void ShowSpeedUpBuilding();
    void ShowSpeedUpResearch();
    void ShowUnfulfilledResearch(ResearchTypes::Type researchType);
    void GuideOn(std::int32_t buildingType, std::int32_t maxLevel);
    void HighlightOn(std::int32_t buildingType, std::int32_t maxLevel);
    void ShowResourcesWindowForNotEnoughResources(std::int32_t resourceType,
                                                  std::int32_t neededQuantity);
    void OpenGetFirstItemsWindow();
    void OpenGetSecondItemsWindow();
    // A whole row made clickable (a collider of the row's width by 60, a button, a drag relay to
    // the scroll view); nothing for a row without a widget.
    void AddButtonForBuildinginProgress(engine::GameObject& row);
    void AddButtonForResearchProgress(engine::GameObject& row);
    void AddButtonForUnfulfilledResearch(engine::GameObject& row);
    void AddButtonBuildingHighlight(engine::GameObject& row, std::int32_t buildingType,
                                    std::int32_t level);
    void AddButtonForNotEnoughResources(engine::GameObject& row, std::int32_t resourceType,
                                        std::int32_t quantity);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The items of the item rows, in row order, with their needed amounts.
    struct ItemRow {
        std::string id;
        std::shared_ptr<Item> item;
        std::int32_t needed = 0;
    };

    bool ConstructionMode() const {
        return m_RequirementType == Requirements::RequirementType::Construction;
    }
    void SetButtonsEnabled(bool enabled);
    void ClearButtons();
    void SetBuildButtons();
    void ClearGrids();
    void RepositionGrids();
    void RestartCheck();
    void StopCheck();
    engine::Routine SwitchToResearch(ResearchTypes::Type researchType);
    void OpenItemOffer(std::size_t index);
    void AskBeforeBeginnerCastle(std::function<void()> build);
    void MakeRowClickable(engine::GameObject& row, std::function<void()> action);
    // Steps of `GetRequirements`.
    void AddSocialLinkRow();
    void AddBuilderRow();
    void AddResearchRunningRow();
    void AddResearchRows(const JsonPairs& researches);
    void AddBuildingRows(const JsonPairs& buildings);
    void AddItemRows(const engine::Json* items);
    void AddResourceRows(const JsonPairs& resources);
    void AddRewardRows(const JsonPairs& rewardPairs);
    void AddBonusRows(const JsonPairs& bonuses);
    void AddBenefitRow(std::int32_t type, std::int32_t level);

    std::vector<ItemRow> itemRows_;
    engine::RoutineHandle check_;
};

}  // namespace zolt
