// `UIHeroSkillTree`: the hero's skill tree window (`uiWindows.uiHeroSkillTree`): one tile per
// skill of the configuration's skill table with the lines of their prerequisites, the counter of
// points left, the reset button and the detail view of one skill.
//
// Normal mode shows and edits the hero's own levels; the points placed wait in
// `SkillPointsToBeSent` and go to the server as one request when the detail view or the window
// closes, and when the application pauses or resumes while the window is shown. Preset mode
// (`OnEnablePresets`, before the window is shown) edits one preset slot's levels against the
// slot's own points and sends nothing.
//
// Enabling the window (and a reset) rebuilds the view and forgets points not yet sent; a hero
// push redraws it and keeps them, so they reach the server at the next send. The tiles are made
// from the skill table when the window is first enabled with it (`BuildTree`). Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace zolt {

namespace engine {
class Json;
}

class HeroHandler;
class UIHeroSkillDetailView;

class UIHeroSkillTree : public engine::Component {
public:
    engine::Ref<engine::GameObject> container;            // the tiles
    engine::Ref<engine::GameObject> treeBranchContainer;  // the branch lines
    engine::Ref<engine::widgets::Label> skillPointsLeftLabel;
    engine::Ref<UIHeroSkillDetailView> skillDetailedView;
    engine::Ref<engine::widgets::Button> resetSkillsButton;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    // One tile (with its `UIHeroSkillItem` and button) and one branch (with its
    // `UIHeroSkillsTreeBranch`), each made as the last child of the given parent.
    engine::ObjectTemplate itemTemplate;
    engine::ObjectTemplate branchTemplate;

    bool isPreset = false;
    std::int32_t presetSlot = 0;
    std::int32_t availableSkillPoints = 0;  // preset mode: every point the hero owns
    double lastTime = -1;                   // engine time of the last accepted reset press

    // Preset mode for `slot`; the slot's points start as every point the hero owns.
    void OnEnablePresets(std::int32_t slot);
    // The view rebuilt: the waiting points forgotten, then `Redraw`.
    void UpdateView();
    // Tiles, branches, reset button and counter from the model; the waiting points kept.
    void Redraw();
    void RefreshSkillPoints(std::int32_t slotIndex);
    void UpdateHeroSkillStatus();
    // A placement of `value` points on the skill (slot 0: the hero's, waiting to be sent).
    void SetSkillPoints(std::int32_t skillId, std::int32_t value, std::int32_t slotIndex);
    // The reset button.
    void ResetSkillPoints();
    // Sends `skillsJSONClass`, or the waiting points when given none, when it has a key.
    static void ApplySkillPoints(std::shared_ptr<const engine::Json> skillsJSONClass = nullptr);
    // Makes one tile per row of the skill table and one branch per skill with prerequisites,
    // laid out by the depth of their prerequisite chains (the old ones destroyed first).
    void BuildTree(const HeroHandler& table);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    void ShowResetButton();
    // The prerequisites of each skill the tiles were last made from.
    std::vector<std::map<std::int32_t, std::int32_t>> builtFrom_;
    bool built_ = false;
};

}  // namespace zolt
