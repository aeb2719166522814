/*
 * Shows whether the target city can take reinforcements and how full its embassy is.
 * ShowReinforceModal stores the target and opens the modal; enabling it starts a request for the
 * target's embassy. The reply decides which state is shown and whether the send button works. The
 * button then passes the stored coordinates and capacity to the reinforce window.
 */
#include "marches/UIReinforceStatusModal.h"

#include "city/EmbassyBuildingDetails.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "marches/MilitaryManager.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/UIModal.h"

#include <string>

namespace zolt {

namespace {

// A grid coordinate as the request sends it: truncated, 0 below the map.
std::uint32_t Truncated(float coordinate) {
    // 12.7 becomes 12, and 0.5 or a negative coordinate becomes 0; testing first keeps negative
    // values out of the unsigned cast.
    return coordinate >= 1 ? static_cast<std::uint32_t>(coordinate) : 0;
}

}  // namespace

void UIReinforceStatusModal::Start() {
    if (!sendReinforcementsButton) return;
    const engine::Ref<UIReinforceStatusModal> self(this);
    sendReinforcementsButton->onClick.Add([self] {
        if (self) self->ShowSendReinforcementsWindow();
    });
}

void UIReinforceStatusModal::ShowReinforceModal(engine::Vector2 target) {
    // Stored before the modal is shown, since the request started by OnEnable reads the
    // coordinates.
    targetCoordinates = target;
    UIModal::HideExistingAndShow(&gameObject(), 0, true);
}

void UIReinforceStatusModal::OnEnable() {
    // The button stays off until a reply confirms an embassy, so an earlier target's result does
    // not leave it usable.
    if (sendReinforcementsButton) sendReinforcementsButton->SetIsEnabled(false);
    StartRoutine(ICheckEmbassy());
}

engine::Routine UIReinforceStatusModal::ICheckEmbassy() {
    Response response;
    co_await RequestManager::Instance().CheckTargetEmbassy(
        Truncated(targetCoordinates.x), Truncated(targetCoordinates.y), response);
    // On another code the button stays disabled and the two state objects stay as they were.
    if (response.Code == Response::OK) {
        static const engine::Json kEmpty = engine::Json::Object();
        // A reply without a message is read as an empty object; a level above 0 is what counts as
        // having an embassy.
        const EmbassyBuildingDetails embassy(response.Message ? *response.Message : kEmpty);
        const bool present = embassy.Level > 0;
        if (present) {
            if (sendReinforcementsButton) sendReinforcementsButton->SetIsEnabled(true);
            const std::uint32_t received = embassy.TotalReinforcementsReceived;
            const std::uint32_t capacity = embassy.TroopCapacity;
            // 250 received of 1000 fills a quarter of the bar; a capacity of 0 shows an empty bar
            // instead of dividing by zero.
            if (progressBar)
                progressBar->SetValue(capacity == 0 ? 0.0f
                                                    : static_cast<float>(received) /
                                                          static_cast<float>(capacity));
            if (progressBarLabel)
                progressBarLabel->SetText(Utils::FormatNumber(received) + " / " +
                                          Utils::FormatNumber(capacity));
            // Kept for the send button, which is enabled in this same branch.
            targetEmbasyCapacity = capacity;
        }
        if (embassyState) embassyState->SetActive(present);
        if (noEmbassyState) noEmbassyState->SetActive(!present);
    }
    co_await engine::NextFrame();
}

void UIReinforceStatusModal::ShowSendReinforcementsWindow() {
    MilitaryManager::ShowReinforceWindow(targetCoordinates, targetEmbasyCapacity);
}

}  // namespace zolt
