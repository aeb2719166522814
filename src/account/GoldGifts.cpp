/*
 * Turns social-network and server replies into friend records and gift cooldowns, and wraps the
 * sign-in and picture download that the friends' windows need. The readers work on their argument
 * alone and report bad parts by an empty result and a log line. The sign-in and the download
 * finish later, so their callbacks hold references and test them before touching a window or
 * avatar that may be gone.
 */
#include "account/GoldGifts.h"

#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "data/ActionExtensions.h"
#include "engine/Component.h"
#include "engine/ConvertJson.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "engine/sdk/WebImage.h"
#include "engine/widgets/Texture.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"

#include <utility>

namespace zolt::goldgifts {

using engine::Json;
using engine::Log;

std::vector<std::shared_ptr<FBUser>> ReadFriends(std::string_view rawResult) {
    std::vector<std::shared_ptr<FBUser>> friends;
    const engine::JsonResult parsed = Json::TryParse(rawResult);
    // `data` points into `parsed`, which therefore has to stay alive for the whole loop.
    const Json* data = parsed.ok() && parsed.value.IsObject() ? parsed.value.Find("data") : nullptr;
    if (!data || !data->IsArray()) {
        Log::Warning("Social network: a friends reply without its list");
        // An unreadable reply and a player without friends both give an empty list; only the log
        // tells them apart.
        return friends;
    }
    for (const Json& node : data->Elements()) {
        if (node.IsObject())
            friends.push_back(std::make_shared<FBUser>(node));
        else
            Log::Warning("Social network: a friend that is not an object, skipped");
    }
    return friends;
}

std::optional<FBUser> ReadFriend(std::string_view rawResult) {
    const engine::JsonResult parsed = Json::TryParse(rawResult);
    if (!parsed.ok() || !parsed.value.IsObject()) {
        Log::Warning("Social network: a friend's reply that is not an object");
        return std::nullopt;
    }
    return FBUser(parsed.value);
}

std::optional<std::map<std::string, std::int32_t>> ReadGoldSent(const Json* message) {
    const Json* list = message && message->IsObject() ? message->Find("goldSent") : nullptr;
    // No value means the list was missing, whereas an empty map means the list came without usable
    // entries. Callers can tell the two apart.
    if (!list || !list->IsArray()) return std::nullopt;
    std::map<std::string, std::int32_t> sent;
    for (const Json& entry : list->Elements()) {
        const Json* receiver = entry.IsObject() ? entry.Find("receiverId") : nullptr;
        // Any scalar except null is accepted as an id, so a number passes as well as text;
        // ToString makes it the map's text key.
        if (!receiver || receiver->IsNull() || !receiver->IsScalar()) {
            Log::Warning("city.facebookHandler.getGoldSent: an entry without a receiver, skipped");
            continue;
        }
        sent[ConvertJson::ToString(receiver)] = GetField<std::int32_t>(entry, "timeLeft");
    }
    return sent;
}

void AfterSocialLogin(engine::Ref<engine::Component> owner, std::function<void()> then) {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    // The hub is looked up again when the login answers, because the one that started it may have
    // gone by then.
    hub->CallFBLogin([owner, then = std::move(then)](bool loggedIn) {
        GameManager* running = GameManager::Instance();
        if (!owner || !loggedIn || !running) return;
        // This only starts the name query, so `then` must not count on a fresh name. `then` is
        // called without a test and must not be empty.
        running->GetFBUserName();
        then();
    });
}

void LoadPicture(std::string_view url, engine::Ref<engine::widgets::Texture> avatar) {
    engine::sdk::WebImage::Get(url, [avatar](const engine::sdk::WebImage::Result& result) {
        if (result.texture && avatar) avatar->SetTexture(result.texture);
    });
}

// Every code other than these two counts as sent, not just Response::OK.
bool GiftWasSent(int code) { return code != Response::FAIL && code != 0; }

void ShowGiftFailedToast() {
    ActionExtensions::Fire(HubHooks::ShowNotification, std::string("Ooops"),
                           ScriptLocalization::GoldMineErrorMessage(), std::string("_empty"));
}

}  // namespace zolt::goldgifts
