/*
 * Fills an invitation row from its friend and mirrors the toggle into the window's selection. The
 * friend and the window must be set before Start, or the friend isn't selected.
 */
#include "account/UIFacebookFriendSelector.h"

#include "account/FBUser.h"
#include "account/GoldGifts.h"
#include "account/UIFacebookInviteFriends.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Texture.h"
#include "engine/widgets/Toggle.h"
#include "store/IAPSettings.h"

namespace zolt {

void UIFacebookFriendSelector::Start() {
    if (!currentUser) return;
    if (friendName) friendName->SetText(engine::widgets::EscapeSymbols(currentUser->UserName()));
    if (!currentUser->UserPictureIsSilhouette() && friendAvatar)
        goldgifts::LoadPicture(currentUser->UserPictureURL(), friendAvatar);
    if (!toggle) return;
    toggle->Set(IAPSettings::DeployStore != DeployStores::GoogleKoreea, false);
    // Called directly so that the starting value reaches the window without relying on the
    // toggle's change event.
    ToggleSelectFriend();
}

void UIFacebookFriendSelector::ToggleSelectFriend() {
    if (!window || !currentUser) return;
    // A missing toggle counts as off and takes the friend out.
    window->SetSelected(currentUser->UserId(), toggle && toggle->value());
    window->UpdateFriendInviteStatus();
}

}  // namespace zolt
