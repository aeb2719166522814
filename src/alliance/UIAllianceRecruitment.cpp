/*
 * Sets the toggles from the alliance's status word and sends the word of a toggle that is switched
 * on. `suppress` ties the steps together: `Awake` raises it before touching the toggles, and the
 * first change or the routine from `OnEnable`, whichever comes first, lowers it.
 */
#include "alliance/UIAllianceRecruitment.h"

#include "alliance/Alliance.h"
#include "alliance/AllianceRecruitment.h"
#include "alliance/UIAllianceProfile.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace zolt {

std::string UIAllianceRecruitment::AllianceStatus() {
    const auto& shown = UIAllianceProfile::selectedAlliance;
    return shown ? shown->Status : std::string();
}

std::string UIAllianceRecruitment::StatusOf(const engine::widgets::Toggle& toggle) {
    std::string word = toggle.gameObject().name();
    // The cast to unsigned keeps `tolower` defined for bytes above 127.
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return word;
}

void UIAllianceRecruitment::Awake() {
    suppress = true;
    const std::string status = AllianceStatus();
    for (const auto& toggle : toggles) {
        if (!toggle) continue;
        engine::Ref<UIAllianceRecruitment> self(this);
        engine::Ref<engine::widgets::Toggle> changed(toggle);
        toggle->onChange.Set([self, changed] {
            if (self && changed) self->ToggleAllianceStatus(*changed);
        });
        // The toggle's word is lower case, so a toggle named `Open` matches only a status of
        // `open`.
        toggle->SetValue(StatusOf(*toggle) == status);
    }
}

void UIAllianceRecruitment::OnEnable() {
    StartRoutine(LiftSuppress());
}

engine::Routine UIAllianceRecruitment::LiftSuppress() {
    co_await engine::Seconds(1);
    suppress = false;
}

void UIAllianceRecruitment::ToggleAllianceStatus(engine::widgets::Toggle& changed) {
    // A toggle going off sends nothing, yet it still clears `suppress`.
    if (!suppress && changed.value()) SetAllianceStatus(StatusOf(changed));
    suppress = false;
}

void UIAllianceRecruitment::SetAllianceStatus(std::string status) {
    // The hub runs the request, so it does not depend on this window staying open.
    if (GameManager* hub = GameManager::Instance())
        hub->StartRoutine(SetAllianceStatusRoutine(std::move(status)));
}

}  // namespace zolt
