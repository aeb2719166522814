// What a shown window still leaves blank once what it fills on its first countdown ticks or from
// the server's reply has come (a few seconds at most): one "\n  " line a place (`BlankWidgets`),
// none when nothing is blank, leaving out the places `meantToBeEmpty` names.
#pragma once

#include "engine/App.h"
#include "engine/GameObject.h"
#include "support/BlankWidgets.h"
#include "support/StepUntil.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::test {

inline std::string BlankPlacesOnceFilled(
    engine::App& app, const engine::GameObject& window,
    const std::function<bool(std::string_view)>& meantToBeEmpty = {}) {
    std::vector<std::string> blank;
    StepUntil(
        app,
        [&] {
            blank = BlankWidgets(window);
            if (meantToBeEmpty) std::erase_if(blank, meantToBeEmpty);
            return blank.empty();
        },
        3);
    std::string lines;
    for (const std::string& place : blank) lines += "\n  " + place;
    return lines;
}

}  // namespace zolt::test
