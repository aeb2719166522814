// `ActionExtensions::Fire`: calls a callback with its arguments when it is set and does nothing
// when it is empty, so an optional callback needs no test at the call site. Any thread; the
// callback runs on the caller's thread.
#pragma once

#include <functional>
#include <utility>

namespace zolt {

class ActionExtensions {
public:
    template <typename... Params, typename... Args>
    static void Fire(const std::function<void(Params...)>& callback, Args&&... args) {
        if (callback) callback(std::forward<Args>(args)...);
    }
};

}  // namespace zolt
