// `UIBarracksWindow`: the barracks' panel of the building details window. It lists every troop
// definition (`GameManager::troops`, in its order) with the player's count (`Game.UserTroops`,
// {tier: {type: count}}; 0 while it has not arrived), locks the rows whose tier research the
// player lacks, shows the running batch's timer bar (unbound when the panel hides) and the
// total. An unlocked row opens the train troops menu; a locked one offers the Military research
// trees. The list is rebuilt each time the barracks tab is enabled and does not follow pushes
// while shown.
//
// `troopMenuEntries` maps each row of the last build to its definition; the train troops menu
// finds the tapped row there. `SetTroopsStats` fills the model's strong-against and
// weak-against tables (the hub calls it once the game has loaded). Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zolt {

class Troop;
class UIQueueTimer;
class UITrainTroopsMenu;
class UITroopButton;

class UIBarracksWindow : public engine::Component {
public:
    engine::Ref<engine::widgets::Grid> grid;
    // Makes one row (carrying a `UITroopButton`, a button and a drag relay) under the grid.
    engine::ObjectTemplate troopButtonGo;
    engine::Ref<engine::widgets::Label> totalTroopsLabel;
    engine::Ref<UITrainTroopsMenu> trainTroopsMenu;
    engine::Ref<engine::widgets::Widget> timeDisplayHolder;
    engine::Ref<UIQueueTimer> timerDisplay;
    engine::Ref<engine::widgets::ScrollView> troopScrollView;

    static inline std::map<const engine::GameObject*, std::shared_ptr<Troop>> troopMenuEntries;
    std::vector<std::shared_ptr<Troop>> troopList;
    std::uint32_t totalTroops = 0;

    // The eight rows of the strong-against and weak-against tables, terms translated now.
    static void SetTroopsStats();

    void SetBarracks();
    void AddTroopListings();
    // Locked while the player's level of the research is 0 or unknown.
    void SetTroopState(UITroopButton& troopButton, std::int32_t researchType);
    void CheckTrainingActive();
    void ClearView();

    // The window's shown parts, one line each: the total, then the rows.
    std::string Text() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowLockedDialog();
};

}  // namespace zolt
