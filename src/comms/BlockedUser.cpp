/*
 * Holds a blocked player's id and names, filled either from a server element or from values at
 * hand, and builds the name shown for them.
 */
#include "comms/BlockedUser.h"

#include "engine/Json.h"
#include "engine/RecordField.h"

#include <utility>

namespace zolt {

BlockedUser::BlockedUser(const engine::Json& user) {
    ReadField(user, "allianceAcronym", m_AllianceAcronym);
    ReadField(user, "userName", m_UserName);
    ReadField(user, "id", m_UserId);
}

BlockedUser::BlockedUser(std::string allianceAcronym, std::string userName, std::int32_t userId)
    : m_AllianceAcronym(std::move(allianceAcronym)),
      m_UserName(std::move(userName)),
      m_UserId(userId) {}

std::string BlockedUser::ShownName(const std::string& allianceAcronym,
                                   const std::string& userName) {
    // No space is added: "ABC" and "Bob" give "<ABC>Bob".
    return allianceAcronym.empty() ? userName : "<" + allianceAcronym + ">" + userName;
}

}  // namespace zolt
