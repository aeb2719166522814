// `Clipboard`: the device's text clipboard, headless: one text for the whole process that the
// copy actions set and paste (or a test) reads. Empty until something is copied. Main thread only.
#pragma once

#include <string>

namespace zolt::engine {

class Clipboard {
public:
    static const std::string& Text();
    static void SetText(std::string text);
};

}  // namespace zolt::engine
