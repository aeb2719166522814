// `UILanguageSelector`: the language list of the options window. While it is enabled it holds
// one button per entry of the options window's list (UIHooks::LanguageNameList), in its order,
// copied from `languageButtonTemplate` under `languageGrid`: the button's object is named after
// the language, its label shows the translation of the language's name (the name used as a term),
// or the entry's display name when there is none, and it stretches to the selector's width. When
// the selector is disabled its buttons are destroyed, unless the game is shutting down. Main
// thread only.
#pragma once

#include "engine/Component.h"
#include "engine/LocalizationManager.h"
#include "engine/Object.h"
#include "engine/widgets/Grid.h"
#include "ui/SceneTemplate.h"
#include "ui/UIHooks.h"

#include <string>

namespace zolt {

class UILanguageSelector : public engine::Component {
public:
    // The display names shown when a language's name has no translation, paired by position
    // with the package's languages.
    static constexpr const char* kDisplayNames[] = {"English",  "Español", "Português",
                                                    "Ру́сский́",  "Türkçe",  "Italiano",
                                                    "Français", "Deutsch", "اللغة العربية الفصحى"};

    engine::Ref<engine::widgets::Grid> languageGrid;
    SceneTemplate languageButtonTemplate;  // a copy carries a UILanguageButton

    // The options window's list as it builds it: each non-empty language name of the package, in
    // the package's order, with the display name at the same position (as many pairs as both
    // lists have).
    static LanguageNames BuildLanguageNameList(engine::LocalizationManager& manager);
    // The text a language button shows for `language`.
    static std::string ButtonText(const std::string& language, const std::string& displayName);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zolt
