// The small "name = value" settings files under data/ (device, time servers, bundles): one
// setting a line, blanks around both sides trimmed, lines starting with '#' or ';' and empty
// lines skipped. `ReadSettingsFile` hands each setting to `apply`, which answers whether it took
// it; a line without '=' or one `apply` refuses is logged once with its file and line number
// ("<what> <file>:<line>: '<name>' ignored"). A missing file is no error and reads nothing; one
// that cannot be read or is larger than `maxBytes` is logged and read as empty. Any thread.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>

namespace zolt::engine {

enum class SettingsFileStatus { Read, Missing, Unreadable };

SettingsFileStatus ReadSettingsFile(
    const std::filesystem::path& file, std::size_t maxBytes, std::string_view what,
    const std::function<bool(std::string_view name, std::string_view value)>& apply);

// Blanks (space, tab, CR, LF, VT, FF) taken off both ends.
std::string_view TrimBlanks(std::string_view text);

}  // namespace zolt::engine
