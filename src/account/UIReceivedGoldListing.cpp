/*
 * Runs one gift row from two independent sources: a repeating tick that redraws the countdown, and
 * a network query for the sender. Set starts both, and either may find that the gift has expired,
 * so both lead to SetExpired. The query goes through SendQuery, which calls itself again on an
 * error and on success fills in the title and picture and fades the row in. SetExpired and
 * SetCollected are the end states: each stops the tick, which would otherwise overwrite the final
 * text.
 */
#include "account/UIReceivedGoldListing.h"

#include "account/FBGoldReceived.h"
#include "account/GoldGifts.h"
#include "account/UICollectGold.h"
#include "data/Utils.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/sdk/SocialNetwork.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Texture.h"
#include "engine/widgets/Widget.h"
#include "ui/ScriptLocalization.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace zolt {

namespace {

using Sdk = engine::sdk::SocialNetwork;
constexpr const char* kTick = "UpdateTimer";
constexpr int kQueryRetries = 1;  // repeats while the count is not above it: two in all

}  // namespace

void UIReceivedGoldListing::Set(std::shared_ptr<FBGoldReceived> gift) {
    currentGoldReceived = std::move(gift);
    StartTimer();
    if (currentGoldReceived) GetPlayerInfo(currentGoldReceived->SenderId());
}

void UIReceivedGoldListing::StartTimer() {
    // Cancelling first keeps a single tick running when Set is called again for another gift. The
    // first tick comes after 0.001 s, so the countdown text is filled almost at once, then once a
    // second.
    CancelInvoke(kTick);
    InvokeRepeating(kTick, [this] { UpdateTimer(); }, 0.001, 1);
}

void UIReceivedGoldListing::GetPlayerInfo(const std::string& userId) {
    queryFriend = userId + "/?fields=name,picture";
    SendQuery();
}

void UIReceivedGoldListing::SendQuery() {
    engine::Ref<UIReceivedGoldListing> self(this);
    Sdk::API(queryFriend, Sdk::HttpMethod::Get, [self](const Sdk::GraphResult& result) {
        UIReceivedGoldListing* listing = self.get();
        if (!listing) return;
        if (!result.error.empty()) {
            // The counter is tested before it is raised. The first failure finds 0 and the second
            // finds 1, and both send again; the third finds 2, which is above 1, and stops. That
            // makes three requests at most when the counter starts at 0.
            if (listing->currentRetries > kQueryRetries) {
                engine::Log::Warning("Collect gold: a sender's details failed; no retries left");
                return;
            }
            ++listing->currentRetries;
            listing->SendQuery();
            return;
        }
        const auto sender = goldgifts::ReadFriend(result.rawResult);
        // An answer that can't be read as a friend is dropped without a repeat; the retries cover
        // reported errors.
        if (!sender) return;
        if (listing->title)
            listing->title->SetText(ScriptLocalization::Replace(ScriptLocalization::FriendSentGold(),
                                             "{FRIEND_NAME}",
                                             engine::widgets::EscapeSymbols(sender->UserName())));
        goldgifts::LoadPicture(sender->UserPictureURL(), listing->avatar);
        // The gift may have run out while the query was under way. An expired row goes to half
        // opacity here instead of being faded in fully.
        if (listing->Expired())
            listing->SetExpired();
        else if (listing->row)
            engine::Tweens::AlphaTo(*listing->row, 1, 0.1f);
    });
}

bool UIReceivedGoldListing::Expired() const {
    // A row without a gift counts as expired, which also guards the dereference. The exact moment
    // of expiry counts as expired too.
    return !currentGoldReceived || currentGoldReceived->ExpireTime() <= Utils::ServerNow();
}

void UIReceivedGoldListing::UpdateTimer() {
    const double left =
        currentGoldReceived
            ? std::chrono::duration<double>(currentGoldReceived->ExpireTime() - Utils::ServerNow())
                  .count()
            : 0.0;
    // The remaining time is clamped at zero, so a tick that comes late never formats a negative
    // duration.
    if (expireStatus)
        expireStatus->SetText(ScriptLocalization::ExpiresIn() + ": [FAFBAA]" +
                              Utils::FormatTime(static_cast<float>(std::max(left, 0.0))) + "[-]");
    if (Expired()) {
        CancelInvoke(kTick);
        SetExpired();
    }
}

void UIReceivedGoldListing::SetExpired() {
    // The query's reply can get here without passing through UpdateTimer, so the tick is cancelled
    // here as well.
    CancelInvoke(kTick);
    if (expireStatus) expireStatus->SetText("[D8004CFF]EXPIRED[-]");
    if (row) engine::Tweens::AlphaTo(*row, 0.5f, 0.2f);
    if (window) window->CheckCollectButtonStatus();
}

void UIReceivedGoldListing::SetCollected() {
    CancelInvoke(kTick);
    if (collectStatus) collectStatus->SetEnabled(true);
    if (expireStatus) expireStatus->SetText("[B5E121FF]Gold Collected![-]");
    if (row) engine::Tweens::AlphaTo(*row, 0.5f, 0.2f);
}

}  // namespace zolt
