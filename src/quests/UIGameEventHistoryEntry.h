// `UIGameEventHistoryEntry`: one winner of a finished event in the event history: the place, the
// "<" + acronym + ">" + name line (the brackets also without an acronym), the kingdom, and the
// prize button, which first runs the setup the history passed (the prizes window's kind) and then
// shows this place's prizes alone. Names are the server's text, escaped for the labels' markup.
// Fields are set where the scene is built; main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

#include <functional>
#include <string>

namespace zolt {

class UIGameEventHistoryEntry : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> position;
    engine::Ref<engine::widgets::Label> playerName;
    engine::Ref<engine::widgets::Label> kingdomName;
    engine::Ref<engine::widgets::Button> viewPrizeButton;

    std::string playerPosition;
    engine::JsonPtr prizes;  // the winner's prize array, or null
    std::function<void()> prizesSetupCallback;

    void Set(const std::string& _position, const std::string& _allianceAcronym,
             const std::string& _playerName, const std::string& _kingdomName,
             engine::JsonPtr _prizes, std::function<void()> setupCallback);
    // This place's prizes alone on the ranking prizes window.
    void ShowPrize();
};

}  // namespace zolt
