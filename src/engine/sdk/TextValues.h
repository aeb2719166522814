// The text dictionaries that the outside services take with a named event: keys with text
// values, kept in the order the caller gave them (the stand-ins record them that way, so a test
// reads the parameters in order). A plain value type.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zolt::engine::sdk {

using TextValues = std::vector<std::pair<std::string, std::string>>;

}  // namespace zolt::engine::sdk
