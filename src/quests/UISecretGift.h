// `UISecretGift`: the main-screen chest of the secret gift (`uiScripts.uiSecretGift`). The server
// sends the gift as {"itemId", "timeLeft"} at login and in every collect reply; `Set` looks the
// item up in the catalogue and restarts the countdown from the time given, a one-second step that
// ends in the chest's bounce once the time is up. A gift whose item the catalogue lacks keeps no
// item, starts no countdown and leaves the text as it was. During Halloween the chest has its
// Halloween look. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Tweener.h"
#include "engine/widgets/Label.h"

#include <memory>

namespace zolt {

class Item;

class UISecretGift : public engine::Component {
public:
    static constexpr const char* kUpdateStep = "UpdateSecretGift";

    engine::Ref<engine::widgets::Label> timeDisplay;
    engine::Ref<engine::GameObject> normalChest;
    engine::Ref<engine::GameObject> normalGlow;
    engine::Ref<engine::GameObject> halloweenChest;

    const std::shared_ptr<Item>& RewardItem() const { return m_RewardItem; }
    float TimeLeft() const { return m_TimeLeft; }

    void Set(const engine::Json& gift);
    void Set(float timeLeft);
    void checkGraphics();
    void UpdateSecretGift();
    // The bounce of the chest, found on the chest's object (added there on first use).
    engine::TweenScale& GetScaleTween();

private:
    std::shared_ptr<Item> m_RewardItem;
    float m_TimeLeft = 0;
    engine::Ref<engine::TweenScale> scaleTween;
};

}  // namespace zolt
