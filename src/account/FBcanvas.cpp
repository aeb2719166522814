/*
 * Keeps one string behind a mutex; reads return a copy, so no caller holds a reference while
 * another thread stores.
 */
#include "account/FBcanvas.h"

#include <mutex>
#include <utility>

namespace zolt {

namespace {
std::mutex hrefMutex;
std::string href;
}  // namespace

std::string FBcanvas::windowLocationHref() {
    std::lock_guard lock(hrefMutex);
    return href;
}

void FBcanvas::SetWindowLocationHref(std::string newHref) {
    std::lock_guard lock(hrefMutex);
    href = std::move(newHref);
}

}  // namespace zolt
