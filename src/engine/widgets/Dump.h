// `Dump`: a widget tree as indented text, one line per object, stable enough to compare in tests
// and short enough to read in the client's console:
//
//   Window [panel]
//     Title [label "Hello [ff0000]you[-]"]
//     Buttons
//       Ok [sprite "btn_green"] [button] [collider]
//       Cancel (inactive) [sprite "btn_grey"] [button disabled] [collider off]
//
// Each line holds the object's name, "(inactive)" when its own active flag is off, and one bracket
// per describable component in the object's component order: its kind and what a player would see
// (texts with their markup as set, sprite names, values, checked and enabled states). Positions and
// sizes are left out unless asked for, so a layout change does not break a text comparison. Texts
// are quoted, with \" \\ \n \t escaped. Main thread; linear in the size of the tree.
#pragma once

#include "engine/Math.h"

#include <string>
#include <string_view>

namespace zolt::engine {
class GameObject;
}

namespace zolt::engine::widgets {

// A component that shows up in dumps: it appends " [kind ...]" to its object's line.
class Describable {
public:
    virtual void Describe(std::string& line) const = 0;

protected:
    ~Describable() = default;
};

struct DumpOptions {
    bool includeInactive = true;  // inactive objects and everything below them
    bool geometry = false;        // local position and size of widgets: " @(x,y) 100x50"
};

std::string Dump(const GameObject& root, const DumpOptions& options = {});

// Helpers for Describe: a quoted text, and a number with at most three decimals ("0.5", "12").
std::string DumpQuote(std::string_view text);
std::string DumpNumber(float value);

}  // namespace zolt::engine::widgets
