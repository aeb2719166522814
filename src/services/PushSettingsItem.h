// `PushSettingsItem`: the player's choice for one kind of push notification (`ItemId`, as the
// server numbers it), shown in section `CategoryId` of the settings window: off, text only, or
// text with sound. The model root keeps the fifteen of them in `Game.PushSettings`, rebuilt from
// the login data; the window changes them in place and sends the modified ones back.
//
// Wire values: "on" reads 2, "off" 0, any other text 1 (text only); written back as "off",
// "textOnly", "on" (any other number also "on"). A plain value; main thread, like the model.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zolt {

class PushSettingsItem {
public:
    static constexpr std::int32_t kOff = 0;
    static constexpr std::int32_t kTextOnly = 1;
    static constexpr std::int32_t kOn = 2;

    PushSettingsItem(std::uint32_t categoryId, std::string_view valueString, std::uint32_t itemId);

    // A change by the player: sets the value and marks the item modified.
    void UpdateValue(std::int32_t value) {
        Value = value;
        Modified = true;
    }
    // The wire value of `Value`.
    std::string GetStringValue() const;

    std::uint32_t CategoryId = 0;
    std::uint32_t ItemId = 0;
    std::int32_t Value = kOn;
    bool Modified = false;  // set by `UpdateValue`, never cleared
};

}  // namespace zolt
