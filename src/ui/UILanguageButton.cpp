/*
 * Carries out a tap on a language row through a static switch that needs no row. The steps depend
 * on their order: writing directions are read first, then the package switches, and the cached
 * names, the game and the window stack follow.
 */
#include "ui/UILanguageButton.h"

#include "core/Bonuses.h"
#include "data/BuildingsTypes.h"
#include "data/ResearchTypes.h"
#include "data/ResourcesTypes.h"
#include "engine/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "ui/UIHooks.h"
#include "ui/UIWindow.h"

namespace zolt {

void UILanguageButton::OnClick() {
    SwitchLanguage(realLanguage);
}

bool UILanguageButton::SwitchLanguage(const std::string& language) {
    engine::LocalizationManager& manager = engine::LocalizationManager::Instance();
    // Read before the switch, because afterwards the manager would report the new language's
    // direction.
    const bool wasRightToLeft = manager.IsRight2Left();
    const std::string code = manager.GetLanguageCode(language);
    const bool isRightToLeft = manager.IsRight2Left(code);
    if (!manager.HasLanguage(language, true, true, true)) {
        engine::Log::Warning("Language switch: '{}' is not offered", language);
        return false;
    }
    manager.SetLanguageAndCode(language, code, true, false);
    manager.LocalizeAll(true);

    // These tables hold text already localized, so they are refreshed only once the new language
    // is active.
    Bonuses::RefreshBonusesNames();
    BuildingsTypes::RefreshBuildingNames();
    BuildingsTypes::RefreshBuildingDescriptions();
    ResourcesTypes::RefreshNames();
    ResearchTypes::RefreshNames();
    ResearchTypes::RefreshDescription();

    if (wasRightToLeft || isRightToLeft)
        engine::SceneManager::LoadScene(kStartScene);
    else
        UIHooks::InitGame();
    UIWindow::ShowClean(nullptr, true);
    return true;
}

}  // namespace zolt
