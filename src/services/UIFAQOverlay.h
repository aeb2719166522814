// `UIFAQOverlay`: the full answer of one frequently asked question (the panel
// `uiWindows.faqOverlay`), shown over the support window. When shown it scrolls back to the top
// and fades the answer in after a short loading line; when hidden it empties its texts. The
// server's texts are escaped before they go into the labels. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <string>

namespace zolt {

namespace engine::widgets {
class Label;
class ScrollView;
}  // namespace engine::widgets

class UIFAQOverlay : public engine::Component {
public:
    static constexpr double kAnswerDelay = 0.3;
    static constexpr float kFadeIn = 0.1f;

    engine::Ref<engine::widgets::Label> questionLabel;
    engine::Ref<engine::widgets::Label> answerLabel;
    engine::Ref<engine::widgets::Label> loadingLabel;
    engine::Ref<engine::widgets::ScrollView> scrollView;

    // Sets the two texts and shows the overlay's panel over the open window.
    void ShowFAQ(const std::string& question, const std::string& answer);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine RevealAnswer();
};

}  // namespace zolt
