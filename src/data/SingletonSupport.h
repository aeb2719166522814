// What the two scene-singleton bases (`ZOLT::Singleton` in data/ZOLT/Singleton.h and `Singleton`
// in data/Singleton.h) share outside their templates: whether this thread may search the loaded
// scenes, the full name of a managed type, and the error logged when a needed one is missing.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace zolt::detail {

// True on the main thread of a running App: the only place where scenes may be searched.
bool CanSearchScenes();

// The full C++ name of a type ("zolt::PomeloManager"); the mangled name if it can't be read.
std::string DemangledName(const std::type_info& type);

template <typename T>
const std::string& TypeName() {
    static const std::string name = DemangledName(typeid(T));
    return name;
}

// "An instance of <type> is needed in the scene, but there is none." as an error.
void LogMissingInstance(std::string_view typeName);

}  // namespace zolt::detail
