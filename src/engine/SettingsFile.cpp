#include "engine/SettingsFile.h"

#include "engine/Log.h"
#include "engine/PrivateFile.h"

#include <string>

namespace zolt::engine {

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    auto begin = text.find_first_not_of(blanks);
    if (begin == std::string_view::npos) return {};
    return text.substr(begin, text.find_last_not_of(blanks) - begin + 1);
}

SettingsFileStatus ReadSettingsFile(
    const std::filesystem::path& file, std::size_t maxBytes, std::string_view what,
    const std::function<bool(std::string_view name, std::string_view value)>& apply) {
    auto read = PrivateFile::Read(file, maxBytes);
    if (read.status == PrivateFile::ReadStatus::Missing) return SettingsFileStatus::Missing;
    if (read.status != PrivateFile::ReadStatus::Ok) {
        Log::Warning("{} {} cannot be read; using the defaults", what, file.string());
        return SettingsFileStatus::Unreadable;
    }
    std::string_view rest = read.bytes;
    for (int line = 1; !rest.empty(); ++line) {
        auto end = rest.find('\n');
        std::string_view entry = TrimBlanks(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (entry.empty() || entry[0] == '#' || entry[0] == ';') continue;
        auto eq = entry.find('=');
        std::string_view name = TrimBlanks(entry.substr(0, eq));
        bool ok = eq != std::string_view::npos && apply(name, TrimBlanks(entry.substr(eq + 1)));
        if (!ok) Log::Warning("{} {}:{}: '{}' ignored", what, file.string(), line, name);
    }
    return SettingsFileStatus::Read;
}

}  // namespace zolt::engine
