// `LinqExtensions`: list chunking and the arg-min and arg-max of a sequence by a key.
//
// `ChunkBy` puts item i into chunk i / chunkSize, in order; a size of 0 puts every item into one
// chunk (a negative size counts as its magnitude). `MinBy` and `MaxBy` fold from the first
// element: an element with a key replaces a best that is empty (a null pointer or an empty
// optional) or has no key, and replaces a keyed best only when it is strictly smaller (larger),
// so ties keep the earlier element. The selector gives a key, or an optional key where "no key"
// is possible. Failures are results: an absent sequence, an empty selector and an empty sequence
// give no element and log "The source is null", "The selector is null" or "The sequence contains
// no elements". Stateless.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zolt {

namespace detail {
void LogLinqError(std::string_view error);

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
bool IsEmptyElement(const T& value) {
    if constexpr (std::is_pointer_v<T> || IsOptional<T>::value)
        return !value;
    else
        return false;
}

template <typename K>
bool HasKey(const K& key) {
    if constexpr (IsOptional<K>::value)
        return key.has_value();
    else
        return true;
}

template <typename K>
const auto& KeyValue(const K& key) {
    if constexpr (IsOptional<K>::value)
        return *key;
    else
        return key;
}

template <typename S>
bool IsEmptySelector(const S& selector) {
    if constexpr (std::is_constructible_v<bool, const S&>)
        return !static_cast<bool>(selector);
    else
        return false;
}
}  // namespace detail

class LinqExtensions {
public:
    template <typename T>
    static std::vector<std::vector<T>> ChunkBy(const std::vector<T>& source, int chunkSize) {
        std::vector<std::vector<T>> chunks;
        if (source.empty()) return chunks;
        std::size_t size =
            chunkSize == 0 ? source.size()
                           : static_cast<std::size_t>(std::abs(static_cast<long long>(chunkSize)));
        chunks.reserve((source.size() + size - 1) / size);
        for (std::size_t i = 0; i < source.size(); i += size) {
            std::size_t end = i + size < source.size() ? i + size : source.size();
            chunks.emplace_back(source.begin() + static_cast<std::ptrdiff_t>(i),
                                source.begin() + static_cast<std::ptrdiff_t>(end));
        }
        return chunks;
    }

    template <typename T, typename Selector>
    static std::optional<T> MinBy(const std::vector<T>* source, const Selector& selector) {
        return Fold(source, selector,
                    [](const auto& best, const auto& next) { return next < best; });
    }
    template <typename T, typename Selector>
    static std::optional<T> MinBy(const std::vector<T>& source, const Selector& selector) {
        return MinBy(&source, selector);
    }

    template <typename T, typename Selector>
    static std::optional<T> MaxBy(const std::vector<T>* source, const Selector& selector) {
        return Fold(source, selector,
                    [](const auto& best, const auto& next) { return best < next; });
    }
    template <typename T, typename Selector>
    static std::optional<T> MaxBy(const std::vector<T>& source, const Selector& selector) {
        return MaxBy(&source, selector);
    }

private:
    template <typename T, typename Selector, typename Better>
    static std::optional<T> Fold(const std::vector<T>* source, const Selector& selector,
                                 Better better) {
        if (!source) {
            detail::LogLinqError("The source is null");
            return std::nullopt;
        }
        if (detail::IsEmptySelector(selector)) {
            detail::LogLinqError("The selector is null");
            return std::nullopt;
        }
        if (source->empty()) {
            detail::LogLinqError("The sequence contains no elements");
            return std::nullopt;
        }
        std::size_t best = 0;
        for (std::size_t i = 1; i < source->size(); ++i) {
            const T& candidate = (*source)[i];
            const T& current = (*source)[best];
            if (detail::IsEmptyElement(current)) {
                best = i;
                continue;
            }
            auto bestKey = selector(current);
            if (!detail::HasKey(bestKey)) {
                best = i;
                continue;
            }
            if (detail::IsEmptyElement(candidate)) continue;  // no key to read from it
            auto nextKey = selector(candidate);
            if (!detail::HasKey(nextKey)) continue;
            if (better(detail::KeyValue(bestKey), detail::KeyValue(nextKey))) best = i;
        }
        return (*source)[best];
    }
};

}  // namespace zolt
