/*
 * Connects the recruitment toggle to the status request. Showing the switch copies the alliance's
 * status into the toggle, and a change by the player goes the other way, through
 * `ToggleAllianceStatus` to a routine on the hub.
 */
#include "alliance/UIAllianceManagement.h"

#include "alliance/Alliance.h"
#include "alliance/AllianceRecruitment.h"
#include "alliance/UIAllianceProfile.h"
#include "core/GameManager.h"
#include "engine/widgets/Toggle.h"
#include "ui/UIToggleButtons.h"

#include <utility>

namespace zolt {

// No shown alliance counts as not open, as does any status other than "open".
bool UIAllianceManagement::isAllianceOpen() {
    const auto& shown = UIAllianceProfile::selectedAlliance;
    return shown && shown->Status == Alliance::kStatusOpen;
}

void UIAllianceManagement::Awake() {
    if (!statusToggle) return;
    engine::Ref<UIAllianceManagement> self(this);
    statusToggle->onChange.Set([self] {
        if (self) self->ToggleAllianceStatus();
    });
}

void UIAllianceManagement::OnEnable() {
    if (statusToggle) statusToggle->Set(isAllianceOpen(), false);
    if (toggleLook) toggleLook->CheckState();
}

void UIAllianceManagement::ToggleAllianceStatus() {
    if (!statusToggle) return;
    if (!statusToggle->value())
        SetAllianceStatus(std::string(Alliance::kStatusClosed));
    else if (!isAllianceOpen())
        SetAllianceStatus(std::string(Alliance::kStatusOpen));
}

void UIAllianceManagement::SetAllianceStatus(std::string status) {
    // The hub runs the routine, so the request does not depend on this switch staying enabled. The
    // text is moved in, leaving no reference to this call's parameter.
    if (GameManager* hub = GameManager::Instance())
        hub->StartRoutine(SetAllianceStatusRoutine(std::move(status)));
}

}  // namespace zolt
