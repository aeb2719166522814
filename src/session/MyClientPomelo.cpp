/*
 * Builds the test window, ties its two buttons to one PomeloClient, and can run the whole window
 * from the command line. Connect makes the client that SendMessage needs; the callbacks of both
 * append to itsLogString, and the label only mirrors that text. RunTestClient clicks the buttons
 * by their object names and then searches itsLogString for the prefixes the callbacks write, so a
 * changed name or prefix has to be changed on both sides.
 */
#include "session/MyClientPomelo.h"

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dump.h"
#include "engine/widgets/Events.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "session/PomeloClient.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

namespace zolt {

namespace widgets = engine::widgets;
using engine::GameObject;
using engine::Json;
using engine::Ref;

namespace {

constexpr std::string_view kOption = "--test-client";

// The layout of the immediate-mode original: top-left corners, 10 units apart.
void PlaceTopLeft(widgets::Widget& w, float x, float y, int width, int height) {
    w.SetRawPivot(widgets::Pivot::TopLeft);
    w.SetDimensions(width, height);
    // Callers give y as a distance down from the top, hence the sign: a y of 110 becomes -110.
    w.gameObject().transform().SetLocalPosition({x, -y, 0});
}

// The name serves as the object's name, by which RunTestClient finds the button, and as the
// visible caption. The caption's depth of 2 puts it above the sprite's 1.
void MakeButton(GameObject& parent, std::string name, float x, std::function<void()> onClick) {
    GameObject& object = parent.AddChild(name);
    auto* sprite = object.AddComponent<widgets::Sprite>();
    PlaceTopLeft(*sprite, x, 10, MyClientPomelo::kButtonSize, MyClientPomelo::kButtonSize);
    sprite->SetDepth(1);
    object.AddComponent<widgets::BoxCollider>();
    object.AddComponent<widgets::Button>()->onClick.Add(std::move(onClick));
    auto* caption = object.AddChild("Label").AddComponent<widgets::Label>();
    caption->SetDepth(2);
    caption->SetDimensions(MyClientPomelo::kButtonSize, MyClientPomelo::kButtonSize);
    // The sprite's origin is its top-left corner, so its middle is half a button right and down:
    // (45, -45) for a size of 90.
    caption->gameObject().transform().SetLocalPosition(
        {MyClientPomelo::kButtonSize / 2.0f, -MyClientPomelo::kButtonSize / 2.0f, 0});
    caption->SetText(std::move(name));
}

}  // namespace

MyClientPomelo::~MyClientPomelo() = default;

void MyClientPomelo::Awake() {
    GameObject& window = gameObject();
    MakeButton(window, "Connect", 10, [this] { Connect(); });
    MakeButton(window, "Send Message", 110, [this] { SendMessage(); });
    auto* log = window.AddChild("Log").AddComponent<widgets::Label>();
    log->SetSupportEncoding(false);
    log->SetOverflow(widgets::Overflow::ClampContent);
    PlaceTopLeft(*log, 10, 110, kLogSize, kLogSize);
    // Text may have been gathered before the label existed; Append keeps it in itsLogString, and
    // this line shows it.
    log->SetText(itsLogString);
    log_ = log;
}

// Lets go of the client when the component is destroyed, without waiting for the destructor.
void MyClientPomelo::OnDestroy() {
    itsClient.reset();
}

widgets::Label* MyClientPomelo::logLabel() const {
    return log_.get();
}

void MyClientPomelo::Append(std::string_view head, const Json& json) {
    itsLogString += head;
    json.WriteTo(itsLogString);
    itsLogString += '\n';
    if (widgets::Label* log = log_.get()) log->SetText(itsLogString);
}

void MyClientPomelo::Connect() {
    itsClient.reset();  // one connection at a time: the previous one is disposed first
    itsClient = PomeloClient::Create(itsURL, itsPort);
    if (!itsClient) return;  // Create has logged why
    // The callbacks can run after this window is destroyed, so they capture a Ref, which then
    // reads as null, and not a bare this.
    Ref<MyClientPomelo> self(this);
    itsClient->Connect([self](HandshakeOutcome outcome, const Json& user) {
        MyClientPomelo* window = self.get();
        if (!window) return;
        if (outcome == HandshakeOutcome::Accepted) {
            window->Append("Connection Established: ", user);
        } else {
            engine::Log::Warning("MyClientPomelo: the handshake with {}:{} {}", window->itsURL,
                                 window->itsPort,
                                 outcome == HandshakeOutcome::Refused ? "was refused" : "closed");
        }
    });
}

void MyClientPomelo::SendMessage() {
    // Tests only that a client exists, not that its handshake has finished.
    if (!itsClient) {
        engine::Log::Warning("MyClientPomelo: not connected; press Connect first");
        return;
    }
    Json body = Json::Object();
    body.Set("msg", Json::String("Hello World!"));
    Ref<MyClientPomelo> self(this);
    itsClient->request(kEntryRoute, body, [self](Json reply) {
        if (MyClientPomelo* window = self.get()) window->Append("Message Received: ", reply);
    });
}

bool HasTestClientOption(int argc, const char* const* argv) {
    // Index 0 is the program's name, so the search starts at 1.
    for (int i = 1; argv && i < argc; ++i)
        if (argv[i] && argv[i] == kOption) return true;
    return false;
}

int RunTestClient(int argc, const char* const* argv) {
    // Stops at the option, or at argc when it is absent; the bounds test below then fails and
    // leaves host empty, which leads to the usage line.
    int at = 1;
    while (argv && at < argc && !(argv[at] && argv[at] == kOption)) ++at;
    std::string_view host, portText;
    if (argv && at + 2 < argc && argv[at + 1] && argv[at + 2]) {
        host = argv[at + 1];
        portText = argv[at + 2];
    }
    unsigned port = 0;
    const auto parsed = std::from_chars(portText.data(), portText.data() + portText.size(), port);
    // The end pointer must be reached, so "3014x" is refused although its digits parse. "70000"
    // parses too and is refused by the range.
    if (host.empty() || parsed.ec != std::errc() ||
        parsed.ptr != portText.data() + portText.size() || port < 1 || port > 65535) {
        std::fprintf(stderr, "usage: zolt-client --test-client HOST PORT (PORT 1 to 65535)\n");
        return 2;
    }

    constexpr double kWaitSeconds = 10.0;
    engine::App app(engine::ClockMode::Real);
    app.SetFrameDelta(1.0 / 30.0);
    GameObject& root = GameObject::Create("MyClientPomelo");
    auto* window =
        root.AddComponent<MyClientPomelo>(std::string(host), static_cast<std::uint16_t>(port));
    app.Step();
    Ref<MyClientPomelo> live(window);
    // Runs the app in slices of 0.05 s so that the client's callbacks can be delivered between
    // looks at the log. Both the loop and the result test live, since the window may be destroyed
    // while the app runs.
    const auto waitFor = [&](std::string_view text) {
        const double until = app.clock().realtimeSinceStartup() + kWaitSeconds;
        while (live && live->itsLogString.find(text) == std::string::npos &&
               app.clock().realtimeSinceStartup() < until)
            app.RunFor(0.05);
        return live && live->itsLogString.find(text) != std::string::npos;
    };

    // Testing itsClient right after the click makes a failed Create end the run at once instead of
    // after the full wait.
    bool ok = widgets::Click(root, "Connect") == widgets::ClickResult::Clicked && live &&
              live->itsClient && waitFor("Connection Established: ");
    ok = ok && widgets::Click(root, "Send Message") == widgets::ClickResult::Clicked &&
         waitFor("Message Received: ");
    // The dump and the log are printed on failure too, when they show how far the run got.
    fmt::print("{}\n", widgets::Dump(root));
    if (live) fmt::print("{}", live->itsLogString);
    fmt::print("zolt-client --test-client {}:{}: {}\n", host, port,
               ok ? "connected and answered" : "no answer");
    std::fflush(stdout);
    return ok ? 0 : 1;
}

}  // namespace zolt
