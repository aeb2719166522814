/*
 * Rewrites the version line whenever the window is enabled, as caption, name and code (name 1.2
 * and code 34 end in ": 1.2+34"), and passes the link addresses to the more menu's opener.
 */
#include "services/UIAbout.h"

#include "engine/widgets/Label.h"
#include "services/UIMoreMenu.h"
#include "session/QenEnvironment.h"
#include "ui/ScriptLocalization.h"

namespace zolt {

void UIAbout::OnEnable() {
    if (versionInfo)
        versionInfo->SetText(ScriptLocalization::GameVersion() + ": " +
                             QenEnvironment::QenVersionName() + "+" +
                             QenEnvironment::QenVersionCode());
}

void UIAbout::OpenPrivacyPolicy() const { UIMoreMenu::OpenUrl(privacyPolicyUrl); }
void UIAbout::OpenTermsOfUse() const { UIMoreMenu::OpenUrl(termsOfUseUrl); }

}  // namespace zolt
