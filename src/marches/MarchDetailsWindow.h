// `MarchDetailsWindow`: the modal `uiModals.marchDetails` that a tap on a march of the map opens:
// whose march it is, where it goes and how long it still travels, and for the player's own
// marches the recall (not for the returning kinds and the rally's) and the speed-up items (not for
// a rally). It reads the hub's selection of the current map mode and owns nothing; each frame it
// rewrites the time and, on the 2D map, keeps the view on the march. It hides itself as soon as
// no march is selected (a march removed on arrival counts as none). Owner names are escaped for
// the labels' markup. Fields are set where the scene is built; main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"

namespace zolt {

class MarchDetailsWindow : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> userNameLabel;
    engine::Ref<engine::widgets::Label> destinationCoordinatesLabel;
    engine::Ref<engine::widgets::Label> timeLeftLabel;
    engine::Ref<engine::GameObject> myUserButtonsContainer;
    engine::Ref<engine::GameObject> marchRecallButton;
    engine::Ref<engine::GameObject> speedUpButton;

    void StartMarchRecall();
    void ShowMarchSpeedUps();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Fill();
    void ShowTime(float timeLeft);
    void Close();

    bool closing_ = false;
};

}  // namespace zolt
