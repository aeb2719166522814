// `WonderTileDetailsWindow`: the modal of a kingdom's wonder (the hub's
// `uiModals.wonderBuildingTileDetails`): the kingdom and coordinates, the status (protected or
// contested, with the time left), the king and his alliance, and the actions: reinforcing the
// wonder and the kingdom titles for the alliance that holds it, attack, scout and rally for any
// other player (enabled in the wonder's own kingdom while it is not protected).
//
// Showing the window waits, frame by frame, for the selected tile's wonder record, blocking the
// interface meanwhile; after `kRecordWaitBound` seconds without one the interface is unblocked
// and the window closes, and a window closed during the wait unblocks too, so the interface is
// never left blocked. While shown, a one-second timer rewrites the status and closes the window
// once the status has run out (the next tile push brings the new one). Server text is escaped
// before it reaches the labels. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"

#include <memory>
#include <string>

namespace zolt {

class WonderCacheResource;

class WonderTileDetailsWindow : public engine::Component {
public:
    static constexpr double kRecordRetry = 0.3;
    // How long the window waits for the wonder's record before it gives up.
    static constexpr double kRecordWaitBound = 10.0;
    static constexpr double kStatusInterval = 1.0;
    static constexpr double kFirstStatusTick = 0.001;
    static constexpr int kOwnBottom = -268;
    static constexpr int kOtherBottom = -334;
    static constexpr int kTop = 200;

    engine::Ref<engine::widgets::Label> kingdomLabel, coordinatesLabel, kingLabel, allianceLabel,
        statusLabel, noOwnerLabel;
    engine::Ref<engine::GameObject> ownedLabelsHolder, ownedButtonsHolder, notOwnedButtonsHolder;
    engine::Ref<engine::widgets::Button> attackButton, scoutButton, rallyButton;
    engine::Ref<engine::widgets::Panel> modalWindowPanel;
    std::shared_ptr<WonderCacheResource> cacheResource;

    static WonderTileDetailsWindow& BuildView(engine::GameObject& modalObject);

    void ShowAttackSelectTroops();
    void StartScout();
    void OpenRally();
    void SendReinforcements();
    void OpenTitlesView();
    // Whether a rally may start on the wonder; a refusal has shown its toast.
    bool CheckRallyButtonStatus();

    // The status line of a wonder record.
    static std::string StatusText(const WonderCacheResource& wonder);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine WaitForRecord();
    void Display();
    void UpdateTimer();
    void Close();

    engine::RoutineHandle wait_;
    bool blocking_ = false;
};

}  // namespace zolt
