/*
 * Fills the labels and buttons of the march modal on enable, then refreshes the time each frame
 * and closes the modal once the selection is gone. No march is kept here: Fill, Update and the two
 * button actions each ask GameManager again, so they act on whatever is selected at that moment.
 * Names, destination and button states are set in Fill only. OnEnable and Close share closing_,
 * which limits hiding to one request per opening.
 */
#include "marches/MarchDetailsWindow.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "data/ActionExtensions.h"
#include "data/Utils.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/widgets/Markup.h"
#include "map/KingdomGridHandler.h"
#include "map/KingdomsHandler.h"
#include "marches/AR/MarchObject.h"
#include "marches/MarchCacheResource.h"
#include "marches/MarchRecallOffer.h"
#include "marches/MarchTimer.h"
#include "ui/QueueHooks.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModal.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <memory>

namespace zolt {

using L = ScriptLocalization;
using Type = March::Type;

void MarchDetailsWindow::OnEnable() {
    // Without this reset a reopened window would return early from Close and stay open.
    closing_ = false;
    Fill();
}

void MarchDetailsWindow::Fill() {
    const GameManager* hub = GameManager::Instance();
    const std::shared_ptr<const MarchCacheResource> march =
        hub ? hub->GetLastSelectedMarchCacheResource() : nullptr;
    // A null hub also gives a null march, so this return covers the use of hub at the end.
    if (!march) return;
    const Type type = march->MarchType();
    if (myUserButtonsContainer)
        myUserButtonsContainer->SetActive(march->Owner() == March::MarchOwner::User);
    // Attack shows both buttons, ReturningAttack only the speed-up, Rally neither.
    if (marchRecallButton) marchRecallButton->SetActive(!March::CannotBeRecalled(type));
    if (speedUpButton) speedUpButton->SetActive(type != Type::Rally);
    if (userNameLabel)
        userNameLabel->SetText(L::March() + ": " +
                               engine::widgets::EscapeSymbols(march->UserName().value_or("")));
    if (destinationCoordinatesLabel)
        destinationCoordinatesLabel->SetText(
            L::Destination() + " " +
            KingdomsHandler::GetDisplayCoordinatesWithKingdomString(march->CoordFinish()));
    ShowTime(hub->GetLastSelectedMarchTimeLeft());
}

void MarchDetailsWindow::ShowTime(float timeLeft) {
    // One second is added before formatting: 4.2 seconds left are formatted as 5.2, and 0 as 1.
    if (timeLeftLabel)
        timeLeftLabel->SetText(L::TimeLeft() + ": " + Utils::FormatTime(timeLeft + 1));
}

void MarchDetailsWindow::Close() {
    // Once: the modal stack hides it at the end of the frame.
    if (closing_) return;
    closing_ = true;
    UIModal::Hide(&gameObject(), 0);
}

void MarchDetailsWindow::Update() {
    const GameManager* hub = GameManager::Instance();
    if (!hub) return;
    switch (GameManager::ViewMapMode) {
        case ViewMapMode::Normal3D:
        case ViewMapMode::AugmentedReality: {
            // An arrived march counts as not selected, as in 2D: until the pool takes it back
            // it stands at its target with its whole travel time ahead again.
            const auto* march = dynamic_cast<const AR::MarchObject*>(hub->arLastSelectedMarch.get());
            // A null selection and a component of another class both give a null cast, so either
            // closes the window.
            if (!march || !march->IsActive()) return Close();
            ShowTime(hub->GetLastSelectedMarchTimeLeft());
            return;
        }
        case ViewMapMode::Normal2D: {
            const March* march = hub->lastSelectedMarch.get();
            if (!march || !march->cacheResource) return Close();
            // With a whole time of 60 seconds and 45 passed, 15 are shown as left, before ShowTime
            // adds its second.
            ShowTime(march->cacheResource->RealTime() - march->TimePassed());
            // The map follows the march.
            KingdomGridHandler* grid = KingdomGridHandler::Instance();
            if (grid && grid->scrollView && march->animator) {
                const engine::Vector3 at =
                    march->animator->gameObject().transform().localPosition();
                // The view moves opposite to the march: a figure at (120, -40, -10) puts the
                // scroll view at (-120, 40, 10).
                grid->scrollView->transform().SetLocalPosition({-at.x, -at.y, -at.z});
            }
            return;
        }
    }
}

void MarchDetailsWindow::StartMarchRecall() {
    const GameManager* hub = GameManager::Instance();
    const std::shared_ptr<const MarchCacheResource> march =
        hub ? hub->GetLastSelectedMarchCacheResource() : nullptr;
    if (march) MarchRecallOffer::Offer(march->MarchID(), MarchRecallOffer::GoldCheck::Dialog);
}

void MarchDetailsWindow::ShowMarchSpeedUps() {
    const GameManager* hub = GameManager::Instance();
    const std::shared_ptr<const MarchCacheResource> march =
        hub ? hub->GetLastSelectedMarchCacheResource() : nullptr;
    if (!march || !hub->uiWindows) return;
    for (const auto& timer : Game::Instance().MarchTimers) {
        // Timers are matched by march id, and null entries are skipped; with no match nothing
        // opens.
        if (!timer || timer->MarchID() != march->MarchID()) continue;
        // The timer is handed over before the window is shown, and the return stops at the first
        // match.
        ActionExtensions::Fire(QueueHooks::SetSpeedUpTimer, std::shared_ptr<QueueTimer>(timer));
        UIWindow::Show(hub->uiWindows->speedUpItems.get(), true);
        return;
    }
}

}  // namespace zolt
