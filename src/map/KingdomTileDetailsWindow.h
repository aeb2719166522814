// `KingdomTileDetailsWindow`: the modal of a castle tapped on the world map, on the hub's modal
// panel `uiModals.kingdomTileDetails` (the map tile shows it through the modal stack). It shows
// who owns the castle (owner, power, kills, alliance, kingdom, coordinates), the wonder titles the
// owner holds (several rotate), the landmark bonus of the tile, and the actions that fit the
// relation between the player and the castle; the actions are the marches', the mail's, the
// alliance's and the bookmarks' operations, reached through the map's slots (`MapHooks`) where
// they are built after the map. The rally start is checked here first.
//
// Every showing recomputes everything from the selected tile of the current map mode; a tile
// without a castle record leaves the labels as they were (the landmark line is still refreshed).
// The window does not follow pushes while it is open. Server text (names, acronyms, kingdom
// names) is escaped before it goes between the window's markup. `BuildView` makes the widget tree
// on the modal panel's object. Main thread only.
#pragma once

#include "alliance/AllianceMember.h"
#include "alliance/WonderTitleKind.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace zolt {

class CastleCacheResource;

class KingdomTileDetailsWindow : public engine::Component {
public:
    using Titles = std::vector<std::pair<std::int32_t, std::int32_t>>;  // (real kingdom, kind)

    // The bottom offsets of the window's panel: the own castle or one outside the player's
    // kingdom, an alliance castle inside it, any other castle inside it.
    static constexpr int kOwnOrOutsideBottom = -133;
    static constexpr int kAllyBottom = -192;
    static constexpr int kOtherBottom = -251;
    static constexpr int kTopWithTitle = 150;
    static constexpr int kTopWithoutTitle = 120;
    // Title rotation: shown, faded out, the next faded in.
    static constexpr float kTitleShown = 2.0f;
    static constexpr float kTitleFade = 0.3f;

    engine::Ref<engine::widgets::Label> titleLabel;
    engine::Ref<engine::GameObject> ally;
    engine::Ref<engine::GameObject> enemy;
    engine::Ref<engine::widgets::Label> ownerLabel, powerLabel, killsLabel, allianceLabel,
        kingdomLabel, coordinatesLabel;
    engine::Ref<engine::GameObject> buttonsForOwnCity;
    engine::Ref<engine::GameObject> buttonsForOtherCities;
    engine::Ref<engine::widgets::Button> assignTitleButton;
    engine::Ref<engine::widgets::Button> bookmarkButton;
    engine::Ref<engine::GameObject> oneButtonContainer;
    engine::Ref<engine::GameObject> twoButtonsContainer;
    engine::Ref<engine::GameObject> bonusContainer;
    engine::Ref<engine::widgets::Label> bonusLabel;
    engine::Ref<engine::widgets::Label> wonderTitleLabel;
    engine::Ref<engine::widgets::Sprite> wonderTitleBackgroundSprite;
    engine::Color goodColor{0.18f, 0.55f, 0.24f, 1};
    engine::Color badColor{0.62f, 0.16f, 0.14f, 1};
    engine::Ref<engine::widgets::Widget> titleContainer;
    engine::Ref<engine::widgets::Panel> modalWindowPanel;
    // The castle's owner when the castle is of the player's alliance: the send-resources target.
    std::optional<AllianceMember> currentAllianceMember;
    std::shared_ptr<CastleCacheResource> castleCachedResource;

    // The window's tree on the modal panel's object (a child "Window" with the labels, groups
    // and buttons, each button bound to its operation); returns the window.
    static KingdomTileDetailsWindow& BuildView(engine::GameObject& modalObject);

    // --- the buttons
    void StartScout();
    void ShowAttackSelectTroops();
    void OpenRally();
    void SendReinforcements();
    void ShowSendResourcesWindow();
    void ComposeMessage();
    void AssignTitle();
    void OpenBookmarkModal();
    void CopyCoordinates();
    void InviteInAlliance();

    // Whether a rally may start on the castle; a refusal has shown its toast.
    bool CheckRallyButtonStatus();
    // Whether a rally of the player's alliance (`Game.Rallies`) targets `targetID`.
    static bool CheckTargetForAllianceRally(std::uint32_t targetID);

    void ShowTitles(const Titles& titles);
    void ShowTitle(WonderTitleKind title, std::int32_t kingdomId);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Visuals {
        bool isOnLandmark = false;
        bool isMyCity = false;
        bool isSameAlliance = false;
        bool inMyKingdom = false;
        bool canBeAssignedTitle = false;
        WonderTitleKind title = WonderTitleKind::NotAssigned;
    };

    void Open();
    void FillLabels(const CastleCacheResource& castle);
    bool CanBeAssignedTitle(const CastleCacheResource& castle) const;
    engine::Routine ShowMultipleTitles(Titles titles);
    engine::Routine SetUpVisuals(Visuals visuals);
    void PlaceAssignTitleButton(int top);

    engine::Vector2 gridPosition_;
    engine::RoutineHandle titlesRoutine_;
};

}  // namespace zolt
