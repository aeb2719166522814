// `UIGooglePlayModal`: the game-services link modal (the hub's `uiModals.GooglePlayModal`). It
// turns a game-services sign-in into something the server knows: with the account overlay open
// it logs in with that account; otherwise it links the signed-in account to the current game
// account, and when that account already belongs to another game account it offers to switch
// this device to it (through a warning first when the current account would be lost: no e-mail,
// no link). An unfinished choice (`NewGame`, `SwitchAccount`, `LoseAccount`) survives a hidden
// modal and a re-login, so the hub shows the modal again after the next login
// (`ShouldShowPanel`). A failure unblocks the UI, signs out of game services and shows the
// failure toast. The other account's name and kingdom come from the server and are shown as
// written. `Build` puts the view under the scene's modal holder and fills the slots that offer
// it and that tell it the game-services id on record. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Object.h"

#include <string>

namespace zolt {

namespace engine {
class GameObject;
namespace widgets {
class Label;
}
}  // namespace engine

class GameManager;

enum class GooglePlayConnectionStatus {
    Ready = 0,
    NewGame = 1,
    SwitchAccount = 2,
    LoseAccount = 3,
    Failed = 4,
    Cancel = 5,
    Succes = 6,
};

class UIGooglePlayModal : public engine::Component {
public:
    struct GPIntroView {
        engine::Ref<engine::widgets::Label> termsTogleLabel;
    };

    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::GameObject> introView, newGameView, switchAccountView, loseAccountView;
    GPIntroView gpIntroView;
    engine::Ref<engine::widgets::Label> switchLabelDesc;

    GooglePlayConnectionStatus status = GooglePlayConnectionStatus::Ready;
    // Counts as shown until it has been hidden once.
    bool IsActive = true;
    // The game-services id the server has on record for the current game account; empty: none.
    std::string googlePlayUserID;
    // The id being linked.
    std::string googleplayTempUserId;
    bool isConnectedToGooglePlay = false;
    bool showConnectionFailed = false;
    engine::JsonPtr selectedAccounts;
    std::string googleplayName, googleplayKingdom;

    // After every successful game-services sign-in: the user id, the server auth code, and
    // whether the sign-in was the player's own (a forced one) rather than a silent one.
    void GooglePlayLoginCallback(const std::string& userId, const std::string& tokenId,
                                 bool isLogin);
    void ShowFailedConnectWindow();
    void ShowConnectWindow(bool reloadScene);
    // The modal is hidden and a choice waits.
    bool ShouldShowPanel() const;

    // Button actions.
    void IntroButtonOnClick();
    void SwitchAccounts();
    void Login();
    void OnCloseModal();

    // The link result: the reply's "msg" (or none) and whether the game reloads.
    void OnLinkResult(engine::JsonPtr msg, bool reload);
    // The switch screen's description.
    std::string SwitchDescription() const;

    // The modal view, inactive, under `uiComponents.uiModalHolder`, registered in the hub's
    // `uiModals`; nothing without that holder.
    static UIGooglePlayModal* Build(GameManager& hub);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowScreen(engine::GameObject* screen);
};

}  // namespace zolt
