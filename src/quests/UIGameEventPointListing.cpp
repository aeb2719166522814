/*
 * Fills one row that tells how many points an action earns. The action's name is turned into a
 * translation key, and the points are shown formatted beside the resulting text.
 */
#include "quests/UIGameEventPointListing.h"

#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/widgets/Markup.h"
#include "session/StartSceneManager.h"
#include "ui/ScriptLocalization.h"

#include <fmt/format.h>

#include <string>

namespace zolt {

void UIGameEventPointListing::Start() {
    // Uppercases the text already in the label; `Set` writes to other labels, so the two do not
    // interfere.
    if (pointsText) pointsText->SetText(StartSceneManager::ToUpper(pointsText->text()));
}

void UIGameEventPointListing::Set(std::string_view pointEvent, std::int32_t points,
                                  bool isKvkKillEvent, SpecialEventType /*specialEventType*/) {
    // The action "train" gives "EventTrain", or "KvkEventTrain" for a kingdom kill event.
    const std::string term =
        fmt::format("{0}{1}", isKvkKillEvent ? "KvkEvent" : "Event", Utils::UppercaseFirst(pointEvent));
    std::string text;
    if (engine::LocalizationManager::Instance().TryGetTranslation(term, text))
        text = ScriptLocalization::Replace(std::move(text), "{Amount}", "1");
    else
        text = engine::widgets::EscapeSymbols(term);
    if (pointEventTitle) pointEventTitle->SetText(text);
    if (pointsNeeded) pointsNeeded->SetText(Utils::FormatNumber(points));
    gameObject().SetName(std::to_string(points) + " points");
}

}  // namespace zolt
