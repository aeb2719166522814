// `UIAllianceProfile`: the alliance profile window (`uiWindows.allianceProfile`): the player's
// alliance with its title, leader, members, power and flag, the gift level and the badge of
// unopened gifts, and a menu of entries (members, their stats, reinforcements, the hall of war's
// rallies, trade, mail to the whole alliance, gifts, store, help and, for ranks 4 and 5, the
// management window). Shown, it draws a blank placeholder, asks for the alliance and follows
// `GameManager.UpdateAlliance`, `UpdateRally` and `UpdateAllianceGifts`; an answer without an
// alliance (the player has none any more) returns the window stack to its base window.
//
// `selectedAlliance` is the alliance every alliance window shares: set on each display (the
// placeholder while the fetch is out, none when it brought no alliance) and by the member modal
// after a leadership transfer. Names are the server's text and are escaped before the labels.
// Fields are set where the scene is built and may be absent; main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

#include <memory>

namespace zolt {

namespace engine::widgets {
class Button;
class Label;
class ScrollView;
class Sprite;
class Table;
}  // namespace engine::widgets

class Alliance;

class UIAllianceProfile : public engine::Component {
public:
    static inline std::shared_ptr<Alliance> selectedAlliance;

    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::Ref<engine::widgets::Table> menuTable;
    engine::Ref<engine::widgets::Label> titleLabel;
    engine::Ref<engine::widgets::Label> leaderLabel;
    engine::Ref<engine::widgets::Label> membersLabel;
    engine::Ref<engine::widgets::Label> powerLabel;
    engine::Ref<engine::widgets::Sprite> flagSprite;
    engine::Ref<engine::widgets::Button> flagButton;
    engine::Ref<engine::widgets::Label> giftLevelLabel;
    engine::Ref<engine::GameObject> giftBadge;
    engine::Ref<engine::widgets::Label> giftBadgeLabel;
    // The entries that come and go.
    engine::Ref<engine::GameObject> managementEntry;
    engine::Ref<engine::GameObject> rallyEntry;
    engine::Ref<engine::GameObject> offensiveRalliesEntry;
    engine::Ref<engine::GameObject> defensiveRalliesEntry;

    // The alliance shown, or none.
    void UpdateDisplay(const Alliance* alliance);
    void CheckRalliesStatus();
    void CheckAllianceGifts();
    void CheckButtons();

    // The menu's entries. The rally entry opens the hall of war with its tabs as they were.
    void ShowRallyWindow();
    void ShowOffensiveRallies();
    void ShowDefensiveRallies();
    void TradeResources();
    void MailAll();
    void ChangeCountryFlag();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowRallies(bool war);
    void Relayout();
};

}  // namespace zolt
