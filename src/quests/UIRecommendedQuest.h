// `UIRecommendedQuest`: the main screen's adviser (the hub's `uiScripts.uiRecommendedQuestAdviser`):
// the adviser's portrait for the player's side, a speech bubble and an arrow that points to the
// recommended city quest. Once the player's record exists the portrait pops in after 3 s (shrunk
// away, then grown past full size, under it and back) and the bubble fades in and wobbles twice,
// each pass closed by a 5 s pause (in a right-to-left language the pass is only the pause).
// `HighlightQuest` wobbles the bubble fifty times to draw the eye after a tutorial. Main thread
// only; the objects are set by the scene and may be absent.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace zolt {

class GameManager;

namespace engine {
class GameObject;
}

class UIRecommendedQuest : public engine::Component {
public:
    static constexpr const char* kAdvisorSequence = "sequence_01";

    engine::Ref<engine::GameObject> advisor;  // carries the portrait's button
    engine::Ref<engine::GameObject> speechBubble;
    engine::Ref<engine::GameObject> arrow;

    // The portrait of the player's side: "<side>_advisor_circle".
    void UpdateAdviser();
    void ShowQuestArrow();
    void DeactivateArrow();
    void StartAdvisorAnimation();
    void StartSpeechBubbleAnimation();
    void HighlightQuest();

    // Fills the hub's arrow slot with the hub's adviser.
    static void Install();

protected:
    void Start() override;

private:
    engine::Routine WaitForUser();
    // One wobble pass of the bubble (with its scale eases), closed by a 5 s pause.
    void BubblePasses(int loops, bool cubic);
};

}  // namespace zolt
