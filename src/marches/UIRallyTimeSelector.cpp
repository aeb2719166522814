/*
 * Lets the player pick how long a rally waits and writes the choice into the troop selection
 * window. Each enabling opens the options, and the first one also sets the captions and click
 * handlers. A click passes its option to SetTime, which stores it, shows it and closes the
 * options.
 */
#include "marches/UIRallyTimeSelector.h"

#include "data/Utils.h"
#include "marches/UISelectMarchTroops.h"
#include "ui/ScriptLocalization.h"

#include <string>
#include <utility>

namespace zolt {

void UIRallyTimeSelector::OnEnable() {
    OpenTimeSelector();
    // OnEnable can run many times; without this guard each run would add another handler to every
    // button.
    if (labelled_) return;
    labelled_ = true;
    const auto label = [](const engine::Ref<engine::widgets::Label>& option, std::string text) {
        if (option) option->SetText(std::move(text));
    };
    // The first three captions are literals, so a change to those entries of timeOptions needs a
    // change here too. The hour captions are derived: 60 / 60 = 1 and 480 / 60 = 8.
    label(minutes5Button, "5 " + ScriptLocalization::Minutes());
    label(minutes15Button, "15 " + ScriptLocalization::Minutes());
    label(minutes30Button, "30 " + ScriptLocalization::Minutes());
    label(hour1Button, std::to_string(timeOptions[3] / 60) + " " + ScriptLocalization::Hour());
    label(hours8Button, std::to_string(timeOptions[4] / 60) + " " + ScriptLocalization::Hours());
    const engine::Ref<UIRallyTimeSelector> self(this);
    for (std::size_t i = 0; i < timeSelectButtons.size(); ++i)
        if (timeSelectButtons[i])
            timeSelectButtons[i]->onClick.Add([self, i] {
                if (self) self->SetTime(self->timeOptions[i]);
            });
}

void UIRallyTimeSelector::OpenTimeSelector() {
    if (options) options->SetActive(true);
}

void UIRallyTimeSelector::SetTime(std::int32_t time) {
    if (troopSelection) {
        troopSelection->rallyTime = time;
        if (troopSelection->display.rallyTimeLabel)
            troopSelection->display.rallyTimeLabel->SetText(
                ScriptLocalization::RallyTime() + ": " +
                Utils::FormatTimeFriendly(static_cast<float>(time) * 60));
    }
    if (options) options->SetActive(false);
}

}  // namespace zolt
