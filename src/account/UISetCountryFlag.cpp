/*
 * Draws a country code as a sprite, first from the stored data and then from the hub's event for
 * as long as the view is enabled.
 */
#include "account/UISetCountryFlag.h"

#include "alliance/Alliance.h"
#include "alliance/UIAllianceProfile.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "engine/widgets/Sprite.h"

namespace zolt {

void UISetCountryFlag::Awake() {
    if (!flag) flag = GetComponent<engine::widgets::Sprite>();
}

void UISetCountryFlag::OnEnable() {
    if (isAlliance) {
        // Changes made while the view was hidden weren't heard, so the stored code is drawn before
        // subscribing.
        if (const auto& alliance = UIAllianceProfile::selectedAlliance)
            OnCountryCodeChange(alliance->CountryCode);
        GameManager::UpdateAllianceCountry.Add(this, &UISetCountryFlag::OnCountryCodeChange);
    } else {
        if (const auto& user = Game::Instance().User) OnCountryCodeChange(user->CountryCode());
        GameManager::UpdateUserCountry.Add(this, &UISetCountryFlag::OnCountryCodeChange);
    }
}

void UISetCountryFlag::OnDisable() {
    // Both events are released whatever `isAlliance` says, so changing it while the view is shown
    // leaves no handler behind.
    GameManager::UpdateAllianceCountry.Remove(this, &UISetCountryFlag::OnCountryCodeChange);
    GameManager::UpdateUserCountry.Remove(this, &UISetCountryFlag::OnCountryCodeChange);
}

void UISetCountryFlag::OnCountryCodeChange(const std::string& code) {
    // The code itself is the sprite name, so the atlas needs a sprite named after each country
    // code.
    if (flag) flag->SetSpriteName(code);
}

}  // namespace zolt
