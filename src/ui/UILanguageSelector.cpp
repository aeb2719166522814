/*
 * Builds the rows of the language list each time the selector is enabled and destroys them when it
 * is disabled. Names come from UIHooks, whose default is the list built here by pairing package
 * languages with display names.
 */
#include "ui/UILanguageSelector.h"

#include "data/UtilsHooks.h"
#include "engine/GameObject.h"
#include "engine/widgets/AnchoredRect.h"
#include "ui/UILanguageButton.h"

#include <iterator>

namespace zolt {

using engine::GameObject;

LanguageNames UILanguageSelector::BuildLanguageNameList(engine::LocalizationManager& manager) {
    LanguageNames list;
    std::size_t next = 0;
    for (const std::string& name : manager.GetAllLanguages()) {
        if (name.empty()) continue;
        // Pairing is by position: an empty name uses up no display name, and languages beyond the
        // end of the table are left out.
        if (next == std::size(kDisplayNames)) break;
        list.emplace_back(name, kDisplayNames[next++]);
    }
    return list;
}

std::string UILanguageSelector::ButtonText(const std::string& language,
                                           const std::string& displayName) {
    std::string text;
    // A translation that exists but is empty also falls back to the display name.
    if (!engine::LocalizationManager::Instance().TryGetTranslation(language, text) || text.empty())
        return displayName;
    return text;
}

void UILanguageSelector::OnEnable() {
    engine::widgets::Grid* grid = languageGrid.get();
    if (!grid || !languageButtonTemplate) return;
    for (const auto& [language, displayName] : UIHooks::LanguageNameList()) {
        GameObject* copy = languageButtonTemplate(grid->gameObject());
        if (!copy) continue;
        copy->SetName(language);
        // Inactive objects are searched too, so a copy made from an inactive template still gets
        // its text and language.
        if (auto* button =
                copy->GetComponentInChildren<UILanguageButton>(engine::Inactive::Include)) {
            if (auto* label = button->languageName.get())
                label->SetText(ButtonText(language, displayName));
            button->realLanguage = language;
        }
        if (auto* rect = engine::widgets::AnchoredRect::On(*copy)) {
            // Both sides are tied to the selector's own object, left at 0 and right at 1, so the
            // row spans its width.
            rect->leftAnchor.Set(&gameObject(), 0, 0);
            rect->rightAnchor.Set(&gameObject(), 1, 0);
            rect->UpdateAnchors();
        }
    }
    grid->Reposition();
}

void UILanguageSelector::OnDisable() {
    // At shutdown the rows are left to the general teardown.
    if (UtilsHooks::IsShuttingDown()) return;
    engine::widgets::Grid* grid = languageGrid.get();
    if (!grid) return;
    GameObject& under = grid->gameObject();
    // Walking by index relies on Destroy leaving the child in the list for now; immediate removal
    // would skip every second row.
    for (std::size_t i = 0; i < under.childCount(); ++i) engine::Object::Destroy(under.GetChild(i));
}

}  // namespace zolt
