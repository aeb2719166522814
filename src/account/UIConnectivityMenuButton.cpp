/*
 * Chooses which account link one shared button offers, and rewires the button when the choice
 * changes. HandleConnectivity weighs the castle level and the two link states, then calls Hide or
 * ShowOffer. The two showing flags remember the current offer, so asking for the same one again
 * returns early.
 */
#include "account/UIConnectivityMenuButton.h"

#include "account/AccountHooks.h"
#include "account/AccountManager.h"
#include "city/Building.h"
#include "core/Game.h"
#include "data/ActionExtensions.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"

namespace zolt {

namespace {
constexpr int kCastleTile = 0;
}

void UIConnectivityMenuButton::HandleConnectivity() {
    const Game& game = Game::Instance();
    const auto castle = game.GetBuilding(kCastleTile);
    // Level 14 still gets an offer and 15 is the first to hide it. With no castle found, the
    // choice goes on as for a low level.
    if (castle && castle->Level() > kLastInvitingCastleLevel) {
        Hide();
        return;
    }
    const bool facebook = AccountManager::IsFbAuthentificated();
    const bool googlePlay = AccountManager::IsGPAuthentificated();
    if (googlePlay && !facebook) {
        ShowOffer(Offer::Facebook);
    } else if (googlePlay && facebook) {
        engine::Log::Error("The user is connected to both services, disabling the button");
        Hide();
        // Clearing both flags lets a later ShowOffer pass its early return and activate the button
        // again after an unlink.
        showingFacebook = showingGooglePlay = false;
    } else if (facebook) {
        ShowOffer(Offer::GooglePlay);
    } else {
        ShowOffer(game.ConnectivityBehaviour == Game::ConnectivityPriority::Facebook
                      ? Offer::Facebook
                      : Offer::GooglePlay);
    }
}

void UIConnectivityMenuButton::Hide() {
    if (connectivityButton) connectivityButton->gameObject().SetActive(false);
}

void UIConnectivityMenuButton::ShowOffer(Offer offer) {
    const bool facebook = offer == Offer::Facebook;
    if (facebook ? showingFacebook : showingGooglePlay) return;
    showingFacebook = facebook;
    showingGooglePlay = !facebook;
    if (!connectivityButton) return;
    connectivityButton->gameObject().SetActive(true);
    if (facebookIcon) facebookIcon->SetActive(facebook);
    if (googlePlayIcon) googlePlayIcon->SetActive(!facebook);
    // Set is used rather than Add because this runs again on the same button; a handler left from
    // the previous offer would open the wrong link dialog too.
    connectivityButton->onClick.Set([window = connectivityWindow, facebook] {
        if (window) ActionExtensions::Fire(AccountHooks::OpenMoreWindow, *window.get());
        ActionExtensions::Fire(facebook ? AccountHooks::ShowFacebookLinkModal
                                        : AccountHooks::ShowGooglePlayLinkModal);
    });
}

}  // namespace zolt
