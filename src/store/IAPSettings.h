// `IAPSettings`: the store settings of the build. `DeployStore` names the store edition the
// application was built for; the start scene reads it for its splash (the Korean editions get the
// Korean one), the quests for the game-services offer (`StoresExtensions`), a store pack for the
// key of its product id. Set once at start-up, before the start scene is built; main thread.
#pragma once

namespace zolt {

enum class DeployStores { GoogleIOS = 0, OneStore = 1, NAVER = 2, GoogleKoreea = 3 };

struct IAPSettings {
    static inline DeployStores DeployStore = DeployStores::GoogleIOS;

    static bool IsKoreanEdition();
};

struct StoresExtensions {
    // The editions that come with game services.
    static constexpr bool IsGooglePlay(DeployStores store) {
        return store == DeployStores::GoogleIOS || store == DeployStores::GoogleKoreea;
    }
    // The Korean editions.
    static constexpr bool IsKoreea(DeployStores store) {
        return store == DeployStores::NAVER || store == DeployStores::GoogleKoreea;
    }
};

inline bool IAPSettings::IsKoreanEdition() {
    return StoresExtensions::IsKoreea(DeployStore);
}

}  // namespace zolt
