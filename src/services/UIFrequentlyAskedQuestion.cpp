/*
 * Keeps a question and its answer as plain strings, draws escaped copies in the row's labels, and
 * hands the unescaped originals to the overlay found through the hub. Set has to run before
 * ShowFAQOverlay, which otherwise passes on two empty strings.
 */
#include "services/UIFrequentlyAskedQuestion.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "services/UIFAQOverlay.h"
#include "ui/UIWindows.h"

#include <utility>

namespace zolt {

void UIFrequentlyAskedQuestion::Set(std::string question, std::string answer) {
    question_ = std::move(question);
    answer_ = std::move(answer);
    if (questionLabel) questionLabel->SetText(engine::widgets::EscapeSymbols(question_));
    if (answerLabel) answerLabel->SetText(engine::widgets::EscapeSymbols(answer_));
}

void UIFrequentlyAskedQuestion::ShowFAQOverlay() {
    GameManager* hub = GameManager::Instance();
    engine::widgets::Panel* panel =
        hub && hub->uiWindows ? hub->uiWindows->faqOverlay.get() : nullptr;
    UIFAQOverlay* overlay = panel ? panel->gameObject().GetComponent<UIFAQOverlay>() : nullptr;
    // This one test covers a missing hub, window set, panel or component, since each lookup above
    // falls through to null.
    if (!overlay) {
        engine::Log::Warning("UIFrequentlyAskedQuestion: no FAQ overlay in this scene");
        return;
    }
    overlay->ShowFAQ(question_, answer_);
}

}  // namespace zolt
