// `UILanguageButton`: one row of the language list; a tap switches the game to `realLanguage`:
//   1. note whether the current language and the chosen one are written right to left;
//   2. a language the package does not offer changes nothing;
//   3. the package switches (the choice is remembered) and re-localizes every managed text;
//   4. the localized names kept in tables are refreshed: the bonus names (through UIHooks), the
//      building names and descriptions, the resource names, the research names and details (the
//      hero skills and the kingdom tile names are not);
//   5. a switch into or out of right-to-left loads the scene "Start Scene" (the interface is
//      mirrored in that mode, so the whole start-up runs again); any other switch re-initialises
//      the game through the hub (UIHooks::InitGame);
//   6. the window stack goes back to its root (`UIWindow::ShowClean` with no panel).
// Main thread only.
#pragma once

#include "data/AutoClicker.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Events.h"
#include "engine/widgets/Label.h"

#include <string>

namespace zolt {

class UILanguageButton : public engine::Component,
                         public engine::widgets::EventReceiver,
                         public OnClickHandler {
public:
    static constexpr const char* kStartScene = "Start Scene";

    engine::Ref<engine::widgets::Label> languageName;
    std::string realLanguage;  // as the package knows it ("English")

    void OnClick();
    void OnClick(const engine::widgets::PointerEvent&) override { OnClick(); }

    // The switch itself, in the game's package. False when the package does not offer the
    // language.
    static bool SwitchLanguage(const std::string& language);
};

}  // namespace zolt
