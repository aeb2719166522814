// `UIRankDisplay`: one rank button of the change-rank modal: selected shows its check mark and
// hides its dark overlay, normal the reverse. Fields are set where the scene is built; main
// thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"

namespace zolt {

class UIRankDisplay : public engine::Component {
public:
    engine::Ref<engine::GameObject> checkMark;
    engine::Ref<engine::GameObject> darkOverlay;
    engine::Ref<engine::widgets::Button> button;

    void SetSelected() { Show(true); }
    void SetNormal() { Show(false); }

private:
    void Show(bool selected) {
        if (checkMark) checkMark->SetActive(selected);
        if (darkOverlay) darkOverlay->SetActive(!selected);
    }
};

}  // namespace zolt
