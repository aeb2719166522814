// `UIMyAccount`: the my-account sub-window of the more menu: which account the player uses (the
// name, the e-mail, the linked social and game-services accounts, a picture) and three actions:
// secure the account with an e-mail and password, sign in to another account, log out. A device
// account with no e-mail and no link shows only the logged-out panel. Everything is worked out
// again at each showing; the social name query keeps its retries (two for the window's
// lifetime).
//
// The picture: the social network's when the account is linked there, else the avatar service's
// for the hash of the account e-mail. The service's address is a setting; while it is empty (the
// shipped settings), or while a social picture is on its way, no avatar-service request is made
// and the default picture stays. A failed download leaves the picture as it was. Names and the
// address shown are the players' text: escaped. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <string>

namespace zolt {

namespace engine {
class GameObject;
namespace widgets {
class Button;
class Label;
class Texture;
}  // namespace widgets
}  // namespace engine

class UIMyAccount : public engine::Component {
public:
    engine::Ref<engine::GameObject> loggedIn;
    engine::Ref<engine::GameObject> loggedOut;
    engine::Ref<engine::widgets::Texture> userAvatar;
    engine::Ref<engine::widgets::Label> playerName;
    engine::Ref<engine::widgets::Label> userEmail;
    engine::Ref<engine::widgets::Label> facebookAccount;
    engine::Ref<engine::widgets::Label> googleplayAccount;
    engine::Ref<engine::widgets::Button> secureAccountButton;

    // The avatar service's address (before "avatar/"); empty: no request.
    std::string avatarServiceUrl;

    std::string queryUser;
    int currentRetries = 0;

    // The avatar service's picture address for an e-mail; empty without a service address.
    static std::string AvatarServiceAddress(const std::string& serviceUrl,
                                            const std::string& email);

    void SecureAccount();
    void SignInAccount();
    void Logout();

protected:
    void OnEnable() override;

private:
    void FillAccountDetails();
    void FillGooglePlayAccount();
    void SendUserQuery();
    void LoadAvatarServicePicture();
    engine::Routine ISecureAccount();

    bool socialPictureExpected_ = false;
    bool avatarRequested_ = false;
};

}  // namespace zolt
