// `UIOptions`: the options window, a sub-window of the more menu (`MoreWindows.options`, the hub's
// `uiScripts.uiOptions`): three switches (music, sound effects, the city's snow) and the name of
// the current language. Each switch is stored by its owner the moment it changes (the sound
// player's "isGameMusicOn" and "isGameSFXOn", the hub's "isSnowFXOn"), so the window holds no
// state and can close at any time; turning a switch on that is already on does nothing (the
// music does not restart). When shown, all three toggles take their stored values.
//
// When it wakes it builds, once, `languageNameList`: each language of the localization data
// paired by position with its name written in that language (`languageNames`), which the
// language selector lists. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/UIHooks.h"
#include "ui/UILanguageSelector.h"

#include <span>

namespace zolt {

class LanguageOptions;
class UIToggleButtons;

struct SoundOptions {
    engine::Ref<UIToggleButtons> musicToggle;
    engine::Ref<UIToggleButtons> soundFxToggle;
};

struct MiscOptions {
    engine::Ref<UIToggleButtons> snowFXToggle;
};

class UIOptions : public engine::Component {
public:
    static constexpr std::span<const char* const> languageNames{UILanguageSelector::kDisplayNames};

    SoundOptions soundOptions;
    MiscOptions miscOptions;
    engine::Ref<LanguageOptions> languageOptions;
    LanguageNames languageNameList;

    // `languageNameList`, built the first time it is needed (the window's waking, or a language
    // list shown before the window ever was).
    const LanguageNames& LanguageNameList();

    void ToogleMusic();
    void ToggleSoundFx();
    void ToggleSnowFX();

protected:
    void Awake() override { LanguageNameList(); }
    void Start() override;
    void OnEnable() override;

private:
    bool languagesBuilt_ = false;
};

}  // namespace zolt
