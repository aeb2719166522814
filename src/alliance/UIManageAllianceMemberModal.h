// `UIManageAllianceMemberModal`: the member modal opened by a member row's manage button, on one
// member (the target) of the alliance shown (`UIAllianceProfile.selectedAlliance`). Its buttons
// are enabled by the player's rank against the target's: go to the member's castle, gift (coming
// soon), message, promote or demote (the change-rank modal), kick and transfer the leadership
// (both after a confirmation). The server decides every change; the modal reports it. Only the
// leader named by the alliance's `LeaderId` may kick anyone and transfer, so the profile's
// placeholder alliance (`LeaderId` 0) enables neither. Fields are set where the scene is built;
// main thread only.
#pragma once

#include "alliance/AllianceMember.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

#include <memory>
#include <optional>

namespace zolt {

class Alliance;

class UIManageAllianceMemberModal : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> nameLabel;
    engine::Ref<engine::widgets::Button> goToButton;
    engine::Ref<engine::widgets::Button> giftButton;
    engine::Ref<engine::widgets::Button> messageButton;
    engine::Ref<engine::widgets::Button> promoteOrDemoteButton;
    engine::Ref<engine::widgets::Button> kickButton;
    engine::Ref<engine::widgets::Button> transferLeadershipButton;

    // Refills the modal; `member` or `alliance` none leaves only the gift button enabled.
    void SetUser(const AllianceMember* member, std::shared_ptr<Alliance> alliance);

    void GoToUser();
    void GiftUser();
    void MessageUser();
    void PromoteOrDemoteUser();
    void KickUser();
    void TransferLeadershipToUser();
    // While subscribed after a transfer: each alliance fetched becomes the shown one.
    void UpdateAlliance(const Alliance* alliance);

    const std::optional<AllianceMember>& member() const { return member_; }
    const std::shared_ptr<Alliance>& alliance() const { return alliance_; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void TransferAnswered(bool success);

    std::optional<AllianceMember> member_;
    std::shared_ptr<Alliance> alliance_;
};

}  // namespace zolt
