// Reading a list of records from a server array: `read` gets each element that is an object, in
// the array's order. An element of another kind is skipped and a list that is no array gives
// none, each with one log line naming `what`; null or absent gives none, silently.
#pragma once

#include "engine/Json.h"
#include "engine/Log.h"

#include <cstddef>
#include <string_view>

namespace zolt {

template <typename Read>
void ForEachObject(const engine::Json* list, std::string_view what, Read&& read) {
    if (!list || list->IsNull()) return;
    if (!list->IsArray()) {
        engine::Log::Warning("{}: not an array; none read", what);
        return;
    }
    std::size_t index = 0;
    for (const engine::Json& element : list->Elements()) {
        if (element.IsObject())
            read(element);
        else
            engine::Log::Warning("{}: element {} is not an object; skipped", what, index);
        ++index;
    }
}

}  // namespace zolt
