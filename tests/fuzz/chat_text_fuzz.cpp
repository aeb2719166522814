// Chat texts and join replies come from other players and the server as any bytes. The link rule
// must leave the link's tags the only markup the label reads (every other run plain and
// unstyled, a text without a link printed exactly as written); the history reader must take any
// JSON document without failing, keep at most its bound of messages, and only messages.
#include "comms/ChatChannels.h"
#include "comms/ChatCoordinates.h"
#include "comms/ChatMessage.h"
#include "comms/UIChatMessage.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Markup.h"
#include "map/KingdomsHandler.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace zolt;
using engine::widgets::TextRun;

namespace {

ChatCoordinates& Row() {
    static ChatCoordinates* row = [] {
        engine::Log::SetConsole(false);
        static engine::App app(engine::ClockMode::Manual);
        KingdomsHandler table(engine::Share(
            engine::Json::Parse(R"({"0": {"displayedId": 1}, "11": {"displayedId": 12}})").value));
        engine::GameObject& body = engine::GameObject::Create("Body");
        body.AddComponent<engine::widgets::BoxCollider>();
        return body.AddComponent<ChatCoordinates>();
    }();
    return *row;
}

bool Repeats(std::string_view text, std::string_view unit) {
    if (unit.empty() || text.empty() || text.size() % unit.size() != 0) return false;
    for (std::size_t at = 0; at < text.size(); at += unit.size())
        if (text.substr(at, unit.size()) != unit) return false;
    return true;
}

bool SameHue(engine::Color a, engine::Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

void CheckLinks(std::string_view text) {
    static const engine::Color turquoise = [] {
        engine::Color c;
        engine::widgets::ParseHexColor("40E0D0", c);
        return c;
    }();
    const std::string shown = UIChatMessage::HandleMessageBody(text, Row());
    std::string printed;
    bool linked = false;
    for (const TextRun& run : engine::widgets::ParseMarkup(shown)) {
        printed += run.text;
        const bool styled = run.bold || run.italic || run.underline || run.strike ||
                            run.subscript || run.superscript;
        if (run.url.empty()) {
            if (styled || !SameHue(run.color, engine::Color::White())) std::abort();
            continue;
        }
        // The link: its token (once, or more where links touch), in turquoise bold.
        if (!Repeats(run.text, run.url) || !run.bold || run.italic || run.underline || run.strike ||
            run.subscript || run.superscript || !SameHue(run.color, turquoise))
            std::abort();
        linked = true;
    }
    if (!linked && printed != text) std::abort();
    if (linked && !Row().IsValidFront) std::abort();
}

void CheckHistory(std::string_view text) {
    engine::JsonResult parsed = engine::Json::TryParse(text);
    if (!parsed.ok()) return;
    const ChatChannels::History history = ChatChannels::ReadHistory(parsed.value);
    if (history.size() > ChatChannels::kMaxHistory) std::abort();
    if (parsed.value.IsArray() && history.size() > parsed.value.Size()) std::abort();
    for (const auto& message : history)
        if (!message) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckLinks(text);
    CheckHistory(text);
    return 0;
}
