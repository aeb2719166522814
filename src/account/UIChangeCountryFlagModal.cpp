/*
 * Lets the user pick a country flag. `Open` stores the mode and shows the panel; it builds no
 * rows. They come from `Start`, which calls `PopulateCountryList`, and that ends by starting
 * `IShowGrid` to lay the rows out and fade them in. The rows don't depend on the mode, so one list
 * serves both uses.
 */
#include "account/UIChangeCountryFlagModal.h"

#include "account/UICountryFlagSelection.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/sdk/CountryDetection.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "ui/ArabicHelper.h"
#include "ui/UIComponentsSpecific.h"
#include "ui/UIModal.h"

namespace zolt {

namespace {

constexpr float kFadeIn = 0.3f;

}  // namespace

void UIChangeCountryFlagModal::Open(bool forAlliance) {
    isAllianceCountryFlagSelector = forAlliance;
    GameManager* hub = GameManager::Instance();
    engine::widgets::Panel* view = hub && hub->uiComponentsSpecific
                                       ? hub->uiComponentsSpecific->changeCountryFlag.get()
                                       : nullptr;
    if (!view) {
        engine::Log::Warning("Country flags: no country flag choice to show");
        return;
    }
    UIModal::HideExistingAndShow(&view->gameObject(), 0);
}

void UIChangeCountryFlagModal::Start() {
    PopulateCountryList();
}

void UIChangeCountryFlagModal::PopulateCountryList() {
    if (!grid || !countrySelection) return;
    for (const engine::sdk::CountryInfo& country : engine::sdk::CountryDetection::Countries()) {
        // Without an atlas every country is skipped and the grid stays empty.
        if (!flagAtlas || !flagAtlas->HasSprite(country.countryCode)) continue;
        engine::GameObject* row = countrySelection(grid->gameObject());
        if (!row) continue;
        // The helper is added first, so it is already on the row when `Set` fills it.
        if (engine::LocalizationManager::Instance().IsRight2Left())
            row->AddComponent<ArabicHelper>();
        row->SetName(country.countryCode == engine::sdk::CountryDetection::kNoCountry
                         ? std::string("ZZZZ")
                         : country.countryName);
        if (auto* selection = row->GetComponent<UICountryFlagSelection>()) selection->Set(country);
    }
    StartRoutine(IShowGrid());
}

engine::Routine UIChangeCountryFlagModal::IShowGrid() {
    // Layout waits for the end of the frame in which the rows were made. The grid is tested again
    // because it may have gone during the wait.
    co_await engine::EndOfFrame();
    if (!grid) co_return;
    grid->Reposition();
    if (auto* widget = grid->GetComponent<engine::widgets::Widget>()) {
        widget->SetAlpha(0);
        engine::Tweens::AlphaTo(*widget, 1.0f, kFadeIn);
    }
}

}  // namespace zolt
