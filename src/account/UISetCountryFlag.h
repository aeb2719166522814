// `UISetCountryFlag`: a flag view, placed wherever a country flag is shown: the player's own flag,
// or (`isAlliance`) the flag of the alliance the alliance profile shows. While shown it follows
// the hub's event of its kind (`UpdateUserCountry` or `UpdateAllianceCountry`); a hidden view
// shows the stored code again at its next showing. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

#include <string>

namespace zolt {

namespace engine::widgets {
class Sprite;
}

class UISetCountryFlag : public engine::Component {
public:
    engine::Ref<engine::widgets::Sprite> flag;  // its own sprite when not set
    bool isAlliance = false;

    void OnCountryCodeChange(const std::string& code);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zolt
