// `DestinationUser`: the recipient of a new mail, handed to the mail window's compose view: a
// player's id and the name shown in the recipient box, or the player's whole alliance (id 0).
// A plain value. The name is the server's text: escape it before it goes into a label that reads
// markup.
#pragma once

#include <cstdint>
#include <string>

namespace zolt {

class CastleCacheResource;

class DestinationUser {
public:
    DestinationUser() = default;
    DestinationUser(std::int32_t ownerId, std::string playerName);
    // The owner of a castle on the map: the castle's alliance acronym (framed, or empty) followed
    // directly by the owner's name.
    explicit DestinationUser(const CastleCacheResource& castleMapResource);

    // The whole alliance: id 0, the term Alliance as the name.
    void SetToAlliance();

    std::int32_t ownerId = 0;  // 0: the player's whole alliance
    std::string playerName;
    bool isForAlliance = false;
};

}  // namespace zolt
