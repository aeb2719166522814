/*
 * Backs the scene singletons with a thread check, readable type names and one shared error
 * message.
 */
#include "data/SingletonSupport.h"

#include "engine/App.h"
#include "engine/Log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace zolt::detail {

bool CanSearchScenes() {
    // Without a current App the answer is false, so a caller gets null instead of starting a
    // search.
    const engine::App* app = engine::App::TryCurrent();
    return app && app->IsMainThread();
}

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    // `__cxa_demangle` allocates its result with malloc, hence the `free` deleter.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

void LogMissingInstance(std::string_view typeName) {
    engine::Log::Error("An instance of {} is needed in the scene, but there is none.", typeName);
}

}  // namespace zolt::detail
