/*
 * Fills and empties three labels, each of which may be missing. `BindChildren` finds them by name,
 * `SetValues` writes them and `OnDisable` clears them, so the values must be set again after each
 * disabling.
 */
#include "ui/UIGeneralModal.h"

#include "engine/GameObject.h"

namespace zolt {

using engine::widgets::Label;

namespace {
Label* LabelNamed(engine::GameObject& under, std::string_view name) {
    // A missing child, or one without a label, gives null, which the later calls skip.
    engine::GameObject* found = under.FindDescendant(name);
    return found ? found->GetComponent<Label>() : nullptr;
}
}  // namespace

void UIGeneralModal::BindChildren() {
    titleLabel = LabelNamed(gameObject(), "1. Title Label");
    subTitleLabel = LabelNamed(gameObject(), "2. Description");
    messageLabel = LabelNamed(gameObject(), "Message Label");
}

void UIGeneralModal::SetValues(const std::string& title, const std::string& description,
                               const std::string& message) {
    if (Label* l = titleLabel.get()) l->SetText(title);
    if (Label* l = subTitleLabel.get()) l->SetText(description);
    if (Label* l = messageLabel.get()) {
        l->SetText(message);
        l->topAnchor.absolute = description.empty() ? -40 : -55;
    }
    if (Label* l = subTitleLabel.get()) l->UpdateAnchors();
}

void UIGeneralModal::OnDisable() {
    // Only the texts are reset; the message's anchor offset stays until the next `SetValues`.
    for (Label* l : {titleLabel.get(), subTitleLabel.get(), messageLabel.get()})
        if (l) l->SetText({});
}

}  // namespace zolt
