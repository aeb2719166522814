// The hub's push-notification settings request: sent in the background whenever the settings
// window hides; whatever the server answers, the client keeps its values.
#include "core/GameManager.h"
#include "engine/Json.h"
#include "services/PushSettingsItem.h"
#include "session/RequestManager.h"
#include "session/Response.h"

#include <string>
#include <utility>

namespace zolt {

namespace {

engine::Routine SendPushSettings(engine::Json settings) {
    Response response;
    co_await RequestManager::Instance().ChangePushNotificationSettings(response,
                                                                       std::move(settings));
}

}  // namespace

void GameManager::ChangePushNotificationSettings(
    const std::vector<std::shared_ptr<PushSettingsItem>>& items) {
    engine::Json settings = engine::Json::Object();
    for (const auto& item : items)
        if (item)
            settings.Set(std::to_string(item->ItemId),
                         engine::Json::String(item->GetStringValue()));
    StartRoutine(SendPushSettings(std::move(settings)));
}

}  // namespace zolt
