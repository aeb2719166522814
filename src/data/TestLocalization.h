// `TestLocalization`: a test component that walks the localization package between two languages.
// Three seconds of engine time after it starts, and then every three seconds, it logs "Language: "
// and the current language, then switches: "English" becomes "Romanian", any other becomes
// "English" (a language the tables do not offer is refused by the package, which logs it). It
// works on the game's package unless given another, which must outlive it. Main thread only.
#pragma once

#include "engine/Component.h"

namespace zolt {

namespace engine {
class LocalizationManager;
}

class TestLocalization : public engine::Component {
public:
    static constexpr double kPeriod = 3.0;

    TestLocalization();
    explicit TestLocalization(engine::LocalizationManager& package) : package_(&package) {}

protected:
    void Start() override;

private:
    void Switch();

    engine::LocalizationManager* package_;
};

}  // namespace zolt
