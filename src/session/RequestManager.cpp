/*
 * Sends requests and binds push handlers on whichever client the session has at that moment, and
 * can hold incoming work back so that it runs in arrival order. Pushes bound with `On` and work
 * given to `InArrivalOrder` pass the same hold check and land in the same queue, which `Release`
 * runs and `DropHeld` discards. The hold state has no lock, so it relies on main-thread use.
 */
#include "session/RequestManager.h"

#include "engine/Log.h"
#include "session/PomeloClient.h"
#include "session/PomeloManager.h"

#include <utility>

namespace zolt {

using engine::Json;
using engine::Log;

std::string RequestManager::CodeName(int code) {
    // The enum has a fixed underlying type of int, so casting an unlisted code is well defined;
    // 1006 matches no case and comes back as "1006".
    switch (static_cast<ResponseCode>(code)) {
        case ResponseCode::Error:
            return "Error";
        case ResponseCode::Success:
            return "Success";
        case ResponseCode::Fail:
            return "Fail";
        case ResponseCode::TokenInvalid:
            return "TokenInvalid";
        case ResponseCode::TokenExpired:
            return "TokenExpired";
        case ResponseCode::UserNotFound:
            return "UserNotFound";
        case ResponseCode::UserIsSignedOut:
            return "UserIsSignedOut";
        case ResponseCode::UserBanned:
            return "UserBanned";
        case ResponseCode::NoServerAvailable:
            return "NoServerAvailable";
        case ResponseCode::Maintenance:
            return "Maintenance";
        case ResponseCode::OutdatedClient:
            return "OutdatedClient";
        case ResponseCode::ChannelCantCreate:
            return "ChannelCantCreate";
        case ResponseCode::ChannelDoesntExist:
            return "ChannelDoesntExist";
        case ResponseCode::UnknownConnector:
            return "UnknownConnector";
        case ResponseCode::UserNotOnline:
            return "UserNotOnline";
    }
    return std::to_string(code);
}

RequestManager& RequestManager::Instance() {
    static RequestManager instance;
    return instance;
}

std::shared_ptr<PomeloClient> RequestManager::m_PomeloClient() const {
    PomeloManager* session = PomeloManager::Instance();
    return session ? session->Client() : nullptr;
}

void RequestManager::On(std::string route, PushHandler handler) {
    std::shared_ptr<PomeloClient> client = m_PomeloClient();
    if (!client) {
        Log::Warning("Push handler for {} not added: there is no connection", route);
        return;
    }
    client->on(
        std::move(route),
        [handler = std::move(handler)](const Json& message) {
            // The hold is checked when the message arrives, not when the handler is bound, so
            // handlers registered before a hold obey it too.
            RequestManager& requests = Instance();
            if (!requests.IsHolding()) {
                handler(message);
                return;
            }
            // `message` is only a reference for the duration of this call, so the kept work
            // carries its own clone.
            requests.held_.push_back(
                [handler, kept = engine::Share(message.Clone())] { handler(*kept); });
        },
        Dispatch::MainThread);
}

void RequestManager::Hold(std::weak_ptr<const void> owner) {
    holding_ = true;
    holdOwner_ = std::move(owner);
}

void RequestManager::Release() {
    holding_ = false;
    holdOwner_.reset();
    // The queue is moved to a local first, because work that runs below may hold again and append
    // to `held_`.
    std::vector<std::function<void()>> work = std::move(held_);
    held_.clear();
    for (std::size_t i = 0; i < work.size(); ++i) {
        // Work that holds again keeps the rest behind the new hold.
        if (holding_) {
            // The rest goes in front of anything newly held: with A, B and C kept, if A holds
            // again and D is then queued, the queue becomes B, C, D.
            held_.insert(held_.begin(), std::make_move_iterator(work.begin() + i),
                         std::make_move_iterator(work.end()));
            return;
        }
        work[i]();
    }
}

void RequestManager::DropHeld() {
    holding_ = false;
    holdOwner_.reset();
    held_.clear();
}

bool RequestManager::IsHolding() {
    // This query also ends a hold whose owner is gone, so the queue can be emptied by asking. An
    // empty `owner` counts as expired, and such a hold ends at the first check.
    if (holding_ && holdOwner_.expired()) {
        Log::Warning("Held server messages dropped: their hold ended with its owner");
        DropHeld();
    }
    return holding_;
}

void RequestManager::InArrivalOrder(std::function<void()> work) {
    // Calling an empty `std::function` throws, so empty work is ignored here.
    if (!work) return;
    if (IsHolding())
        held_.push_back(std::move(work));
    else
        work();
}

engine::Routine RequestManager::Send(std::string route, Json body, Response& response,
                                     RequestWait wait) {
    std::shared_ptr<PomeloClient> client = m_PomeloClient();
    if (!client) {
        Log::Warning("Request to {} not sent: there is no connection", route);
        Json failed = Json::Object();
        failed.Set("code", Json::Number(0));
        response.Set(std::move(failed));
        co_return;
    }
    // The completion is shared with the callback, so a reply that comes after the routine gave up
    // still has a valid object to set.
    auto done = std::make_shared<engine::Completion>();
    client->request(
        route, body,
        [anchor = response.Anchor(), done](Json reply) {
            // The reply is stored before `done` is set, so a routine that sees it set finds
            // `response` filled. A null target skips the store but still ends the wait.
            if (Response* target = *anchor) target->Set(std::move(reply));
            done->Set();
        },
        Dispatch::MainThread);
    client.reset();  // the wait must not keep a closed connection alive

    if (wait == RequestWait::UntilReply) {
        co_await *done;
        co_return;
    }
    // 32-bit steps: still below 6 after 60 of them, so the routine gives up after 61 waits.
    float waited = 0.0f;
    while (!done->IsSet() && waited < 6.0f) {
        waited += 0.1f;
        co_await engine::Seconds(0.1);
    }
}

}  // namespace zolt
