// `UIAllianceProfile`: the alliance profile window. So far only the one reference every alliance
// window shares: the alliance currently shown (`selectedAlliance`), set each time the profile
// displays an alliance (its blank placeholder while it loads, none when the fetch brought no
// alliance) and by the member modal after a leadership transfer. Main thread only.
#pragma once

#include <memory>

namespace zolt {

class Alliance;

class UIAllianceProfile {
public:
    static inline std::shared_ptr<Alliance> selectedAlliance;
};

}  // namespace zolt
