#include "services/UIOnboarding.h"

#include "core/Game.h"
#include "core/Resource.h"
#include "engine/Preferences.h"

namespace zolt {

namespace {

bool MoreThan(std::int32_t type, std::uint64_t amount) {
    const auto resource = Game::Instance().getResource(type);
    return resource && resource->Amount() > amount;
}

}  // namespace

bool UIOnboarding::IsOnboardCompleted() {
    using engine::Preferences;
    return Preferences::HasKey(kMainCompletedKey) || Preferences::HasKey(kTrainCompletedKey) ||
           Preferences::HasKey(kResearchCompletedKey);
}

bool UIOnboarding::HasResourcesTrain() {
    return MoreThan(2, 100) && MoreThan(3, 76) && MoreThan(4, 100);
}

bool UIOnboarding::HasResourcesResearch() {
    return MoreThan(5, 450);
}

}  // namespace zolt
