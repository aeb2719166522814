// What a player would find blank in a shown window: each visible label without text and each
// visible button with neither a caption (a label with text below it) nor a picture of its own (a
// sprite that is not a plain "btn_" background), as "empty label <path>" and "captionless button
// <path>", the path of object names from `root`.
#pragma once

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

#include <string>
#include <vector>

namespace zolt::test {

namespace blank {

inline bool HasCaption(const engine::GameObject& o) {
    for (const auto* label : o.GetComponentsInChildren<engine::widgets::Label>())
        if (label->gameObject().activeInHierarchy() && !label->text().empty()) return true;
    return false;
}

inline bool HasPicture(const engine::GameObject& o) {
    for (const auto* sprite : o.GetComponentsInChildren<engine::widgets::Sprite>())
        if (sprite->gameObject().activeInHierarchy() && !sprite->spriteName().empty() &&
            !sprite->spriteName().starts_with("btn_"))
            return true;
    return false;
}

inline void Walk(const engine::GameObject& o, const std::string& path,
                 std::vector<std::string>& found) {
    if (!o.activeInHierarchy()) return;
    const std::string here = path.empty() ? o.name() : path + "/" + o.name();
    if (const auto* label = o.GetComponent<engine::widgets::Label>();
        label && label->enabled() && label->text().empty())
        found.push_back("empty label " + here);
    if (const auto* button = o.GetComponent<engine::widgets::Button>();
        button && button->enabled() && !HasCaption(o) && !HasPicture(o))
        found.push_back("captionless button " + here);
    for (std::size_t i = 0; i < o.childCount(); ++i) Walk(*o.GetChild(i), here, found);
}

}  // namespace blank

inline std::vector<std::string> BlankWidgets(const engine::GameObject& root) {
    std::vector<std::string> found;
    blank::Walk(root, "", found);
    return found;
}

}  // namespace zolt::test
