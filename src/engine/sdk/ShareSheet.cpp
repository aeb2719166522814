/*
 * Appends each share request to an in-memory list, in order, for reading back as a copy; nothing
 * is sent anywhere.
 */
#include "engine/sdk/ShareSheet.h"

#include "engine/Log.h"

#include <utility>

namespace zolt::engine::sdk {
namespace {

std::vector<ShareRequest>& Requests() {
    static std::vector<ShareRequest> requests;
    return requests;
}

}  // namespace

void ShareSheet::Share(ShareRequest request) {
    // Logged first, because the next line moves the request away.
    Log::Info("Share sheet: {}", request.type);
    Requests().push_back(std::move(request));
}

std::vector<ShareRequest> ShareSheet::Shared() {
    return Requests();
}

void ShareSheet::Reset() {
    Requests().clear();
}

}  // namespace zolt::engine::sdk
