// The hub's account requests.
#include "core/GameManager.h"
#include "session/RequestManager.h"
#include "session/Response.h"

#include <utility>

namespace zolt {
namespace {

using Callback = std::function<void(const Response&)>;

// Holds the response in the coroutine's frame, so the reference given to `send` stays valid across
// the wait. `send` is taken by value for the same reason: the strings its lambda captured live
// until the request ends. The callback, which may be empty, runs whatever the response code is, so
// it must check the code itself.
engine::Routine Answer(std::function<engine::Routine(Response&)> send, Callback callback) {
    Response response;
    co_await send(response);
    if (callback) callback(response);
}

}  // namespace

void GameManager::CreateNewAccount(std::string email, std::string password, Callback callback) {
    // The lambda owns the strings, since this method returns before the request has finished.
    StartRoutine(Answer(
        [email = std::move(email), password = std::move(password)](Response& response) {
            return RequestManager::Instance().RegisterAccount(response, email, password);
        },
        std::move(callback)));
}

void GameManager::LogOutAccount(Callback callback) {
    StartRoutine(Answer(
        [](Response& response) { return RequestManager::Instance().LogOutAccount(response); },
        std::move(callback)));
}

void GameManager::ForgotAccountPassword(std::string account, Callback callback) {
    StartRoutine(Answer(
        [account = std::move(account)](Response& response) {
            return RequestManager::Instance().ResetAccountPassword(response, account);
        },
        std::move(callback)));
}

}  // namespace zolt
