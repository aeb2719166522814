// `UIGoldButton`: the top bar's gold, the only display of it: the player's gold in the compact
// form (`Utils::FormatNumberKilo`), and a tap that opens the store (reported with
// `GameManager::LogEnterStore`). After every catalogue rebuild it wiggles while timed offers
// exist (more than one, or one whose internal id is not 4) and flashes its special coin while a
// pack is marked as news; its animation routine repeats while it is shown and either holds.
// Subscribed to the gold and catalogue events while shown. Main thread.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "engine/widgets/Label.h"

#include <cstdint>

namespace zolt {

class UIGoldButton : public engine::Component {
public:
    // The timed offer that alone does not make the button wiggle.
    static constexpr std::int32_t kQuietTimedPack = 4;
    static constexpr int kCoinSwaps = 12;

    engine::Ref<engine::widgets::Label> m_GoldAmountLabel;
    engine::Ref<engine::GameObject> goldCoinNormal, goldCoinSpecial;
    engine::Sequence wiggleButtonSequence;
    bool playButtonWiggleAnimation = false;
    bool playSpecialPackAnimation = false;

    void OnClick();
    void OnGoldAmountUpdate(std::uint32_t goldAmount);
    void CheckForGoldPromo();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartAnimation();
    engine::Routine IAnimate();
    engine::RoutineHandle animation_;
};

}  // namespace zolt
