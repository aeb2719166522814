/*
 * Logs the templates' failures here, so their header needs no log include.
 */
#include "data/LinqExtensions.h"

#include "engine/Log.h"

namespace zolt::detail {

void LogLinqError(std::string_view error) {
    engine::Log::Error("{}", error);
}

}  // namespace zolt::detail
