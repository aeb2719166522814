// `UIAllianceRecruitment`: the recruitment choice of the management window, one toggle per
// recruitment status, each toggle's object name being its status word in any letter case
// ("Open", "Join", "Closed"). The toggles are set from the shown alliance
// (`UIAllianceProfile.selectedAlliance`) once, when the window wakes; later openings keep them as
// the player left them. A toggle switched on sends its word with the set-status routine, except
// for the first change after waking (the one that setting the toggles makes, or, when that
// changed nothing, the player's first within a second of showing). Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/Toggle.h"

#include <string>
#include <vector>

namespace zolt {

class UIAllianceRecruitment : public engine::Component {
public:
    std::vector<engine::Ref<engine::widgets::Toggle>> toggles;
    bool suppress = false;

    // The change of one of the toggles.
    void ToggleAllianceStatus(engine::widgets::Toggle& changed);
    void SetAllianceStatus(std::string status);
    // The shown alliance's status word; empty without one.
    static std::string AllianceStatus();
    // A toggle's status word: its object name in lower case.
    static std::string StatusOf(const engine::widgets::Toggle& toggle);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine LiftSuppress();
};

}  // namespace zolt
