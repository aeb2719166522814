// `TypeHelper::IsDefault`: whether a value equals its type's default (an empty pointer, zero, an
// empty text, a pair of defaults) by the type's own equality. Stateless.
#pragma once

#include <memory>
#include <type_traits>

namespace zolt {

class TypeHelper {
public:
    template <typename T>
    static bool IsDefault(const T& value) {
        if constexpr (std::is_pointer_v<T>)
            return value == nullptr;
        else
            return value == T{};
    }
};

}  // namespace zolt
