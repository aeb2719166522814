/*
 * Fills one country row and, on a click, hands its code to the hub before closing the modals.
 */
#include "account/UICountryFlagSelection.h"

#include "account/UIChangeCountryFlagModal.h"
#include "core/GameManager.h"
#include "engine/Log.h"
#include "engine/sdk/CountryDetection.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/UIModal.h"

namespace zolt {

void UICountryFlagSelection::Set(const engine::sdk::CountryInfo& country) {
    // The country code doubles as the sprite's name, so the flag sprites must be named by code.
    if (flag) flag->SetSpriteName(country.countryCode);
    if (countryName) countryName->SetText(country.countryName);
    countryCode = country.countryCode;
}

void UICountryFlagSelection::OnClick() {
    // The code is empty until Set has run; such a click leaves the modals open.
    if (countryCode.empty()) {
        engine::Log::Error("Country code not set.");
        return;
    }
    if (GameManager* hub = GameManager::Instance())
        hub->SetCountryCode(countryCode, UIChangeCountryFlagModal::isAllianceCountryFlagSelector);
    UIModal::HideAll();
}

}  // namespace zolt
