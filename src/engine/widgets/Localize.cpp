/*
 * Writes a term's translation into the label on the same object and keeps one registration with a
 * localization manager. Enabling writes first and then registers, while disabling and destruction
 * both end in Unregister. OnLocalize does the writing for every path and leaves the label alone
 * when there is no label or no term.
 */
#include "engine/widgets/Localize.h"

#include "engine/GameObject.h"
#include "engine/widgets/Label.h"

namespace zolt::engine::widgets {

Localize::~Localize() {
    // A component freed without its OnDisable (a silent teardown) must not stay registered.
    Unregister();
}

LocalizationManager& Localize::manager() const {
    return manager_ ? *manager_ : LocalizationManager::Instance();
}

void Localize::SetTerm(std::string term) {
    term_ = std::move(term);
    if (isActiveAndEnabled()) OnLocalize(true);
}

void Localize::SetManager(LocalizationManager* manager) {
    // A component that was not registered only stores the manager; OnEnable picks it up later.
    const bool registered = registeredWith_ != nullptr;
    Unregister();
    manager_ = manager;
    if (registered) {
        registeredWith_ = &this->manager();
        registeredWith_->RegisterTarget(this);
        OnLocalize(true);
    }
}

void Localize::OnLocalize(bool) {
    Label* label = gameObject().GetComponent<Label>();
    if (!label || term_.empty()) return;
    label->SetText(manager().GetTranslation(term_));
}

void Localize::OnEnable() {
    // The label's text must be taken as the term before OnLocalize overwrites it with the
    // translation.
    if (term_.empty())
        if (const Label* label = gameObject().GetComponent<Label>()) term_ = label->text();
    OnLocalize(true);
    if (!registeredWith_) {
        registeredWith_ = &manager();
        registeredWith_->RegisterTarget(this);
    }
}

void Localize::OnDisable() {
    Unregister();
}

void Localize::Unregister() {
    if (!registeredWith_) return;
    // Uses the manager recorded at registration, since manager_ may have changed since. Clearing
    // the pointer makes repeated calls harmless.
    registeredWith_->UnregisterTarget(this);
    registeredWith_ = nullptr;
}

void Localize::Describe(std::string& line) const {
    line += " [localize ";
    line += DumpQuote(term_);
    line += ']';
}

}  // namespace zolt::engine::widgets
