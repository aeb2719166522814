/*
 * Shows one friend as either giftable or cooling down. Set stores the shared record and calls
 * CheckTimeLeft, which picks the button or starts the tick; UpdateTimer lowers the record's
 * remaining seconds and returns to CheckTimeLeft when they run out.
 */
#include "account/UIFBFriendListing.h"

#include "account/FBUser.h"
#include "account/GoldGifts.h"
#include "account/UIGoldMineWindow.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Texture.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIPreloaderButton.h"

#include <utility>

namespace zolt {

namespace {
constexpr std::string_view kTimer = "UpdateTimer";
}

void UIFBFriendListing::Start() {
    if (!preloaderButton && helpButton)
        preloaderButton = engine::Ref<UIPreloaderButton>(
            helpButton->gameObject().GetComponent<UIPreloaderButton>());
}

void UIFBFriendListing::Set(std::shared_ptr<FBUser> user) {
    currentFBUser = std::move(user);
    if (!currentFBUser) return;
    if (userName) userName->SetText(engine::widgets::EscapeSymbols(currentFBUser->UserName()));
    if (avatar) goldgifts::LoadPicture(currentFBUser->UserPictureURL(), avatar);
    CheckTimeLeft();
}

void UIFBFriendListing::CheckTimeLeft() {
    if (!currentFBUser) return;
    // Zero and negative values both mean giftable. In that case no timer is started, which ends
    // the loop between CheckTimeLeft and UpdateTimer.
    const bool giftable = currentFBUser->GoldReceivedTimeLeft < 1;
    if (helpStatus) helpStatus->gameObject().SetActive(!giftable);
    if (helpButton) helpButton->gameObject().SetActive(giftable);
    if (giftable) {
        if (window && window->giftAllButton) window->giftAllButton->SetIsEnabled(true);
        return;
    }
    StartTimer();
}

void UIFBFriendListing::StartTimer() {
    CancelInvoke(kTimer);
    engine::Ref<UIFBFriendListing> self(this);
    InvokeRepeating(std::string(kTimer), [self] { if (self) self->UpdateTimer(); }, 0.001, 1.0);
}

void UIFBFriendListing::UpdateTimer() {
    if (!currentFBUser) return;
    // This is a reference into the shared record, so other holders of the friend see the lowered
    // value.
    std::int32_t& left = currentFBUser->GoldReceivedTimeLeft;
    if (helpStatus)
        helpStatus->SetText(ScriptLocalization::GiftAgainIn() + "\n" +
                            Utils::FormatTime(static_cast<float>(left)));
    // The text is written before the decrement. From 2, the first tick shows 2 and leaves 1; the
    // second writes 1, reaches 0 and switches to the button in the same call.
    --left;
    if (left < 1) {
        CancelInvoke(kTimer);
        CheckTimeLeft();
    }
}

}  // namespace zolt
