/*
 * Formats a label and a value as one line of markup, asking the localization manager for the
 * reading direction each time, so a language change shows in the next line built.
 */
#include "map/MapDetailLines.h"

#include "engine/LocalizationManager.h"

#include <fmt/format.h>

namespace zolt {

bool MapDetailLines::RightToLeft() {
    return engine::LocalizationManager::Instance().IsRight2Left();
}

std::string MapDetailLines::Colored(std::string_view label, std::string_view value) {
    if (RightToLeft())
        return fmt::format("{}{}{}[b] :{}[/b]", kValueColor, value, kColorEnd, label);
    // The blank after the colon sits inside the bold part, before the value's colour starts.
    return fmt::format("[b]{}: [/b]{}{}{}", label, kValueColor, value, kColorEnd);
}

std::string MapDetailLines::Plain(std::string_view label, std::string_view value) {
    if (RightToLeft()) return fmt::format("{}[b] :{}[/b]", value, label);
    return fmt::format("[b]{}: [/b]{}", label, value);
}

std::string MapDetailLines::Coordinates(std::string_view label, std::string_view value) {
    if (RightToLeft())
        return fmt::format("{} {}{}[b] :{}[/b]", kValueColor, value, kColorEnd, label);
    // Unlike the other two forms, this one adds no colon when reading left to right.
    return fmt::format("[b]{}[/b]{} {}{}", label, kValueColor, value, kColorEnd);
}

}  // namespace zolt
