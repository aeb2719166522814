/*
 * Toggles the package's language on a repeating call that the component sets up when it starts.
 */
#include "data/TestLocalization.h"

#include "engine/LocalizationManager.h"
#include "engine/Log.h"

#include <string>

namespace zolt {

TestLocalization::TestLocalization() : package_(&engine::LocalizationManager::Instance()) {}

void TestLocalization::Start() {
    InvokeRepeating(
        "Switch", [this] { Switch(); }, kPeriod, kPeriod);
}

void TestLocalization::Switch() {
    const std::string current = package_->CurrentLanguage();
    engine::Log::Info("Language: {}", current);
    // Decided from the name read before the switch: starting from "German", the first tick asks
    // for "English" and, once that is accepted, the next asks for "Romanian".
    package_->SetCurrentLanguage(current == "English" ? "Romanian" : "English");
}

}  // namespace zolt
