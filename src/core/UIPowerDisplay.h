// `UIPowerDisplay`: the power figure of the top bar. While shown it follows every change of the
// player's power: `Response::UpdatePower` (a reply that added power, the power and user pushes)
// and `GameManager::InitUser` (the login reply's new record). On being shown it reads the power
// at once when the player's record exists, and keeps the scene's text otherwise; while hidden it
// misses changes and holds no state. The figure has the current culture's group separators and
// no decimals. The label is set by the scene and may be absent or destroyed. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

#include <cstdint>

namespace zolt {

namespace engine::widgets {
class Label;
}

class User;

class UIPowerDisplay : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> powerAmountLabel;

    // `Game.User`'s power (nothing without a record).
    void OnPowerAmountUpdate();
    void OnInitUser(const User& user);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(std::uint32_t power);
};

}  // namespace zolt
