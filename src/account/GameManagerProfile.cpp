// The hub's profile operations: the player's name, avatar and country code, the alliance's country
// code, and the device's country detection at login.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/sdk/CountryDetection.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/UIComponentsSpecific.h"

#include <string>
#include <utility>

namespace zolt {

using engine::Json;

// This only starts the routine and returns, so the server's answer arrives later through the
// UpdateUserName event.
void GameManager::SetUserName(std::string name) {
    StartRoutine(ISetUserName(std::move(name)));
}

engine::Routine GameManager::ISetUserName(std::string name) {
    BlockUI();
    Response response;
    Json body = Json::Object();
    body.Set("name", Json::String(std::move(name)));
    co_await RequestManager::Instance().Send("city.cityHandler.changePlayerName", std::move(body),
                                             response);
    // The event carries only success or failure. The name itself was moved into the body, and this
    // routine does not write it to the player's record, so a listener gets no text from here.
    UpdateUserName.Raise(response.Code == Response::OK);
    UnBlockUI();
}

void GameManager::ChangeUserAvatar(std::int32_t avatarType, std::function<void(bool)> callback) {
    StartRoutine(IChangeUserAvatar(avatarType, std::move(callback)));
}

engine::Routine GameManager::IChangeUserAvatar(std::int32_t avatarType,
                                               std::function<void(bool)> callback) {
    BlockUI();
    const std::shared_ptr<User> user = Game::Instance().User;
    // The record turns the chosen type into the id that is sent. With no player loaded, the type
    // goes out unchanged as the id.
    const std::int32_t avatarId = user ? user->ComputeAvatarId(avatarType) : avatarType;
    Response response;
    Json body = Json::Object();
    body.Set("avatarId", Json::Number(avatarId));
    co_await RequestManager::Instance().Send("city.cityHandler.changePlayerAvatar", std::move(body),
                                             response);
    // The block ends before the callback runs, so a callback that blocks the UI again is not
    // undone by this routine.
    UnBlockUI();
    const bool taken = response.Code == Response::OK;
    // The player's record as it is now: the user push may have replaced it meanwhile.
    if (taken)
        if (const auto& now = Game::Instance().User) now->SetAvatarId(avatarId);
    if (callback) callback(taken);
}

void GameManager::SetCountryCode(std::string code, bool isAlliance) {
    StartRoutine(ISetCountryCode(std::move(code), isAlliance));
}

engine::Routine GameManager::ISetCountryCode(std::string code, bool isAlliance) {
    BlockUI();
    Response response;
    // The code is passed without a move because the record and the events below still need it
    // after the reply.
    co_await RequestManager::Instance().SetCountryCode(code, response, isAlliance);
    if (response.Code == Response::OK) {
        if (isAlliance) {
            // An alliance change only raises its event; the player's own record keeps its country.
            UpdateAllianceCountry.Raise(code);
        } else {
            if (const auto& user = Game::Instance().User) user->SetCountryCode(code);
            UpdateUserCountry.Raise(code);
        }
    }
    co_await engine::NextFrame();
    UnBlockUI();
}

void GameManager::GetUserCountry() {
    StartRoutine(IGetUserCountry());
}

engine::Routine GameManager::IGetUserCountry() {
    engine::Ref<engine::sdk::CountryDetection> detector =
        uiComponentsSpecific ? uiComponentsSpecific->countryDetection
                             : engine::Ref<engine::sdk::CountryDetection>();
    // This start value is what gets sent when there is no detector, or when the detector
    // disappears during the wait.
    std::string code(engine::sdk::CountryDetection::kNoCountry);
    if (detector) {
        detector->Locate();
        // The scene can destroy the detector while the routine is suspended. The empty reference
        // then ends the wait, which would otherwise never finish, and the check after it keeps the
        // code from being read through that reference.
        co_await engine::Until([&detector] { return !detector || detector->isDone(); });
        if (detector) code = detector->countryCode();
    } else {
        engine::Log::Warning("Country detection: no detector in the scene; the country is {}",
                             code);
    }
    // The record takes the code at once, before the server has answered. SetCountryCode then sends
    // it in a routine of its own, which on success stores the same code again and raises
    // UpdateUserCountry.
    if (const auto& user = Game::Instance().User) user->SetCountryCode(code);
    SetCountryCode(code, false);
}

}  // namespace zolt
