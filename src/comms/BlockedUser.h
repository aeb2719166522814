// `BlockedUser`: a player whom the player has blocked, as the hub keeps them
// (`GameManager.blockedUsers`, by user id): their chat texts are replaced by a notice. The alliance
// acronym is kept without angle brackets, as the server sends it. A plain value.
#pragma once

#include <cstdint>
#include <string>

namespace zolt {

namespace engine {
class Json;
}

class BlockedUser {
public:
    // One element of the login data's "blockedUsers": {"id", "userName", "allianceAcronym"}.
    explicit BlockedUser(const engine::Json& user);
    // A player just blocked.
    BlockedUser(std::string allianceAcronym, std::string userName, std::int32_t userId);

    // "<" + acronym + ">" + name, or the name alone without an acronym: how the player is named
    // in the blocking texts and the blocked-players list (player text, not escaped).
    static std::string ShownName(const std::string& allianceAcronym, const std::string& userName);
    std::string ShownName() const { return ShownName(m_AllianceAcronym, m_UserName); }

    const std::string& AllianceAcronym() const { return m_AllianceAcronym; }
    const std::string& UserName() const { return m_UserName; }
    std::int32_t UserId() const { return m_UserId; }

private:
    std::string m_AllianceAcronym;
    std::string m_UserName;
    std::int32_t m_UserId = 0;
};

}  // namespace zolt
