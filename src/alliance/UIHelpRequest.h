// `UIHelpRequest`: one row of the alliance help window, filled from one help entry as the server
// sends it (or as the client builds it for the player's own timers): the requester's name, what
// the help is for, and the helps received against the most the request can take. The player's
// own rows are named "1" and cannot be helped; every other row is named "2", so the window's
// alphabetical grid lists the player's own first. The row's help button (`HelpUser`) helps this
// one member at once: the row and the entry leave before the reply.
//
// Every key is read leniently (a missing one keeps its default; the maximum is 5 when absent).
// A maximum of 0 shows an empty bar; an equipment id without a definition, or a definition
// whose set has no name, leaves the equipment's name empty. The player's name is escaped, so it
// shows as written. Main thread only; the widgets are set by the scene and may be absent.
#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Object.h"

#include <cstdint>

namespace zolt {

namespace engine::widgets {
class Button;
class Grid;
class Label;
class ProgressBar;
}  // namespace engine::widgets

class UIHelpRequest : public engine::Component {
public:
    enum class HelpRequestType : std::int32_t {
        None = 0,
        Building = 1,
        Research = 2,
        Heal = 3,
        Equipment = 4,
        Supply = 5,
    };

    engine::Ref<engine::widgets::Label> playerNameLabel;
    engine::Ref<engine::widgets::Label> detailsLabel;
    engine::Ref<engine::widgets::Label> progressLabel;
    engine::Ref<engine::widgets::ProgressBar> progressBar;
    engine::Ref<engine::widgets::Button> helpButton;

    // Fills the row from `entry` (kept) and names it; `grid` is the list it sits in.
    void Set(const engine::Json& entry, engine::widgets::Grid* grid);
    // The row's help button.
    void HelpUser();

    const engine::Json& entry() const { return entry_; }
    HelpRequestType type() const { return type_; }
    std::int32_t userId() const { return userId_; }
    std::int32_t level() const { return level_; }

private:
    engine::Json entry_ = engine::Json::Object();
    engine::Ref<engine::widgets::Grid> grid_;
    HelpRequestType type_ = HelpRequestType::None;
    std::int32_t userId_ = 0;
    std::int32_t level_ = 0;
};

}  // namespace zolt
