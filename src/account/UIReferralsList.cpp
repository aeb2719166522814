/*
 * Fills the grid with a row per referral when the view is enabled and empties it when the view is
 * disabled. OnEnable shows the preloader and starts a routine that waits for the server's answer,
 * passes the "referrals" array to DisplayReferrals, and uses the returned row count to decide
 * whether the empty-list holder appears. The rows are remembered only as children of the grid, so
 * OnDisable clears whatever it finds there. Start separately prepares the text of the empty-list
 * message.
 */
#include "account/UIReferralsList.h"

#include "account/UIReferAFriend.h"
#include "account/UIReferralListing.h"
#include "core/HubHooks.h"
#include "data/ActionExtensions.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"

#include <string>
#include <vector>

namespace zolt {

namespace {

using engine::GameObject;
using engine::Json;
using L = ScriptLocalization;
namespace w = engine::widgets;

constexpr int kRtlLineLength = 50;

}  // namespace

void UIReferralsList::Start() {
    if (!noReferralsMessage) return;
    // In a right-to-left language the text already on the label is kept and only reshaped; the
    // translation with the gold amount is used for the other languages.
    if (engine::LocalizationManager::Instance().IsRight2Left()) {
        noReferralsMessage->SetText(
            engine::LocalizationManager::ApplyRTLfix(noReferralsMessage->text(), kRtlLineLength));
        return;
    }
    // Without a reward value the placeholder is replaced by nothing, so the player doesn't see a
    // raw "{GOLD_AMOUNT}".
    const std::string gold = uiReferAFriend && uiReferAFriend->goldRewardValue
                                 ? *uiReferAFriend->goldRewardValue
                                 : std::string();
    noReferralsMessage->SetText(L::Replace(L::Translate("NoReferralsText"), "{GOLD_AMOUNT}", gold));
}

void UIReferralsList::OnEnable() {
    // Both objects are set before the request starts, so the holder left from an earlier showing
    // doesn't stand beside the preloader.
    if (preloader) preloader->SetActive(true);
    if (noReferrals) noReferrals->SetActive(false);
    StartRoutine(IGetReferrals());
}

engine::Routine UIReferralsList::IGetReferrals() {
    Response response;
    co_await RequestManager::Instance().GetReferrals(response);
    int shown = 0;
    // In this branch `shown` stays 0, which is what brings up the holder below. Only code 0 is
    // logged, because FAIL is an answer from the server.
    if (response.Code == Response::FAIL || response.Code == 0) {
        if (response.Code == 0) engine::Log::Warning("Referrals: the list got no answer");
        ActionExtensions::Fire(HubHooks::ShowNotification, L::ActionNotCompleted(),
                               L::PleaseTryAgainLater(), std::string("error_icon"));
    } else {
        // A missing body, a missing key and a JSON null all count as an empty list without a
        // warning; only a value of another type is logged.
        const Json* referrals = response.Message ? response.Message->Find("referrals") : nullptr;
        if (referrals && referrals->IsArray())
            shown = DisplayReferrals(*referrals);
        else if (referrals && !referrals->IsNull())
            engine::Log::Warning("Referrals: \"referrals\" is not a list");
    }
    // Success and failure both come through here, so the preloader goes away after a failed
    // request too.
    if (noReferrals) noReferrals->SetActive(shown == 0);
    if (preloader) preloader->SetActive(false);
}

int UIReferralsList::DisplayReferrals(const Json& referrals) {
    // Returning 0 makes the caller treat a view without a grid or template like an empty list.
    if (!grid || !rowTemplate) return 0;
    int made = 0;
    for (const Json& referral : referrals.Elements()) {
        // A bad element costs only its own row and isn't counted: three elements with a string
        // among them give at most 2.
        if (!referral.IsObject()) {
            engine::Log::Warning("Referrals: a row is not an object; skipped");
            continue;
        }
        GameObject* row = rowTemplate(grid->gameObject());
        auto* listing = row ? row->GetComponent<UIReferralListing>() : nullptr;
        if (!listing) continue;
        if (auto* look = row->GetComponent<w::Widget>(); look && scrollView)
            Utils::StretchWidget(look, &scrollView->gameObject(), 0, 0);
        listing->Set(GetField<std::string>(referral, "name"),
                     GetField<std::string>(referral, "allianceAcronym"),
                     GetField<std::int32_t>(referral, "id"),
                     GetField<std::int32_t>(referral, "castleLevel"));
        ++made;
    }
    // The layout is done once, after the last row has been added.
    grid->Reposition();
    return made;
}

void UIReferralsList::OnDisable() {
    if (!grid) return;
    GameObject& list = grid->gameObject();
    // The children are collected before any is destroyed, so the walk by index doesn't depend on
    // when Destroy takes a row out of the list.
    std::vector<GameObject*> rows;
    for (std::size_t i = 0; i < list.childCount(); ++i) rows.push_back(list.GetChild(i));
    for (GameObject* row : rows) {
        // Switching the row off hides it at once, whenever the destruction itself takes effect.
        row->SetActive(false);
        engine::Object::Destroy(row);
    }
}

}  // namespace zolt
