/*
 * Turns an alliance rank into check and cross marks by asking one rule table about each right in
 * turn. `Set` hides the leader's line first and shows it again only for rank 5, so a window used
 * for several ranks keeps no line from the last one.
 */
#include "alliance/UIAllianceRankDescription.h"

#include "core/Game.h"
#include "core/User.h"

#include <string>

namespace zolt {

bool UIAllianceRankDescription::Grants(std::int32_t rank, Right right) {
    // Tested before the switch, because private messaging is granted there without looking at the
    // rank.
    if (rank < 1 || rank > 5) return false;
    switch (right) {
        case Right::PrivateMessaging:
            return true;
        case Right::Promote:
        case Right::Demote:
        case Right::GoToCastle:
            return rank >= 3;
        case Right::Kick:
        case Right::ChangeStatus:
        case Right::LoginActivity:
        case Right::Invite:
        case Right::ApproveApplications:
            return rank >= 4;
        case Right::TransferLeadership:
            return rank == 5;
    }
    return false;
}

void UIAllianceRankDescription::Set(std::int32_t rank) {
    if (rank5Line) rank5Line->SetActive(false);
    if (rank < 1 || rank > 5) return;
    // The index is cast to `Right`, so the sprites must stand in enum order: index 2 is `Kick`,
    // refused at rank 3 and granted at rank 4.
    for (std::size_t i = 0; i < rightSprites.size(); ++i)
        SetAccess(rightSprites[i].get(), Grants(rank, static_cast<Right>(i)));
    if (rank != 5) return;
    if (rank5Line) rank5Line->SetActive(true);
    const auto& user = Game::Instance().User;
    const auto side = user ? static_cast<std::int32_t>(user->PlayerSide()) : 0;
    if (adviserSprite) adviserSprite->SetSpriteName(std::to_string(side) + "_advisor_circle");
}

void UIAllianceRankDescription::SetAccess(engine::widgets::Sprite* sprite, bool granted) {
    if (sprite) sprite->SetSpriteName(granted ? "mark_check" : "mark_x");
}

}  // namespace zolt
