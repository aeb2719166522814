// Any text as the app-request dialog's result and as the friends' graph replies that the
// invitations window and the gold mine's friends read: none of it may crash, and a batch's tokens
// are remembered only for a result that names its request and was not cancelled.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "account/UIFacebookInviteFriends.h"
#include "account/UIGoldMineWindow.h"
#include "core/Game.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/sdk/SocialNetwork.h"

using zolt::Game;
using zolt::engine::Json;
using Social = zolt::engine::sdk::SocialNetwork;

namespace {

struct Windows {
    zolt::UIFacebookInviteFriends* invitations;
    zolt::UIGoldMineWindow* mine;
};

Windows& TheWindows() {
    static Windows windows = [] {
        zolt::engine::Log::SetLevel(zolt::engine::LogLevel::Off);
        static zolt::engine::App app(zolt::engine::ClockMode::Manual, 1);
        auto& object = zolt::engine::GameObject::Create("Friends");
        return Windows{object.AddComponent<zolt::UIFacebookInviteFriends>(),
                       object.AddComponent<zolt::UIGoldMineWindow>()};
    }();
    return windows;
}

// What a dialog's result must hold for its batch to count as sent.
bool Confirms(std::string_view raw) {
    const auto parsed = Json::TryParse(raw);
    if (!parsed.value.IsObject() || parsed.value.Has("cancelled")) return false;
    const Json* request = parsed.value.Find("request");
    return request && request->IsScalar() && !request->IsNull();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 8192) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    Windows& windows = TheWindows();
    const std::vector<std::string> tokens{"t1", "t2"};
    for (const bool failed : {false, true}) {
        auto& used = Game::Instance().FacebookInvitedTokens;
        used.clear();
        windows.invitations->CallInvitesCallback({text, failed ? "error" : ""}, tokens);
        const bool remembered = !used.empty();
        if (remembered != (!failed && !text.empty() && Confirms(text))) __builtin_trap();
        if (remembered && used != tokens) __builtin_trap();

        const Social::GraphResult graph{text, failed ? "error" : ""};
        windows.invitations->APICallback(graph);
        windows.mine->playingFriends.clear();
        windows.mine->APICallback(graph);
    }
    // The row routines and sent-gold requests started above end here, not in later runs.
    windows.invitations->StopAllRoutines();
    windows.mine->StopAllRoutines();
    Game::Instance().FacebookInvitedTokens.clear();
    return 0;
}
