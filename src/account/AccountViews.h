// What the account's views share: the small builders of their widgets (a label, an input, a
// button with its action), the screens of a link modal switched inside it, and the name of the
// other account's kingdom from a link reply. Main thread only.
#pragma once

#include "engine/GameObject.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace zolt::accountviews {

inline engine::widgets::Label* MakeLabel(std::string name, engine::GameObject& parent) {
    return engine::GameObject::Create(std::move(name), &parent)
        .AddComponent<engine::widgets::Label>();
}

template <typename F>
engine::widgets::Button* MakeButton(std::string name, engine::GameObject& parent, F action) {
    engine::GameObject& o = engine::GameObject::Create(std::move(name), &parent);
    o.AddComponent<engine::widgets::BoxCollider>();
    auto* button = o.AddComponent<engine::widgets::Button>();
    button->onClick.Add(std::move(action));
    return button;
}

// Turns on the hub's modal holder and `wanted` alone of `screens`, and shows `modal` through the
// modal stack with the dim overlay unless it is shown already (then it stays listed once).
void ShowScreen(engine::GameObject& modal, std::initializer_list<engine::GameObject*> screens,
                engine::GameObject* wanted);

// The display name of the kingdom whose real id is `realId` (the decimal text of a link reply);
// empty for none; the text as written (logged) when it is no id.
std::string OtherKingdomName(const std::string& realId);

}  // namespace zolt::accountviews
