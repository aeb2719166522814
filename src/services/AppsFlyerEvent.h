// `AppsFlyerEvent`: one value-player action of the server configuration's "appsflyerEvents"
// "actions": which game action it is, how many times it must happen before it scores, and the
// points it then adds once. The action's name is also the preferences key of its counter on the
// device. A plain record.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zolt {

class AppsFlyerEvent {
public:
    enum class EventName : std::int32_t {
        None = 0,
        collectQuest = 1,
        startResearch = 2,
        startTrain = 3,
        readConversation = 4,
        readReport = 5,
        readSystemMessage = 6,
        useHeroSkillPoints = 7,
        requestHelp = 8,
        helpAll = 9,
        freeTeleport = 10,
        changeName = 11,
        connectFacebook = 12,
        sendChatMessage = 13,
        activateVip = 14,
        purchaseStoreItem = 15,
        connectEmail = 16,
        replyConversation = 17,
        startConversation = 18,
    };
    // The enumerators' names in numeric order.
    // clang-format off
    static constexpr std::array<std::string_view, 19> kNames{
        "None", "collectQuest", "startResearch", "startTrain", "readConversation", "readReport",
        "readSystemMessage", "useHeroSkillPoints", "requestHelp", "helpAll", "freeTeleport",
        "changeName", "connectFacebook", "sendChatMessage", "activateVip", "purchaseStoreItem",
        "connectEmail", "replyConversation", "startConversation"};
    // clang-format on

    // The enumerator of that exact name (case as written); none for any other text.
    static std::optional<EventName> Parse(std::string_view name);
    static std::string_view NameOf(EventName name);

    AppsFlyerEvent(EventName name, std::int32_t count, std::int32_t points)
        : Name(name), Count(count), Points(points) {}

    EventName Name = EventName::None;
    std::int32_t Count = 0;
    std::int32_t Points = 0;
};

}  // namespace zolt
