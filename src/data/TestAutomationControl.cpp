/*
 * Keeps one atomic flag for the whole process, stored with release and loaded with acquire
 * ordering; parsing the arguments overwrites it either way, so a list without the exact argument
 * clears an earlier true.
 */
#include "data/TestAutomationControl.h"

#include <algorithm>
#include <atomic>

namespace zolt {

namespace {
std::atomic<bool> isTestVersion{false};
}

bool TestAutomationControl::IsTestVersion() {
    return isTestVersion.load(std::memory_order_acquire);
}

void TestAutomationControl::SetIsTestVersion(bool value) {
    isTestVersion.store(value, std::memory_order_release);
}

void TestAutomationControl::FromArguments(const std::vector<std::string_view>& args) {
    SetIsTestVersion(std::find(args.begin(), args.end(), kArgument) != args.end());
}

}  // namespace zolt
