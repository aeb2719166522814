/*
 * Drives the referral view in three strands that share the Game instance's data. Start wires the
 * buttons and the code field and builds the level-1 reward rows; OnEnable refreshes what may have
 * changed since the last showing. A typed code runs from CheckInput, which normalises it, through
 * SetReferrer into the ISetReferrer routine, whose result goes to ShowFriendReferralStatus. That
 * method plays a chain of fade-in, hold and fade-out in which each step starts the next from a
 * callback, and statusGeneration_ tells callbacks of an older chain to stand down.
 */
#include "account/UIReferAFriend.h"

#include "account/UIReferralListing.h"
#include "core/Game.h"
#include "data/StringExtensions.h"
#include "data/Timer.h"
#include "data/Utils.h"
#include "engine/Clipboard.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "engine/sdk/ShareSheet.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "quests/UIGameEventPrizeListing.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"

#include <fmt/format.h>

#include <utility>

namespace zolt {

namespace {

using engine::GameObject;
using engine::Json;
using engine::Tweens;
using L = ScriptLocalization;
namespace w = engine::widgets;

constexpr int kRowInset = 20;

std::string OwnCode() {
    // A player without a code gets an empty string, so the label, the share text and the clipboard
    // need no case of their own.
    return Game::Instance().ReferralCode.value_or(std::string());
}

}  // namespace

void UIReferAFriend::Start() {
    engine::Ref<UIReferAFriend> self(this);
    // Each handler holds a Ref and tests it on every click, since the button's listener list may
    // outlive this view. A button the scene left unset is skipped.
    const auto bind = [self](w::Button* button, void (UIReferAFriend::*action)()) {
        if (button)
            button->onClick.Add([self, action] {
                if (self) (self.get()->*action)();
            });
    };
    bind(shareButton.get(), &UIReferAFriend::ShareMessage);
    bind(verifyCode.get(), &UIReferAFriend::SetReferrer);
    bind(copyCode.get(), &UIReferAFriend::CopyCodeToClipboard);
    if (friendReferralCode)
        friendReferralCode->onChange.Add([self] {
            if (self) self->CheckInput();
        });
    ShowFriendReferralInfo(std::to_string(Game::Instance().GetReferalGoldForLevel(1)));
    ShowCastleLevelRewards(1);
}

void UIReferAFriend::OnEnable() {
    const Game& game = Game::Instance();
    if (rewardTitle) rewardTitle->SetText(L::Replace(L::CastleRewardsTitle(), "{LEVEL}", "5"));
    // The share text is built at showing time and kept, so ShareMessage sends the code and gold
    // amount as they stood when the view was last enabled.
    m_shareMessage =
        L::Replace(L::Replace(L::InviteMessage(), "{REFERRAL_CODE}", OwnCode()), "{GOLD_AMOUNT}",
                   Utils::FormatNumber(game.GoldRewardInvite) + " Gold");
    const engine::JsonPtr referrer = game.ReferrerDetails;
    // A null pointer and a JSON value that isn't an object both mean that there is no referrer.
    // The same flag drives the two state objects in opposite directions, so when both are set
    // exactly one is visible.
    const bool known = referrer && referrer->IsObject();
    if (known && referrerState) {
        const Json* castle = referrer->Find("castle");
        referrerState->Set(
            GetField<std::string>(*referrer, "name"),
            GetField<std::string>(*referrer, "allianceAcronym"),
            GetField<std::int32_t>(*referrer, "id"),
            castle && castle->IsObject() ? GetField<std::int32_t>(*castle, "level") : 0);
    }
    if (withReferrerState) withReferrerState->SetActive(known);
    if (noReferrerState) noReferrerState->SetActive(!known);
    if (referralCode) referralCode->SetText(w::EscapeSymbols(OwnCode()));
    if (friendReferralCodeStatus) friendReferralCodeStatus->SetAlpha(0);
    if (copyConfirmation) copyConfirmation->SetAlpha(0);
    CheckInput();
}

void UIReferAFriend::OnDisable() {
    // Stops the hold between the two fades. OnEnable sets the status alpha back to 0, so a message
    // cut short here doesn't reappear at the next showing.
    if (statusTimer_) statusTimer_->Stop();
}

void UIReferAFriend::ShowFriendReferralInfo(const std::string& goldAmount) {
    if (!friendReferralInfo) return;
    friendReferralInfo->SetText(L::Replace(L::FriendIDSubtitle(), "{GOLD_AMOUNT}",
                                           fmt::format("{0} {1}", goldAmount, L::Gold())));
}

// Returns null when the grid or template is unset or the copy fails, so callers must test the
// result. The row is stretched to the width of rewardDisplay, inset by 20 on either side.
GameObject* UIReferAFriend::AddRewardRow() {
    if (!rewardGrid || !rewardRowTemplate) return nullptr;
    GameObject* row = rewardRowTemplate(rewardGrid->gameObject());
    if (!row) return nullptr;
    if (auto* look = row->GetComponent<w::Widget>(); look && rewardDisplay)
        Utils::StretchWidget(look, &rewardDisplay->gameObject(), kRowInset, -kRowInset);
    return row;
}

// Rows are appended and earlier ones are not removed, so a second call would add to the first. A
// level missing from the table, or whose entry isn't an object, leaves the grid and
// goldRewardValue untouched.
void UIReferAFriend::ShowCastleLevelRewards(std::uint32_t level) {
    const auto& table = Game::Instance().ReferralRewards;
    const auto entry = table.find(level);
    if (entry == table.end() || !entry->second || !entry->second->IsObject()) return;
    const Json& rewards = *entry->second;
    const std::string gold =
        Utils::FormatNumber(GetField<std::uint32_t>(rewards, "gold")) + " " + L::Gold();
    if (GameObject* row = AddRewardRow()) {
        auto* listing = row->GetComponent<UIGameEventPrizeListing>();
        UIGameEventPrizeListing::Shown shown{gold, "gold_s", 1, row->name()};
        // The row is filled even without a listing component; null then stands for its name,
        // multiplier and icon widgets.
        UIGameEventPrizeListing::Show(shown, *row, listing ? listing->itemName.get() : nullptr,
                                      listing ? listing->multiplierLabel.get() : nullptr,
                                      listing ? listing->icon.get() : nullptr);
    }
    goldRewardValue = gold;
    const Json* items = rewards.Find("items");
    if (!items || !items->IsArray()) return;
    UIGameEventPrizeListing* last = nullptr;
    for (const Json& item : items->Elements()) {
        GameObject* row = AddRewardRow();
        auto* listing = row ? row->GetComponent<UIGameEventPrizeListing>() : nullptr;
        if (!listing) continue;
        listing->SetItem(item);
        last = listing;
    }
    // The border is dropped on the last item row that was really filled, not on the last element
    // of the array: rows that could not be made are passed over by the loop above.
    if (last && last->border) last->border->SetActive(false);
}

void UIReferAFriend::CheckInput() {
    const std::string code = friendReferralCode ? friendReferralCode->value() : std::string();
    if (verifyCode) verifyCode->SetIsEnabled(!code.empty());
    if (code.empty()) return;
    std::string upper = StringExtensions::ToUpperInvariant(code);
    // Written back only when the text differs. Typing "ab1" sets "AB1"; if that raises onChange
    // again, the second pass finds the text already in upper case and stops, so the handler can't
    // loop.
    if (upper != code) friendReferralCode->SetValue(std::move(upper));
}

void UIReferAFriend::SetReferrer() {
    if (!friendReferralCode) return;
    StartRoutine(ISetReferrer(friendReferralCode->value()));
}

// The code is taken by value because the routine outlives the call that started it; a reference to
// the field's text could dangle across the await.
engine::Routine UIReferAFriend::ISetReferrer(std::string code) {
    Response response;
    co_await RequestManager::Instance().SetReferrer(response, std::move(code));
    if (response.Code == Response::FAIL) {
        ShowFriendReferralStatus(true, response.Message);
    } else if (response.Code == 0) {
        // Code 0 needs its own branch, because the last one treats every remaining code as
        // acceptance. The null message makes the error text fall back to the general one.
        engine::Log::Warning("Referrals: the code's check got no answer");
        ShowFriendReferralStatus(true, nullptr);
    } else {
        ShowFriendReferralStatus(false, nullptr);
    }
}

std::string UIReferAFriend::GetLocalizationForErrorMessage(const engine::JsonPtr& message) {
    if (!message || !message->IsObject()) return L::ReferralIDError();
    const std::string error = GetField<std::string>(*message, "errorMessage");
    // The server's texts are compared whole and case-sensitively, so any change in their wording
    // falls through to the general error.
    if (error == "max number of referrals reached") return L::MaxReferralsReachedError();
    if (error == "User cannot refer himself") return L::HimselfReferralError();
    return L::ReferralIDError();
}

void UIReferAFriend::ShowFriendReferralStatus(bool isError, const engine::JsonPtr& errorMessage) {
    if (friendReferralCodeStatusLabel) {
        friendReferralCodeStatusLabel->SetText(
            isError ? GetLocalizationForErrorMessage(errorMessage) : L::ReferralIDVerified());
        friendReferralCodeStatusLabel->SetColor(isError ? errorColor : successColor);
        friendReferralCodeStatusLabel->SetAlpha(1);
    }
    // Acceptance closes the entry, while a refusal leaves the field and button usable for another
    // try. This comes before the test of the status sprite, so it holds without one too.
    if (!isError) {
        if (verifyCode) verifyCode->SetIsEnabled(false);
        if (friendReferralCode) friendReferralCode->SetEnabled(false);
    }
    if (!friendReferralCodeStatus) return;
    // A later status owns the fade-out: the timer of an earlier one hides nothing.
    const int generation = ++statusGeneration_;
    // Both the hold and the running fade of the previous status are ended before the new fade
    // starts. If status 2 arrives while status 1 is still fading in, a late callback of status 1
    // compares its generation 1 with the current 2 and returns, so it can't hide the newer
    // message.
    if (statusTimer_) statusTimer_->Stop();
    statusFade_.Kill();
    engine::Ref<UIReferAFriend> self(this);
    statusFade_ =
        Tweens::AlphaTo(*friendReferralCodeStatus, 1, kStatusFade)
            .SetEase(engine::Ease::EaseIn)
            .OnComplete([self, generation] {
                if (!self || self->statusGeneration_ != generation) return;
                // The timer is created once the fade-in completes, so the 3 s are counted from
                // full visibility and the whole display lasts about 3.6 s.
                self->statusTimer_ =
                    std::make_shared<Timer>(kStatusHold, false, [self, generation] {
                        if (!self || self->statusGeneration_ != generation ||
                            !self->friendReferralCodeStatus)
                            return;
                        self->statusFade_ =
                            Tweens::AlphaTo(*self->friendReferralCodeStatus, 0, kStatusFade)
                                .SetEase(engine::Ease::EaseOut);
                    });
                // The view may have been hidden during the fade-in. The hold routine is then not
                // started, and the next OnEnable clears the status instead.
                if (self->gameObject().activeInHierarchy())
                    self->StartRoutine(self->statusTimer_->Start());
            });
}

void UIReferAFriend::CopyCodeToClipboard() {
    engine::Clipboard::SetText(OwnCode());
    if (!copyConfirmation) return;
    // A repeated tap ends the running fade and starts the confirmation over, so two tweens don't
    // pull at the same alpha.
    copyFade_.Kill();
    engine::Ref<UIReferAFriend> self(this);
    copyFade_ = Tweens::AlphaTo(*copyConfirmation, 1, kCopyFade)
                    .SetEase(engine::Ease::EaseIn)
                    .OnComplete([self] {
                        // Runs after the fade-in, when the view or the sprite may be gone, so both
                        // are tested again.
                        if (self && self->copyConfirmation)
                            self->copyFade_ = Tweens::AlphaTo(*self->copyConfirmation, 0, kCopyFade)
                                                  .SetEase(engine::Ease::EaseOut);
                    });
}

void UIReferAFriend::ShareMessage() {
    engine::sdk::ShareRequest request;
    request.body = m_shareMessage;
    request.type = "text/html";
    request.showChooser = true;
    engine::sdk::ShareSheet::Share(std::move(request));
}

}  // namespace zolt
