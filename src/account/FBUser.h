// `FBUser`: one social-network friend, from one node of a graph reply: {"id", "name",
// "picture": {"data": {"url", "is_silhouette"}}}; missing keys give "" and false. For a friend
// who doesn't play yet (the invitable-friends list) the id is an invite token, not a user id.
// `GoldReceivedTimeLeft` is no part of the reply: the gift windows fill it from the server's
// sent-gold list and count it down, and because the windows' rows share the record, the
// countdown keeps running while a row exists. A plain value; main thread.
#pragma once

#include <cstdint>
#include <string>

namespace zolt {

namespace engine {
class Json;
}

class FBUser {
public:
    explicit FBUser(const engine::Json& node);

    const std::string& UserId() const { return m_UserId; }
    const std::string& UserName() const { return m_UserName; }
    const std::string& UserPictureURL() const { return m_UserPictureURL; }
    bool UserPictureIsSilhouette() const { return m_UserPictureIsSilhouette; }
    void SetUserPictureIsSilhouette(bool silhouette) { m_UserPictureIsSilhouette = silhouette; }

    // Seconds until this player may send the friend gold again; 0 or less: now.
    std::int32_t GoldReceivedTimeLeft = 0;

private:
    std::string m_UserId;
    std::string m_UserName;
    std::string m_UserPictureURL;
    bool m_UserPictureIsSilhouette = false;
};

}  // namespace zolt
