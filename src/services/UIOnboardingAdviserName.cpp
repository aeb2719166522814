/*
 * Builds the line afresh on each enable, so a change of side or language shows the next time the
 * object is enabled.
 */
#include "services/UIOnboardingAdviserName.h"

#include "core/Game.h"
#include "core/User.h"
#include "ui/ScriptLocalization.h"

namespace zolt {

std::string UIOnboardingAdviserName::AdviserLine() {
    const auto& user = Game::Instance().User;
    const bool south = user && user->PlayerSide() == PlayerSide::South;
    const std::string name = south ? ScriptLocalization::SouthSideAdviserName()
                                   : ScriptLocalization::NorthSideAdviserName();
    std::string line = ScriptLocalization::OnboardingStep1Text2();
    constexpr std::string_view kName = "{NAME}";
    // The search resumes behind the inserted name, so a name that itself contained the placeholder
    // would not be expanded again and the loop ends.
    for (auto at = line.find(kName); at != std::string::npos;
         at = line.find(kName, at + name.size()))
        line.replace(at, kName.size(), name);
    return line;
}

void UIOnboardingAdviserName::OnEnable() {
    if (label) label->SetText(AdviserLine());
}

}  // namespace zolt
