// `Localize`: keeps the label on its object showing the translation of a term. Main thread only.
// When enabled it writes the translation (right-to-left fix as the package applies it) into the
// label and registers with the localization package, which calls it again whenever the
// language changes; when disabled or destroyed it unregisters. A component without a term takes
// the label's text as its term when it is first enabled. The package is the game's unless another
// is given, which must then outlive the component.
#pragma once

#include "engine/Component.h"
#include "engine/LocalizationManager.h"
#include "engine/widgets/Dump.h"

#include <string>

namespace zolt::engine::widgets {

class Localize : public Component, public LocalizeTarget, public Describable {
public:
    ~Localize() override;

    const std::string& term() const { return term_; }
    // Writes the new term's text at once when enabled.
    void SetTerm(std::string term);
    void SetManager(LocalizationManager* manager);

    void OnLocalize(bool force) override;
    void Describe(std::string& line) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LocalizationManager& manager() const;
    void Unregister();

    std::string term_;
    LocalizationManager* manager_ = nullptr;
    LocalizationManager* registeredWith_ = nullptr;
};

}  // namespace zolt::engine::widgets
