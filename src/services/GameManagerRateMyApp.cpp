// The hub's store-rating prompt: the native rate dialog at a few city-quest milestones, the
// player's answer reported to the server, and the store page of the update control. The texts
// follow the configuration's prompt kind: the Intrusive one promises `Game.RateMyAppGold` gold.
#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/RightToLeft.h"
#include "engine/sdk/NativeRateDialog.h"
#include "services/ServiceSettings.h"
#include "services/UIMoreMenu.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"
#include "ui/ScriptTerms.h"

#include <memory>
#include <string>
#include <utility>

namespace zolt {

namespace {

using engine::Log;
using engine::sdk::RateDialogAnswer;

// A term's text with "{AMOUNT}" replaced before the right-to-left fix, so the number is placed
// as the language reads it.
std::string WithAmount(std::string_view term, std::int32_t amount) {
    auto& localization = engine::LocalizationManager::Instance();
    std::string text = ScriptLocalization::Replace(localization.GetTranslation(term, false),
                                                   "{AMOUNT}", std::to_string(amount));
    return localization.IsRight2Left() ? engine::RightToLeft::Fix(text) : text;
}

// Reports an answer; nobody waits for the reply or reads it.
engine::Routine Report(std::string answer) {
    Response response;
    co_await RequestManager::Instance().TrackRateMyApp(response, answer);
    if (response.Code != static_cast<int>(RequestManager::ResponseCode::Success))
        Log::Info("GameManager.OnRatePopUpClose: \"{}\" answered {}", answer,
                  RequestManager::CodeName(response.Code));
}

}  // namespace

void GameManager::RateMyAppNativePopUp() {
    const Game& game = Game::Instance();
    engine::sdk::RateDialogInfo info;
    if (game.RateAppBehaviour == Game::RateMyAppBehaviour::Intrusive) {
        info.rateButton = WithAmount(ScriptTerms::RateMyAppYesON, game.RateMyAppGold);
        info.message = WithAmount(ScriptTerms::RateMyAppDescriptionON, game.RateMyAppGold);
    } else {
        info.rateButton = ScriptLocalization::RateMyAppYes();
        info.message = ScriptLocalization::RateMyAppDescription();
    }
    info.title = ScriptLocalization::Translate("RateMyAppTitle");
    // Each further button is labelled by the answer it gives.
    info.remindButton = ScriptLocalization::Translate("RateMyAppLater");
    info.declineButton = ScriptLocalization::Translate("RateMyAppNo");
    const ServiceSettings& settings = ServiceSettings::Instance();
    info.otherPlatformAppId = settings.OtherPlatformAppId;
    info.storeLink = settings.RateAppStoreLink.ActiveStoreText();
    engine::Ref<GameManager> self(this);
    engine::sdk::NativeRateDialog::Show(std::move(info), [self](RateDialogAnswer answer) {
        if (self) self->OnRatePopUpClose(answer);
    });
}

void GameManager::OnRatePopUpClose(RateDialogAnswer answer) {
    std::string rated;
    switch (answer) {
        case RateDialogAnswer::Rated:
            shouldShowRateMyApp = false;
            rated = "yes";
            break;
        case RateDialogAnswer::Declined:
            shouldShowRateMyApp = false;
            rated = "no";
            break;
        case RateDialogAnswer::Remind:
            rated = "later";
            break;
        case RateDialogAnswer::Closed:
            return;
        default:
            Log::Warning("GameManager.OnRatePopUpClose: unknown answer {}",
                         static_cast<int>(answer));
            return;
    }
    StartRoutine(Report(std::move(rated)));
}

void GameManager::OpenUpdateUrl() {
    UIMoreMenu::OpenUrl(ServiceSettings::Instance().UpdateStoreLink.ActiveStoreText());
}

}  // namespace zolt
