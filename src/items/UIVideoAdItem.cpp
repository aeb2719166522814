/*
 * Works out how many seconds a rewarded video takes off a timer and fills the row's texts and
 * buttons from that. The caller picks the variant through `freeAd`; only the normal variant reads
 * the timer and the limits in `Game`, which `VideoSeconds` turns into the figure shown. Widgets
 * that are not set are skipped.
 */
#include "items/UIVideoAdItem.h"

#include "core/Game.h"
#include "core/QueueTimer.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "items/ItemTexts.h"
#include "ui/ScriptLocalization.h"

#include <algorithm>
#include <string>

namespace zolt {

namespace {

using engine::widgets::Button;
using engine::widgets::Label;

void SetText(Label* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void Show(Button* button, bool on) {
    if (button) button->gameObject().SetActive(on);
}

}  // namespace

// The least cut is applied after the greatest, so it wins if the two conflict, and the time left
// caps the result. With a share of 0.25 and limits of 60 and 240, 1000 seconds left give 250, cut
// to 240; 40 left give 10, raised to 60, then capped at 40.
std::int32_t UIVideoAdItem::VideoSeconds(std::int32_t timeLeft, float speedUpPercent,
                                         std::int32_t minTimer, std::int32_t maxTimer) {
    const float share = speedUpPercent * static_cast<float>(timeLeft);
    const float cut = std::max(std::min(share, static_cast<float>(maxTimer)),
                               static_cast<float>(minTimer));
    return std::min(timeLeft, static_cast<std::int32_t>(cut));
}

void UIVideoAdItem::Set(const std::shared_ptr<QueueTimer>& queueTimer, bool freeAd) {
    Button* shown = freeAd ? freeButton.get() : normalButton.get();
    // The search includes inactive objects because the button may still be hidden here; it is
    // switched on only below.
    Label* buttonLabel = shown ? shown->gameObject().GetComponentInChildren<Label>(
                                     engine::Inactive::Include)
                               : nullptr;
    Show(normalButton.get(), !freeAd);
    Show(freeButton.get(), freeAd);
    if (freeAd) {
        SetText(title.get(), ScriptLocalization::WatchAdFreeTitle());
        SetText(description.get(), ScriptLocalization::WatchAdFreeDescription());
        SetText(buttonLabel, ScriptLocalization::Free() + " " + ScriptLocalization::WatchAdButton());
        return;
    }
    const Game& game = Game::Instance();
    // No timer counts as no time left, which the final cap turns into a cut of 0.
    const std::int32_t seconds =
        VideoSeconds(queueTimer ? queueTimer->TimeLeft() : 0, game.VideoAdsSpeedupPercent,
                     game.VideoAdsMinTimer, game.VideoAdsMaxTimer);
    const std::string time = " [b]" + Utils::FormatTime(static_cast<float>(seconds)) + "[/b]";
    SetText(title.get(), ScriptLocalization::WatchAdTitle());
    SetText(description.get(), ItemTexts::Format("WatchAdDescription", {{"{TIME}", time}}));
    SetText(buttonLabel, ScriptLocalization::WatchAdButton());
}

}  // namespace zolt
