// The push-notification settings request of the settings window.
#include "session/RequestManager.h"
#include "session/Response.h"

#include <utility>

namespace zolt {

// Moves the given settings under "pushNotificationSettings" in a new JSON object and hands that to
// `Send`, whose routine is returned; `response` is passed on by reference, not copied.
engine::Routine RequestManager::ChangePushNotificationSettings(Response& response,
                                                               engine::Json settings) {
    engine::Json body = engine::Json::Object();
    body.Set("pushNotificationSettings", std::move(settings));
    return Send("city.cityHandler.changePushNotificationSettings", std::move(body), response);
}

}  // namespace zolt
