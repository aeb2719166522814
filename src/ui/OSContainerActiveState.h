// `OSContainerActiveState`: shows its container only on the platforms and store editions it is
// meant for. At every enabling the container (its own object when unset) is made active exactly
// when `isAndroidActive` holds and the flag of the build's edition (IAPSettings::DeployStore)
// holds: `GooglePlay` for GoogleIOS, `NAVER` for NAVER, `GooglePlayKorea` for GoogleKoreea; the
// OneStore edition needs `isAndroidActive` alone. This client builds as the Android edition, so
// `isIOSActive` and `isWebGLActive` are kept for the scene and not consulted. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace zolt {

class OSContainerActiveState : public engine::Component {
public:
    bool isAndroidActive = true;
    bool isIOSActive = true;
    bool isWebGLActive = true;
    bool NAVER = true;
    bool GooglePlay = true;
    bool GooglePlayKorea = true;
    engine::Ref<engine::GameObject> container;

    // Whether the container shows in the build's edition.
    bool ShouldBeActive() const;

protected:
    void OnEnable() override;
};

}  // namespace zolt
