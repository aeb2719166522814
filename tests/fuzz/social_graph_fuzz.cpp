// Any text as a social-network graph reply (a friends list, one friend) and, when it is JSON, as
// the server's sent-gold reply, through what the friends' windows take from them: friends are
// built leniently, none is null, and nothing crashes.
#include "account/FBUser.h"
#include "account/GoldGifts.h"
#include "engine/Json.h"
#include "engine/Log.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (zolt::engine::Log::SetLevel(zolt::engine::LogLevel::Off), true);
    (void)quiet;
    if (size > 8192) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto& f : zolt::goldgifts::ReadFriends(text))
        if (!f || f->GoldReceivedTimeLeft != 0) std::abort();
    (void)zolt::goldgifts::ReadFriend(text);
    const auto parsed = zolt::engine::Json::TryParse(text);
    if (!parsed.ok()) return 0;
    (void)zolt::goldgifts::ReadGoldSent(&parsed.value);
    return 0;
}
