/*
 * Switches one object on or off by the build's store edition: each enabling makes the decision
 * afresh and writes it to the object's active flag.
 */
#include "ui/OSContainerActiveState.h"

#include "store/IAPSettings.h"

namespace zolt {

bool OSContainerActiveState::ShouldBeActive() const {
    // Stays true for a store without a flag of its own, which leaves the decision to
    // `isAndroidActive`.
    bool edition = true;
    switch (IAPSettings::DeployStore) {
        case DeployStores::GoogleIOS:
            edition = GooglePlay;
            break;
        case DeployStores::NAVER:
            edition = NAVER;
            break;
        case DeployStores::GoogleKoreea:
            edition = GooglePlayKorea;
            break;
        case DeployStores::OneStore:
            break;
    }
    return isAndroidActive && edition;
}

void OSContainerActiveState::OnEnable() {
    engine::GameObject* target = container ? container.get() : &gameObject();
    target->SetActive(ShouldBeActive());
}

}  // namespace zolt
