/*
 * Translates afresh on each enable, so a language switched while disabled shows next time; without
 * a label nothing happens.
 */
#include "ui/LanguageOptions.h"

#include "engine/LocalizationManager.h"
#include "ui/ScriptLocalization.h"

namespace zolt {

void LanguageOptions::OnEnable() {
    if (auto* label = currentLanguage.get())
        label->SetText(ScriptLocalization::Translate(
            engine::LocalizationManager::Instance().CurrentLanguage()));
}

}  // namespace zolt
