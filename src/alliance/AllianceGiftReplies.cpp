/*
 * Converts collect replies into gift objects and joins their rewards into one line of text.
 * Malformed replies are logged and still give a usable value.
 */
#include "alliance/AllianceGiftReplies.h"

#include "alliance/AllianceGift.h"
#include "alliance/AllianceSupport.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "session/Response.h"

namespace zolt::alliance {

std::shared_ptr<AllianceGift> CollectedGift(const Response& response, const AllianceGift& opened) {
    // Static so that `message` can point at it beyond the block below.
    static const engine::Json kNoRecord = engine::Json::Object();
    const engine::Json* message = response.Message.get();
    if (!message || !message->IsObject()) {
        engine::Log::Warning("alliance gifts: the opened gift {} came without its record",
                             opened.ID);
        message = &kNoRecord;
    }
    auto gift = std::make_shared<AllianceGift>(*message);
    // Runs after construction so that the opened gift's pack and giver win over whatever the reply
    // held, also when the reply had no record.
    gift->UpdatePackIdAndPlayerName(opened);
    return gift;
}

std::optional<std::vector<std::shared_ptr<AllianceGift>>> CollectedGifts(const Response& response) {
    const engine::Json* collected = MessageKey(response, "collectedGifts");
    // No value means the reply says nothing about gifts, while an empty list means the key was
    // there without usable gifts; callers can tell the two apart.
    if (!collected || collected->IsNull()) return std::nullopt;
    std::vector<std::shared_ptr<AllianceGift>> gifts;
    if (!collected->IsArray()) {
        engine::Log::Warning("alliance gifts: \"collectedGifts\" is not an array; none added");
        return gifts;
    }
    gifts.reserve(collected->Size());
    for (const engine::Json& entry : collected->Elements())
        gifts.push_back(std::make_shared<AllianceGift>(entry));
    return gifts;
}

std::string RewardsText(std::span<const std::shared_ptr<AllianceGift>> gifts, std::size_t count) {
    std::string text;
    // The loop stops at the smaller bound: 3 gifts with a count of 5 give three texts and two
    // separators.
    for (std::size_t i = 0; i < gifts.size() && i < count; ++i) {
        if (i > 0) text += ", ";
        if (gifts[i]) text += gifts[i]->Reward;
    }
    return text;
}

}  // namespace zolt::alliance
