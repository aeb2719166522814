// `MyClientPomelo`: a small test window for the protocol client, driven by hand (or by
// `RunTestClient`). It shows two buttons of 90 by 90 units, "Connect" and "Send Message", and below
// them the log text in an area of 300 by 300 units (plain text: server JSON is never read as
// markup). The window's widgets are children of its object, made when it wakes.
//
// "Connect" makes a `PomeloClient` for `itsURL` and `itsPort` (without a close callback; the
// connection attempt blocks the frame for at most the client's connect timeout) and starts its
// handshake with no user data; when the handshake is accepted it appends "Connection Established:
// " and the handshake's user JSON. "Send Message" sends a request on "connector.entryHandler.entry"
// with {"msg":"Hello World!"} and appends "Message Received: " and the reply's JSON when it comes
// (a request that cannot be sent is answered {"code":0}, which is appended too; with no client it
// logs a warning instead). Every log line ends with a line break. A failed connection or a refused
// handshake goes to the engine log, not to the window.
//
// Threads: the client's callbacks run on the main thread, and hold the window by `Ref`, so a reply
// that comes after the window is gone is dropped. The window owns its client; destroying it (or
// pressing "Connect" again) disposes the client, which joins the client's I/O thread.
#pragma once

#include "engine/Component.h"
#include "engine/Json.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace zolt {

namespace engine::widgets {
class Label;
}

class PomeloClient;

class MyClientPomelo : public engine::Component {
public:
    static constexpr std::string_view kEntryRoute = "connector.entryHandler.entry";
    static constexpr int kButtonSize = 90;
    static constexpr int kLogSize = 300;

    std::string itsURL = "127.0.0.1";
    std::uint16_t itsPort = 3014;
    std::shared_ptr<PomeloClient> itsClient;
    std::string itsLogString;

    MyClientPomelo() = default;
    MyClientPomelo(std::string url, std::uint16_t port) : itsURL(std::move(url)), itsPort(port) {}
    ~MyClientPomelo() override;

    // What the two buttons do.
    void Connect();
    void SendMessage();

    engine::widgets::Label* logLabel() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Append(std::string_view head, const engine::Json& json);

    engine::Ref<engine::widgets::Label> log_;
};

// `zolt-client --test-client HOST PORT`: whether the options ask for the test window.
bool HasTestClientOption(int argc, const char* const* argv);
// Runs the test window on a real clock against HOST and PORT as a player would: taps "Connect",
// waits for the handshake, taps "Send Message", waits for the reply (at most 10 s each), then
// prints the window's widget dump and its log text. 0 when both arrived, 1 when one did not, 2
// with a usage line when HOST or PORT is missing or PORT is not a number from 1 to 65535. Makes
// and ends its own App, so it is called with none running (from main).
int RunTestClient(int argc, const char* const* argv);

}  // namespace zolt
