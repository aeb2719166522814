// `Response`: one reply of the server, carried back to the caller of a request routine. The caller
// makes a fresh one, hands it to the request operation and reads it once the routine has ended:
// `Code` is the reply's "code" (0 until a reply with a code arrives, and 0 for a request that
// could not be sent or whose connection closed), `Message` its "msg" (none until a reply with a
// "msg" arrives). Failures are result codes: the caller reads `Code` and decides.
//
// A reply that carries "msg"."addPower" adds that amount to the player's power at once (through
// the hook the model fills, `SetAddPower`) and queues a hub task that fires `UpdatePower` on a
// later frame.
//
// Threads: main thread only, like the routines that wait on it; the request machinery delivers
// replies there. The reply goes to the very object that was handed to the request while that
// object lives: one destroyed before its reply (its window closed) is simply not written. Copies
// and moves carry the values, not the wait.
#pragma once

#include "core/ChangeEvent.h"
#include "engine/Json.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace zolt {

class Response {
public:
    static constexpr int OK = 200;
    static constexpr int FAIL = 500;

    // The player's power has grown because of a reply (raised on the main thread).
    static constinit inline ChangeEvent<> UpdatePower;

    Response() = default;
    Response(const Response& other) : Code(other.Code), Message(other.Message) {}
    Response& operator=(const Response& other) {
        Code = other.Code;
        Message = other.Message;
        return *this;
    }
    ~Response();

    int Code = 0;
    // The reply's "msg", whatever its kind (an object, an array or a plain value); null: none.
    // It shares the reply's document, so keeping it (or a part of it) is cheap.
    engine::JsonPtr Message;

    // Fills the response from a whole reply: "code" as an integer when present (a value out of
    // range is clamped, logged), "msg" when present; then the power rule above. A reply without
    // "code" leaves `Code` as it was, one without "msg" leaves `Message`.
    void Set(engine::Json reply);
    void Set(const engine::JsonPtr& reply);

    // Fires `UpdatePower` when it has subscribers (the push handlers call it). Main thread.
    static void UpdateAllPower();

    // Where "addPower" goes: the model's `User.Power`, filled when the model exists (main
    // thread). Without it the amount is only announced.
    using AddPower = std::function<void(std::uint32_t amount)>;
    static void SetAddPower(AddPower addPower);

private:
    friend class RequestManager;

    // The handle through which a reply reaches this object while it lives (made on first use).
    std::shared_ptr<Response*> Anchor();

    std::shared_ptr<Response*> anchor_;
};

}  // namespace zolt
