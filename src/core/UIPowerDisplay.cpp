/*
 * Formats the player's power into a label, reading it from the model when shown and on power
 * updates, and from the event's own record on a user initialisation. The handlers are registered
 * only between enabling and disabling, and each one added must be removed there.
 */
#include "core/UIPowerDisplay.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "data/Utils.h"
#include "engine/widgets/Label.h"
#include "session/Response.h"

namespace zolt {

void UIPowerDisplay::OnEnable() {
    if (const auto& user = Game::Instance().User) Show(user->Power());
    Response::UpdatePower.Add(this, &UIPowerDisplay::OnPowerAmountUpdate);
    GameManager::InitUser.Add(this, &UIPowerDisplay::OnInitUser);
}

void UIPowerDisplay::OnDisable() {
    Response::UpdatePower.Remove(this, &UIPowerDisplay::OnPowerAmountUpdate);
    GameManager::InitUser.Remove(this, &UIPowerDisplay::OnInitUser);
}

void UIPowerDisplay::OnPowerAmountUpdate() {
    if (const auto& user = Game::Instance().User) Show(user->Power());
}

void UIPowerDisplay::OnInitUser(const User& user) {
    // Uses the record passed in, so the figure doesn't depend on when `Game.User` is replaced.
    Show(user.Power());
}

void UIPowerDisplay::Show(std::uint32_t power) {
    if (auto* label = powerAmountLabel.get()) label->SetText(Utils::FormatNumber(power));
}

}  // namespace zolt
