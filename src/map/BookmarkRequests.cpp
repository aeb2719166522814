// The bookmarks' requests. Numbers travel as JSON numbers.
#include "session/RequestManager.h"

#include <utility>

namespace zolt {

// The coordinate arrives already packed: x 5, y 2 travels as 5 + 16384 * 2 = 32773.
engine::Routine RequestManager::SaveBookmark(Response& response, std::int32_t coordinates1D,
                                             std::int32_t avatar, std::string name,
                                             std::int32_t slot) {
    engine::Json body = engine::Json::Object();
    body.Set("coordinate", engine::Json::Number(coordinates1D));
    body.Set("avatar", engine::Json::Number(avatar));
    body.Set("name", engine::Json::String(std::move(name)));
    // Slot 0 means no slot is named, so the key is left out rather than sent as 0.
    if (slot != 0) body.Set("slot", engine::Json::Number(slot));
    return Send("city.bookmarkHandler.save", std::move(body), response);
}

// Here the slot is the whole body, so it is sent even when it is 0.
engine::Routine RequestManager::DeleteBookmark(std::int32_t slot, Response& response) {
    engine::Json body = engine::Json::Object();
    body.Set("slot", engine::Json::Number(slot));
    return Send("city.bookmarkHandler.delete", std::move(body), response);
}

}  // namespace zolt
