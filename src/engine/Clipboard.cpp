/*
 * Holds one string, created on first use; the reference from `Text()` shows later `SetText` calls
 * too.
 */
#include "engine/Clipboard.h"

#include <utility>

namespace zolt::engine {

namespace {
std::string& Stored() {
    static std::string text;
    return text;
}
}  // namespace

const std::string& Clipboard::Text() {
    return Stored();
}

void Clipboard::SetText(std::string text) {
    Stored() = std::move(text);
}

}  // namespace zolt::engine
