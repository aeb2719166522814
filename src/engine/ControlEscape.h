// Text from outside (server messages, routes, player names) on its way to a terminal: control
// characters would move the cursor, recolour, ring or rewrite the user's terminal, so they are
// written as escapes. Pure: safe from any thread.
#pragma once

#include <string>
#include <string_view>

namespace zolt::engine {

// `text` with every control character escaped: "\n", "\r" and "\t" as those two-character
// escapes, the other C0 controls and DEL as "\xNN", the C1 controls (U+0080 to U+009F) as
// "\u00NN", and a byte that starts no valid UTF-8 sequence as "\xNN". Other text, printable
// UTF-8 included, is left as it is.
std::string EscapeControls(std::string_view text);
// Whether `text` is printable ASCII throughout, which EscapeControls leaves as it is (a quick
// test, so that plain lines cost no copy).
bool IsPlainText(std::string_view text);

}  // namespace zolt::engine
