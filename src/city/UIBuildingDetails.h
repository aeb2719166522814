// `UIBuildingDetails`: the building details window (`uiWindows.buildingDetails`), shown by the
// tap on a built city tile and by every shortcut that opens a building's window. When enabled it
// fills itself for the active tile: the header (picture, name, help tip, level out of the
// construction maximum, the upgrade, demolish, help, free speed-up and speed-up buttons), the
// construction's timer bar while the tile is being upgraded, and one content panel chosen by the
// kind: a panel of its own for the castle, storehouse, barracks, university, hospital,
// watchtower, marketplace, gold mine, embassy and hall of war, or the default panel, with the
// production figures of the resource buildings. The header's timer buttons follow the
// construction's bar every second; hiding the window unbinds the bar, so only the queue's bar
// plays the completion sound.
//
// The content panels are parents that the windows of their kinds fill (the university's offers
// the four research trees); a kind whose window is still to come shows its panel empty. Set where
// the scene is built; main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zolt {

class QueueTimer;
class UIQueueTimer;
class UpgradeBuildingTimer;

class UIBuildingDetails : public engine::Component {
public:
    struct BuildingDetailsHeader {
        engine::Ref<engine::widgets::Button> upgradeButton;
        engine::Ref<engine::widgets::Button> demolishButton;
        engine::Ref<engine::widgets::Button> requestHelpButton;
        engine::Ref<engine::widgets::Button> freeSpeedUpButton;
        engine::Ref<engine::widgets::Button> useSpeedUpButton;
        engine::Ref<engine::widgets::Label> buildingLevel;
        engine::Ref<engine::widgets::Sprite> buildingIcon;
        engine::Ref<engine::widgets::Label> upgradeButtonLabel;
    };
    struct BuildingDetailsEntry {
        // One figure row, with the children "Name" and "Value", each a label.
        engine::ObjectTemplate row;
        engine::Ref<engine::widgets::Grid> grid;
    };
    // One content panel per kind of window.
    struct BuildingDetailsTypes {
        engine::Ref<engine::GameObject> _default;
        engine::Ref<engine::GameObject> barracks;
        engine::Ref<engine::GameObject> university;
        engine::Ref<engine::GameObject> hospital;
        engine::Ref<engine::GameObject> vault;
        engine::Ref<engine::GameObject> castle;
        engine::Ref<engine::GameObject> watchtower;
        engine::Ref<engine::GameObject> marketplace;
        engine::Ref<engine::GameObject> goldMine;
        engine::Ref<engine::GameObject> embassy;
        engine::Ref<engine::GameObject> hallOfWar;
    };

    // The figure rows' value colours: above 0, and 0 or below.
    static constexpr std::string_view kPositive = "[B5E121]";
    static constexpr std::string_view kNotPositive = "[D8004CFF]";
    static constexpr float kRowInset = 15;

    BuildingDetailsHeader header;
    BuildingDetailsEntry entry;
    BuildingDetailsTypes contentType;
    engine::Ref<engine::GameObject> defaultMoreInfoButton;
    engine::Ref<engine::GameObject> detailsHolder;  // the parent of every content panel
    engine::Ref<engine::GameObject> anchorObject;   // the figure rows' edges follow it
    engine::Ref<engine::widgets::Label> windowTitle;
    engine::Ref<engine::widgets::Label> windowTip;  // its parent is the tip frame
    engine::Ref<engine::GameObject> timeDisplayHolder;
    engine::Ref<UIQueueTimer> timerDisplay;

    // What the window shows now.
    std::int32_t selectedBuildingType = 0;
    std::int32_t selectedBuildingLevel = 0;
    std::int32_t currentTileId = -1;
    std::shared_ptr<UpgradeBuildingTimer> buildingOnTile;
    // The default panel's figure rows, in order; empty while the window is closed.
    std::vector<std::pair<std::string, std::int64_t>> entries;

    // Fills the window for `tileId`, or for `GameManager.activeTileId`. A tile outside 0 to 52,
    // or one whose view slot is empty, fills nothing (logged).
    void ShowDetails(std::optional<std::int32_t> tileId = std::nullopt);
    // Adds one figure row: the label, and the value with group separators in green above 0,
    // red otherwise.
    void ShowBuildingStats(const std::string& label, std::int64_t value);
    // The header's timer buttons by the construction's time left, the free window, the help
    // already asked and the player's alliance.
    void CheckBuildingState();
    void RequestHelp();
    void UseFreeSpeedUp();
    // After the 1-gold check, the confirmation of an instant demolish.
    void DemolishButton();
    void OnQueueTick(const std::shared_ptr<QueueTimer>& timer);

    // The content panel shown for a kind (null for none of the seventeen).
    engine::GameObject* ContentPanelOf(std::int32_t buildingType) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowFigures(std::int32_t buildingType, std::int32_t level);
    void DestroyRows();

    std::vector<engine::Ref<engine::GameObject>> rows_;
    engine::widgets::CallbackId tickId_ = 0;
    engine::widgets::CallbackId speedUpClick_ = 0;
    engine::widgets::CallbackId helpClick_ = 0;
    bool clicksWired_ = false;
};

}  // namespace zolt
