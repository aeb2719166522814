/*
 * Enabling the window copies the stored music, effects and snow settings into the toggles. In the
 * other direction, Start binds a handler to each toggle, and the handler reads the new value and
 * passes it through Apply to the sound manager or the hub. The settings themselves live there and
 * not in this class. The list of language names is built separately, on first request.
 */
#include "services/UIOptions.h"

#include "core/GameManager.h"
#include "engine/LocalizationManager.h"
#include "engine/widgets/Toggle.h"
#include "services/SoundManager.h"
#include "ui/UIToggleButtons.h"

namespace zolt {

namespace {

engine::widgets::Toggle* ToggleOf(const engine::Ref<UIToggleButtons>& buttons) {
    return buttons ? buttons->toggle.get() : nullptr;
}

// The value of the toggle that just changed (the one named by the toggle event), else of `own`.
bool ChangedValue(const engine::Ref<UIToggleButtons>& own) {
    // The toggle named by the running event wins over the handler's own; the latter is read only
    // when no event is under way, and a missing one counts as off.
    if (const engine::widgets::Toggle* changed = engine::widgets::Toggle::current())
        return changed->value();
    const engine::widgets::Toggle* toggle = ToggleOf(own);
    return toggle && toggle->value();
}

// Off always switches off; on switches on only what is off now.
template <typename IsOn, typename SetOn>
void Apply(bool value, IsOn isOn, SetOn setOn) {
    // With value true and the setting already on, nothing is called; with it off, setOn(true) runs
    // once. With value false, setOn(false) runs even when the setting is already off.
    if (!value)
        setOn(false);
    else if (!isOn())
        setOn(true);
}

void ShowValue(const engine::Ref<UIToggleButtons>& buttons, bool value) {
    if (engine::widgets::Toggle* toggle = ToggleOf(buttons)) toggle->Set(value, false);
    if (buttons) buttons->CheckState();
}

}  // namespace

const LanguageNames& UIOptions::LanguageNameList() {
    // The flag and not the content decides, so a list that came out empty is not built again.
    // Names built for the first caller are reused by later ones.
    if (!languagesBuilt_) {
        languagesBuilt_ = true;
        languageNameList =
            UILanguageSelector::BuildLanguageNameList(engine::LocalizationManager::Instance());
    }
    return languageNameList;
}

void UIOptions::Start() {
    const engine::Ref<UIOptions> self(this);
    const auto bind = [&self](const engine::Ref<UIToggleButtons>& buttons, void (UIOptions::*f)()) {
        // A missing toggle is left unbound, and the other settings still get their handlers.
        if (engine::widgets::Toggle* toggle = ToggleOf(buttons))
            toggle->onChange.Set([self, f] {
                // The handler may be called after this window is destroyed, so the captured
                // reference is tested before the member call.
                if (self) (self.get()->*f)();
            });
    };
    bind(soundOptions.musicToggle, &UIOptions::ToogleMusic);
    bind(soundOptions.soundFxToggle, &UIOptions::ToggleSoundFx);
    bind(miscOptions.snowFXToggle, &UIOptions::ToggleSnowFX);
}

void UIOptions::OnEnable() {
    SoundManager* sound = SoundManager::Instance();
    // Without a sound manager the music and effects toggles keep their present look, while the
    // snow toggle is still refreshed below.
    if (sound) {
        ShowValue(soundOptions.musicToggle, sound->IsGameMusicOn());
        ShowValue(soundOptions.soundFxToggle, sound->IsGameSFXOn());
    }
    ShowValue(miscOptions.snowFXToggle, GameManager::IsSnowFXOn());
}

void UIOptions::ToogleMusic() {
    SoundManager* sound = SoundManager::Instance();
    // Without a sound manager there is nowhere to store the choice, so the change is dropped.
    if (!sound) return;
    Apply(ChangedValue(soundOptions.musicToggle), [sound] { return sound->IsGameMusicOn(); },
          [sound](bool on) { sound->SetIsGameMusicOn(on); });
}

void UIOptions::ToggleSoundFx() {
    SoundManager* sound = SoundManager::Instance();
    if (!sound) return;
    Apply(ChangedValue(soundOptions.soundFxToggle), [sound] { return sound->IsGameSFXOn(); },
          [sound](bool on) { sound->SetIsGameSFXOn(on); });
}

void UIOptions::ToggleSnowFX() {
    Apply(ChangedValue(miscOptions.snowFXToggle), [] { return GameManager::IsSnowFXOn(); },
          [](bool on) { GameManager::SetIsSnowFXOn(on); });
}

}  // namespace zolt
