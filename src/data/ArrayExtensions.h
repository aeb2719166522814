// `ArrayExtensions::ToList`: a new list with an array's elements in order. Stateless.
#pragma once

#include <span>
#include <type_traits>
#include <vector>

namespace zolt {

class ArrayExtensions {
public:
    template <typename T, std::size_t N>
    static std::vector<std::remove_cv_t<T>> ToList(std::span<T, N> array) {
        return std::vector<std::remove_cv_t<T>>(array.begin(), array.end());
    }
    template <typename T, std::size_t N>
    static std::vector<T> ToList(const T (&array)[N]) {
        return std::vector<T>(array, array + N);
    }
};

}  // namespace zolt
