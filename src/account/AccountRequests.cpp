// The account's requests.
#include "session/RequestManager.h"

#include <utility>

namespace zolt {

// Passes `response` on by reference, so the caller has to keep it alive while the returned routine
// runs. The e-mail and password are moved into the body, not copied.
engine::Routine RequestManager::RegisterAccount(Response& response, std::string email,
                                                std::string password) {
    engine::Json body = engine::Json::Object();
    body.Set("email", engine::Json::String(std::move(email)));
    body.Set("password", engine::Json::String(std::move(password)));
    return Send("auth.authHandler.register", std::move(body), response);
}

// The body is an empty object: the request itself names no account.
engine::Routine RequestManager::LogOutAccount(Response& response) {
    return Send("auth.authHandler.logOut", engine::Json::Object(), response);
}

engine::Routine RequestManager::ResetAccountPassword(Response& response, std::string email) {
    engine::Json body = engine::Json::Object();
    body.Set("email", engine::Json::String(std::move(email)));
    return Send("connector.accountHandler.resetPassword", std::move(body), response);
}

// `data` goes out as the whole body, unchanged, so its fields are the caller's responsibility.
engine::Routine RequestManager::SetFBReferrer(engine::Json data, Response& response) {
    return Send("city.facebookHandler.logInviteRequest", std::move(data), response);
}

}  // namespace zolt
