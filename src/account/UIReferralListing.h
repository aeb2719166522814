// `UIReferralListing`: one player row of the referral views: the name, with the alliance acronym
// framed in front when there is one ("<ABC>Bob", from escaped parts), the castle level, and a
// mail button that opens the compose view to that player. The row object is named after the
// player's id. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

#include <cstdint>
#include <string>

namespace zolt {

namespace engine::widgets {
class Button;
class Label;
}  // namespace engine::widgets

class UIReferralListing : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> playerName;
    engine::Ref<engine::widgets::Label> castleLevel;
    engine::Ref<engine::widgets::Button> mailButton;
    std::int32_t userID = 0;
    std::string completePlayerName;  // as the player wrote it, for the mail's recipient

    void Set(const std::string& name, const std::string& allianceAcronym, std::int32_t userId,
             std::int32_t level);
    void SendMail();

protected:
    void Start() override;
};

}  // namespace zolt
