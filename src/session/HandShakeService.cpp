/*
 * Builds and sends the handshake request, checks and takes apart the reply, and delivers the
 * outcome once. The static functions share only the client type text, while an instance holds the
 * callback, its thread and the answered flag. `request` has to come before `invokeCallback`,
 * because an outcome that finds no callback still uses up the single answer.
 */
#include "session/HandShakeService.h"

#include "engine/ConvertJson.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "session/PackageProtocol.h"
#include "session/PomeloClient.h"
#include "session/Protocol.h"

#include <mutex>

namespace zolt {

namespace {

using engine::Json;

struct TypeSetting {
    std::mutex lock;
    std::string type{HandShakeService::DefaultType};
};

// A function-local static is built on first use, and the language makes that safe between threads.
TypeSetting& Setting() {
    static TypeSetting s;
    return s;
}

// Moves the object out of the reply instead of copying it; a null pointer or any other kind of
// value becomes an empty object.
Json TakeObject(Json* from) {
    if (from && from->IsObject()) return std::move(*from);
    return Json::Object();
}

}  // namespace

std::string HandShakeService::Type() {
    auto& s = Setting();
    std::lock_guard lock(s.lock);
    return s.type;
}

void HandShakeService::SetType(std::string type) {
    auto& s = Setting();
    std::lock_guard lock(s.lock);
    s.type = std::move(type);
}

Json HandShakeService::BuildRequest() {
    return BuildRequest(Json());
}

Json HandShakeService::BuildRequest(const Json& user) {
    Json request = Json::Object();
    Json& sys = request.Set("sys", Json::Object());
    sys.Set("version", Json::String(std::string(Version)));
    sys.Set("type", Json::String(Type()));
    request.Set("user", user.IsObject() ? user.Clone() : Json::Object());
    return request;
}

std::vector<std::uint8_t> HandShakeService::EncodeRequest() {
    return EncodeRequest(Json());
}

std::vector<std::uint8_t> HandShakeService::EncodeRequest(const Json& user) {
    const Json request = BuildRequest(user);
    // One buffer holds header and body, so the JSON is written straight into place. This relies on
    // `WrittenSize` matching what `WriteInto` writes.
    std::vector<std::uint8_t> package(PackageProtocol::HEADER_LENGTH + request.WrittenSize());
    PackageProtocol::writeHeader(package.data(), PackageType::PKG_HANDSHAKE,
                                 package.size() - PackageProtocol::HEADER_LENGTH);
    request.WriteInto(reinterpret_cast<char*>(package.data() + PackageProtocol::HEADER_LENGTH));
    return package;
}

bool HandShakeService::Validate(const Json& reply) {
    const Json* code = reply.Find("code");
    const Json* sys = reply.Find("sys");
    if (!code || !sys || !sys->IsObject()) return false;
    auto value = ConvertJson::ToInt32(*code);
    // A code that cannot be converted is refused just like a wrong number.
    return value.ok() && value.value == 200;
}

std::optional<HandshakeReply> HandShakeService::ParseReply(Json reply) {
    if (!Validate(reply)) {
        engine::Log::Error("{}", HandshakeError);
        return std::nullopt;
    }
    HandshakeReply out;
    // `Validate` has proved that `sys` exists, hence no null test here.
    Json* sys = reply.Find("sys");
    ReadValue(sys->Find("heartbeat"), "heartbeat", out.heartbeat);
    out.dict = TakeObject(sys->Find("dict"));
    Json* protos = sys->Find("protos");
    out.serverProtos = TakeObject(protos ? protos->Find("server") : nullptr);
    out.clientProtos = TakeObject(protos ? protos->Find("client") : nullptr);
    Json* user = reply.Find("user");
    // Unlike the parts above, any value but null is passed on as it is, even text or a number.
    out.user = user && !user->IsNull() ? std::move(*user) : Json::Object();
    return out;
}

HandShakeService::HandShakeService(Protocol& protocol) : protocol_(protocol) {}

void HandShakeService::request(const Json& user, HandshakeCallback callback, Dispatch where) {
    // Stored before the send, so the callback is in place however soon the reply comes.
    callback_ = std::move(callback);
    where_ = where;
    protocol_.sendPackage(EncodeRequest(user));
}

void HandShakeService::invokeCallback(HandshakeOutcome outcome, Json user) {
    if (answered_) return;
    // Set even without a callback, so a close after an accepted reply is not reported as a second
    // outcome.
    answered_ = true;
    if (!callback_) return;
    // Copies of the lambda share this one value, which lives until the last of them is gone.
    auto shared = std::make_shared<Json>(std::move(user));
    protocol_.pc().Deliver(
        where_, "the handshake callback",
        [callback = std::move(callback_), outcome, shared] { callback(outcome, *shared); });
    // A moved-from `std::function` has an unspecified state, so it is emptied explicitly.
    callback_ = nullptr;
}

}  // namespace zolt
