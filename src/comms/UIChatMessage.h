// `UIChatMessage`: a message row of the chat window. Its link rule, `HandleMessageBody`, is
// shared with the rows of mail conversations: a message's text becomes the text of a label that
// reads colour markup, with the message's first map position made a link.
//
// The rule, on the text as the player wrote it:
// 1. A text that holds "~#": the token is the first stretch from a "~" to the last "~" after it
//    with no ")" between them (without the tildes; empty when there is none). When it names a
//    known kingdom (`ChatCoordinates.Set`), every "~" + token + "~" becomes the token's link.
//    Nothing else is looked at, even when that token is not valid.
// 2. Otherwise a text that holds "#" and two ":" or more: the token runs from the first "#" up to
//    the next blank (a trailing comma and all); every occurrence of a valid one becomes its link.
// 3. Anything else stays as it is.
// The link is the turquoise bold "[40E0D0][b][url=" + token + "]" + token + "[/url][/b][-]". All
// of the player's text is escaped (`EscapeSymbols`) around it, so the link's tags are the only
// markup the label reads and the text shows as written; a token that holds "[" or "]", or is too
// long for the label's tag, would break its own link and is left as text, unread.
// Main thread only (it sets the row's coordinates).
#pragma once

#include <string>
#include <string_view>

namespace zolt {

class ChatCoordinates;

class UIChatMessage {
public:
    // The label text of `text`, its token read into `coordinates` (the row's own).
    static std::string HandleMessageBody(std::string_view text, ChatCoordinates& coordinates);
};

}  // namespace zolt
