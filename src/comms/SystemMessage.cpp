/*
 * Turns one JSON message into a typed value: the common fields are read first, then the kind is
 * chosen by testing "items" and after it the link. PackIdOf supplies the number that makes a link
 * a promotion.
 */
#include "comms/SystemMessage.h"

#include "engine/Log.h"
#include "engine/RecordField.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace zolt {

using engine::Json;

namespace {

constexpr std::string_view kPackMark = "Pack Id:";

// The link with every "Pack Id:" taken out, read as a whole number with spaces around it allowed.
std::optional<std::int32_t> PackIdOf(std::string link) {
    // Each search starts again at the front, so a mark formed by a removal goes too: "Pack Pack
    // Id:Id:7" becomes "Pack Id:7", then "7".
    for (std::size_t at = link.find(kPackMark); at != std::string::npos; at = link.find(kPackMark))
        link.erase(at, kPackMark.size());
    std::string_view text = link;
    const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    // from_chars accepts a minus sign but no plus, so one leading plus is dropped here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The number must use up the whole text: " 42 " gives 42, while "42a", an empty text or a
    // value beyond 32 bits gives nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
    return id;
}

}  // namespace

SystemMessage::SystemMessage(const Json& message) {
    ReadField(message, "subject", Subject);
    ReadField(message, "body", Body);
    ReadField(message, "id", Id);
    ReadField(message, "read", IsRead);
    ReadField(message, "claimed", IsRewardClaimed);
    ReadField(message, "timestamp", Timestamp);
    std::string link;
    ReadField(message, "link", link);
    if (const Json* items = message.Find("items")) {
        MessageType = SystemMessageType::Reward;
        // "items" of another type still makes the message a Reward, with Rewards left null.
        if (items->IsArray()) Rewards = engine::Share(items->Clone());
    } else if (link.find("http:") != std::string::npos) {
        MessageType = SystemMessageType::Link;
        Link = std::move(link);
    } else if (link.find(kPackMark) != std::string::npos) {
        if (const auto packId = PackIdOf(link)) {
            MessageType = SystemMessageType::Promotion;
            PackId = *packId;
        } else {
            engine::Log::Warning("Mail: system message {} names no pack in its link: {}", Id,
                                 link);
        }
    }
}

}  // namespace zolt
