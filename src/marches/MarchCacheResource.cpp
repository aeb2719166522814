/*
 * Builds a record in one pass over a JSON node: the base constructor runs first, then the sender's
 * fields are read, and the owner is derived last because it compares ids read just before.
 */
#include "marches/MarchCacheResource.h"

#include "core/Game.h"
#include "core/User.h"
#include "engine/RecordField.h"
#include "marches/MarchFields.h"

namespace zolt {

MarchCacheResource::MarchCacheResource(const engine::Json& node) : MarchRecord(node) {
    m_UserName = marches::ReadText(node, sstring_userName);
    ReadField(node, sstring_userId, m_UserId);
    ReadField(node, sstring_userAllianceId, m_AllianceId);
    m_AllianceAcronym = marches::ReadText(node, sstring_userAllianceAcronym);
    marches::ReadFinite(node, sstring_speed, m_Speed);
    ReadField(node, sstring_updatedAt, m_TimeStamp);

    // User is tested first, so a march matching both ids is User.
    const auto& player = Game::Instance().User;
    if (player && m_UserId == player->Id())
        m_MarchOwner = March::MarchOwner::User;
    else if (m_AllianceId == (player ? player->AllianceId() : 0))
        m_MarchOwner = March::MarchOwner::Alliance;
    else
        m_MarchOwner = March::MarchOwner::Enemy;
}

}  // namespace zolt
