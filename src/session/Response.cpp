/*
 * Applies a server reply to a `Response` and passes any power gain on to the model. `Set` stores
 * the code and message, then queues the `UpdatePower` announcement and calls the process-wide
 * hook, which a mutex guards. A shared anchor cell tells holders whether the object still lives.
 */
#include "session/Response.h"

#include "core/GameManager.h"
#include "engine/RecordField.h"

#include <mutex>
#include <utility>

namespace zolt {

namespace {

std::mutex addPowerMutex;
Response::AddPower addPowerHook;

void AddToPower(std::uint32_t amount) {
    // Copying the hook under the lock and calling it after release lets it call `SetAddPower`
    // without deadlocking.
    Response::AddPower hook;
    {
        std::lock_guard lock(addPowerMutex);
        hook = addPowerHook;
    }
    if (hook) hook(amount);
}

}  // namespace

Response::~Response() {
    // Anchor holders read null from here on, not a dangling pointer.
    if (anchor_) *anchor_ = nullptr;
}

std::shared_ptr<Response*> Response::Anchor() {
    if (!anchor_) anchor_ = std::make_shared<Response*>(this);
    return anchor_;
}

void Response::Set(engine::Json reply) {
    Set(engine::Share(std::move(reply)));
}

void Response::Set(const engine::JsonPtr& reply) {
    if (!reply) return;
    if (const engine::Json* code = reply->Find("code")) ReadValue(code, "code", Code);
    const engine::Json* msg = reply->Find("msg");
    if (!msg) return;
    Message = engine::JsonPtr(reply, msg);
    const engine::Json* addPower = msg->IsObject() ? msg->Find("addPower") : nullptr;
    if (!addPower) return;
    std::uint32_t amount = 0;
    ReadValue(addPower, "addPower", amount);
    GameManager::ScheduleTask([] { UpdateAllPower(); });
    AddToPower(amount);
}

void Response::UpdateAllPower() {
    if (UpdatePower.HasSubscribers()) UpdatePower.Raise();
}

void Response::SetAddPower(AddPower addPower) {
    std::lock_guard lock(addPowerMutex);
    addPowerHook = std::move(addPower);
}

}  // namespace zolt
