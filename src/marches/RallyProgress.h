// The countdown bar of a rally, as the rally window and the hall of war's rows show it: before the
// start the share of the waiting time gone and the time left; after it a full bar, orange while
// the rally waits for members ("the owner waits" for the owner, "waiting for players" for
// others), else green with the started message. Main thread only.
#pragma once

#include "data/DateTime.h"

namespace zolt {

namespace engine::widgets {
class Label;
class ProgressBar;
}  // namespace engine::widgets

class Rally;

class RallyProgress {
public:
    // Shows the rally at `now` (server clock); true once its start has passed.
    static bool Show(const Rally& rally, DateTime now, engine::widgets::ProgressBar* bar,
                     engine::widgets::Label* label);
};

}  // namespace zolt
