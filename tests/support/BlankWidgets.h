// What a player would find blank in a shown window: each visible label without text and each
// visible button with neither a caption (a label with text below it) nor a picture of its own (a
// sprite that is not a plain "btn_" background; the close button's cross is a picture), as "empty
// label <path>" and "captionless button <path>", the path of object names from `root`.
#pragma once

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

#include "support/StepUntil.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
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
            (!sprite->spriteName().starts_with("btn_") || sprite->spriteName() == "btn_close"))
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

// What is still blank in `root` once what a window fills on its first countdown tick or from the
// server's reply has come (frames stepped for up to `seconds`), but for the places `meantToBeEmpty`
// names.
inline std::vector<std::string> BlankWidgetsOnceFilled(
    engine::App& app, const engine::GameObject& root,
    const std::function<bool(std::string_view)>& meantToBeEmpty = {}, double seconds = 3) {
    std::vector<std::string> blank;
    StepUntil(
        app,
        [&] {
            blank = BlankWidgets(root);
            if (meantToBeEmpty) std::erase_if(blank, meantToBeEmpty);
            return blank.empty();
        },
        seconds);
    return blank;
}

// The same as one "\n  " line a place, empty when nothing is blank: a test's failure message.
inline std::string BlankPlacesOnceFilled(
    engine::App& app, const engine::GameObject& root,
    const std::function<bool(std::string_view)>& meantToBeEmpty = {}) {
    std::string lines;
    for (const std::string& place : BlankWidgetsOnceFilled(app, root, meantToBeEmpty))
        lines += "\n  " + place;
    return lines;
}

}  // namespace zolt::test
