/*
 * Shows one answer behind a short loading phase. `ShowFAQ` fills the labels and then shows the
 * panel; enabling makes the answer transparent and starts `RevealAnswer`, which swaps the loading
 * line for it. Disabling empties both texts, so a new showing needs `ShowFAQ` again.
 */
#include "services/UIFAQOverlay.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/ScrollView.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

namespace zolt {

void UIFAQOverlay::Awake() {
    // Done on waking, not on enabling, where the dots would pile up with every showing.
    if (loadingLabel) loadingLabel->SetText(loadingLabel->text() + "...");
}

void UIFAQOverlay::OnEnable() {
    if (loadingLabel) loadingLabel->gameObject().SetActive(true);
    if (scrollView) {
        scrollView->SetDragAmount(0, 0, false);
        scrollView->ResetPosition();
    }
    if (answerLabel) {
        // The answer's anchors are followed continuously while it is transparent; `RevealAnswer`
        // sets them back to updating on enabling.
        answerLabel->SetUpdateAnchors(engine::widgets::AnchorUpdate::OnUpdate);
        answerLabel->SetAlpha(0);
    }
    StartRoutine(RevealAnswer());
}

engine::Routine UIFAQOverlay::RevealAnswer() {
    if (answerLabel) answerLabel->UpdateAnchors();
    co_await engine::Seconds(kAnswerDelay);
    if (loadingLabel) loadingLabel->gameObject().SetActive(false);
    // The loading line is hidden before this test, so it goes away even without an answer label.
    if (!answerLabel) co_return;
    engine::Tweens::AlphaTo(*answerLabel, 1.0f, kFadeIn);
    answerLabel->SetUpdateAnchors(engine::widgets::AnchorUpdate::OnEnable);
}

void UIFAQOverlay::OnDisable() {
    if (questionLabel) questionLabel->SetText({});
    if (answerLabel) answerLabel->SetText({});
}

void UIFAQOverlay::ShowFAQ(const std::string& question, const std::string& answer) {
    if (questionLabel) questionLabel->SetText(engine::widgets::EscapeSymbols(question));
    if (answerLabel) answerLabel->SetText(engine::widgets::EscapeSymbols(answer));
    // Without a hub or its windows the texts are set but no panel is shown.
    GameManager* hub = GameManager::Instance();
    if (engine::widgets::Panel* panel = hub && hub->uiWindows ? hub->uiWindows->faqOverlay.get()
                                                              : nullptr)
        UIWindow::Show(panel, false);
}

}  // namespace zolt
