// Runs slow work (a download, opening an archive) on the engine's pool and hands its result to
// the main thread, where `deliver` runs in a frame's inbox drain. With no App running, both run
// at once on the calling thread, so tools and plain tests still get their result. When the App
// goes away meanwhile, the pool drops work not yet started and the result is never delivered:
// nobody is left to wait for it.
#pragma once

#include "engine/App.h"

#include <functional>
#include <memory>
#include <utility>

namespace zolt::engine::detail {

template <typename Result>
void RunOffMainThread(std::function<Result()> work, std::function<void(Result)> deliver) {
    if (!App::TryCurrent()) {
        deliver(work());
        return;
    }
    auto job = std::make_shared<std::pair<std::function<Result()>, std::function<void(Result)>>>(
        std::move(work), std::move(deliver));
    App::PostToPool([job] {
        auto result = std::make_shared<Result>(job->first());
        App::PostToMain([job, result] { job->second(std::move(*result)); });
    });
}

}  // namespace zolt::engine::detail
