// `UIConnectivityMenuButton`: the city view's button that invites a young castle's player to link
// the account, offering whichever of the social network and game services is not linked yet (the
// configuration's `Game.ConnectivityBehaviour` picks when neither is). Pressing it opens the more
// menu's connectivity window (`AccountHooks::OpenMoreWindow`) and the offered service's link
// dialog. `HandleConnectivity` chooses the offer; it runs after every login's load, on each
// castle drawing, on every link change and on game-services sign-out. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace zolt {

namespace engine {
class GameObject;
namespace widgets {
class Button;
}
}  // namespace engine

class UIConnectivityMenuButton : public engine::Component {
public:
    // The castle level from which the button stays hidden.
    static constexpr int kLastInvitingCastleLevel = 14;

    engine::Ref<engine::widgets::Button> connectivityButton;
    engine::Ref<engine::GameObject> facebookIcon;
    engine::Ref<engine::GameObject> googlePlayIcon;
    // The connectivity window the button opens.
    engine::Ref<engine::GameObject> connectivityWindow;
    bool showingFacebook = false;
    bool showingGooglePlay = false;

    void HandleConnectivity();

private:
    enum class Offer { Facebook, GooglePlay };
    void ShowOffer(Offer offer);
    void Hide();
};

}  // namespace zolt
