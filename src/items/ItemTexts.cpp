/*
 * Turns a term and its placeholder values into display text in the current language.
 */
#include "items/ItemTexts.h"

#include "engine/LocalizationManager.h"
#include "ui/ScriptLocalization.h"

namespace zolt {

std::string ItemTexts::Format(std::string_view term, std::initializer_list<Placeholder> values,
                              int lineLength) {
    auto& localization = engine::LocalizationManager::Instance();
    std::string text = localization.GetTranslation(term, /*fixForRTL=*/false);
    // Values go in one after another, so a placeholder inside an earlier value is replaced by a
    // later entry.
    for (const auto& [placeholder, value] : values)
        text = ScriptLocalization::Replace(std::move(text), placeholder, value);
    if (localization.IsRight2Left())
        text = engine::LocalizationManager::ApplyRTLfix(text, lineLength);
    return text;
}

}  // namespace zolt
