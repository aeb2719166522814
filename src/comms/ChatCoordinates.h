// `ChatCoordinates`: the map position a chat or mail message names, kept on the message's body
// label. A player writes a position as the token "~#" + displayed kingdom + ":" + x + ":" + y + "~"
// (the form the map's copy action puts on the clipboard; x and y inside the kingdom) or without
// the tildes. `Set` reads a token; the label's tap area (its box collider) is on exactly while the
// last token read named a kingdom the kingdom table knows, and a tap (`OnClick`) goes to that place
// on the map.
//
// Reading a token: every "#" removed, the rest split at ":"; anything but three parts leaves
// everything as it was. The first part, when it is a whole 32-bit number, is the kingdom, valid
// when the table has a kingdom of that displayed number; x and y take the second and third parts
// that are whole numbers and keep their previous values for parts that are not. Numbers are read
// as the invariant culture's integers: blanks around, one leading sign, digits.
// Main thread only.
#pragma once

#include "data/AutoClicker.h"
#include "engine/Component.h"
#include "engine/widgets/Events.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace zolt {

class ChatCoordinates : public engine::Component,
                        public engine::widgets::EventReceiver,
                        public OnClickHandler {
public:
    bool IsValidFront = false;    // the last token named a known kingdom
    std::int32_t coordFront = 0;  // its displayed kingdom number
    std::int32_t coordX = 0;      // x inside that kingdom
    std::int32_t coordY = 0;      // y inside that kingdom

    void Set(std::string_view token);
    // The position back to 0, 0 of kingdom 0 (a row that is put away).
    void Reset();
    // To the position on the map, when the last token was valid.
    void OnClick();
    void OnClick(const engine::widgets::PointerEvent&) override { OnClick(); }

    // `text` as the invariant culture reads a 32-bit integer; none when it is not one.
    static std::optional<std::int32_t> ParseInt(std::string_view text);
};

}  // namespace zolt
