// What the gift windows take from the collect replies, as plain model values: the opened gift of a
// collect, the opened gifts of a collect-all and the rewards a toast names. Main thread (a
// gift's reward reads the catalogue and the localization package).
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zolt {
class AllianceGift;
class Response;
}  // namespace zolt

namespace zolt::alliance {

// The gift of a collect reply's message, with the pack and the giver of the gift it opened; a
// message that is no object gives an empty record (logged).
std::shared_ptr<AllianceGift> CollectedGift(const Response& response, const AllianceGift& opened);
// The gifts of a collect-all reply's "collectedGifts", in order; none when the message lacks the
// key, and an empty list (logged) when it is no array.
std::optional<std::vector<std::shared_ptr<AllianceGift>>> CollectedGifts(const Response& response);
// The reward texts of the first `count` gifts, joined by ", ".
std::string RewardsText(std::span<const std::shared_ptr<AllianceGift>> gifts, std::size_t count);

}  // namespace zolt::alliance
