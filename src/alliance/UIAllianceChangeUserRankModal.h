// `UIAllianceChangeUserRankModal`: the change-rank modal of one member. It offers the ranks from
// 1 up to one below the player's own (four rank buttons stand for ranks 1 to 4; rank 5 is given
// only by the leadership transfer), starts on the member's current rank, and sends the rank
// chosen. Shown, it forgets the choice; confirming with none chosen only asks for one. Fields are
// set where the scene is built; main thread only.
#pragma once

#include "alliance/AllianceMember.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"

#include <array>
#include <cstdint>
#include <optional>

namespace zolt {

class UIRankDisplay;

class UIAllianceChangeUserRankModal : public engine::Component {
public:
    static constexpr std::size_t kRankButtons = 4;

    std::array<engine::Ref<UIRankDisplay>, kRankButtons> rankButtons;  // ranks 1 to 4
    engine::Ref<engine::widgets::Label> descriptionLabel;

    void Set(const AllianceMember& member);
    void RankPressed(UIRankDisplay* pressed);
    // The confirm button.
    void SetRank();
    void SetRankCallback(bool success);
    void HighlightRank(UIRankDisplay* button);
    void NonHighlightRank(UIRankDisplay* button);

    const std::optional<AllianceMember>& member() const { return member_; }
    std::int32_t selectedRank() const { return selectedRank_; }

protected:
    void OnEnable() override;

private:
    // Every button normal but `selected`, which is highlighted.
    void HighlightOnly(const UIRankDisplay* selected);

    std::optional<AllianceMember> member_;
    std::int32_t selectedRank_ = -1;
};

}  // namespace zolt
