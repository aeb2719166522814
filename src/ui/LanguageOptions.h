// `LanguageOptions`: the language row of the options window. Whenever it is enabled its
// `currentLanguage` label shows the translation of the current language's name (the name used as
// a term, read as the catalogue's accessors read terms). Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"

namespace zolt {

class LanguageOptions : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> currentLanguage;

protected:
    void OnEnable() override;
};

}  // namespace zolt
