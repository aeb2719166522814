// `UIGooglePlayModal`: the game-services link modal (the hub's `uiModals.GooglePlayModal`), which
// offers a player who is not signed in to game services to link the account. So far the view
// itself, shown through the modal stack, and the user id it names; its sign-in buttons and
// callbacks come with the account windows. `Build` puts the view under the scene's modal holder
// and fills the quests' slot that offers it and the login data's slot of the id on record. Main
// thread only.
#pragma once

#include "engine/Component.h"

#include <string>

namespace zolt {

class GameManager;

class UIGooglePlayModal : public engine::Component {
public:
    // The game-services id the server has on record for the current game account (the login
    // data's "gpUserId", set by the hub on every login); empty for none.
    std::string googlePlayUserID;

    // The modal view, inactive, under `uiComponents.uiModalHolder`, registered in the hub's
    // `uiModals`; nothing without that holder.
    static UIGooglePlayModal* Build(GameManager& hub);
};

}  // namespace zolt
