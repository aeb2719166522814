// `UIIncomingMarchDetails`: one march heading for the player, as much of it as the player's
// watchtower reveals (the window `uiWindows.incomingMarchDetails`). Each showing hides everything
// and walks the watchtower's levels up to the building's: the banner from 1, the march type from
// 3, the attacker's name and castle from 5, the arrival bar from 7 (then every second while
// shown), the alliance from 9, the troop estimate from 11, the troop rows from 13, the hero and
// the exact troop number from 15 (its level from 17), the researches from 19 and the button to
// the attacker's castle from 21; the hero, researches and button only for attacks and rallies.
// No watchtower, or level 0, shows nothing. A march that left the list with time left reads
// "March Finished". Attacker and alliance names are escaped for the labels' markup. Fields are
// set where the scene is built; main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "marches/March.h"

#include <memory>
#include <string>
#include <vector>

namespace zolt {

class IncomingMarch;

class UIIncomingMarchDetails : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> banner;
    engine::Ref<engine::widgets::Label> nameLabel;
    engine::Ref<engine::widgets::Label> allianceLabel;
    engine::Ref<engine::widgets::Label> coordinatesLabel;
    engine::Ref<engine::widgets::Label> typeLabel;  // "MarchType: ..."
    engine::Ref<engine::widgets::Label> typeText;   // the type alone
    engine::Ref<engine::widgets::Sprite> typeIcon;
    engine::Ref<engine::widgets::ProgressBar> progressBar;
    engine::Ref<engine::widgets::Label> progressBarLabel;
    engine::Ref<engine::widgets::Button> seeEnemyButton;
    engine::Ref<engine::GameObject> troopsHeader;
    engine::Ref<engine::widgets::Label> troopsNumber;
    engine::Ref<engine::GameObject> heroBlock;
    engine::Ref<engine::widgets::Label> heroName;
    engine::Ref<engine::widgets::Label> heroLevel;
    engine::Ref<engine::GameObject> noHero;
    engine::Ref<engine::GameObject> researchHeader;
    engine::Ref<engine::widgets::Grid> grid;  // the details, sorted by object name
    engine::ObjectTemplate rowTemplate;       // a row with a `UIRowListing`

    // The record the window shows from its next showing; kept while shown.
    void Set(std::shared_ptr<IncomingMarch> march);
    const std::shared_ptr<IncomingMarch>& march() const { return march_; }
    // The see-enemy button: the map at the attacker's castle.
    void ShowEnemyOnMap();

    // The type's text (term) and icon; for a type outside the table "MarchType: NOT SET" and
    // "spritename", and `known` false.
    struct TypeDisplay {
        std::string text;
        std::string icon;
        bool known = true;
    };
    static TypeDisplay TypeOf(March::Type type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Reveal();
    void AddRow(const std::string& name, const std::string& left, const std::string& right,
                const std::string& sprite, bool researchAtlas);
    // One arrival-bar step; false once the updates stop.
    bool UpdateArrival();
    engine::Routine IUpdateArrival();

    std::shared_ptr<IncomingMarch> march_;
    std::vector<engine::Ref<engine::GameObject>> rows_;
    engine::RoutineHandle arrival_{};
};

}  // namespace zolt
