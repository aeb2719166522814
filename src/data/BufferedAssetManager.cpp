/*
 * Keeps loaded assets alive by holding one counted record per object in a process-wide list.
 * `Retain` and `Release` calls must balance, as the record goes only when its count reaches 0 or
 * the list is cleared.
 */
#include "data/BufferedAssetManager.h"

#include "engine/Memory.h"

#include <algorithm>

namespace zolt {

namespace {

std::vector<BufferedAssetInfo>& Records() {
    static std::vector<BufferedAssetInfo> records;
    return records;
}

std::vector<BufferedAssetInfo>::iterator FindRecord(const void* obj) {
    return std::find_if(Records().begin(), Records().end(),
                        [obj](const BufferedAssetInfo& info) { return info.objRef.get() == obj; });
}

}  // namespace

void BufferedAssetManager::Retain(std::shared_ptr<const void> obj, bool callGC,
                                  bool callUnloadUnused) {
    if (!obj) return;
    auto found = FindRecord(obj.get());
    if (found != Records().end()) {
        ++found->assetReferenceCount;
        // Requests accumulate: retaining with false and then true leaves a count of 2 and the flag
        // true.
        found->callGCCollect = found->callGCCollect || callGC;
        found->callUnloadUnusedAssets = found->callUnloadUnusedAssets || callUnloadUnused;
        return;
    }
    Records().emplace_back(std::move(obj), callGC, callUnloadUnused);
}

void BufferedAssetManager::Release(std::shared_ptr<const void> assetRef) {
    if (!assetRef) return;
    auto found = FindRecord(assetRef.get());
    if (found == Records().end()) return;
    if (--found->assetReferenceCount > 0) return;
    // Both holds go before the collection, so it does not find the asset held by its own books.
    const bool collect = found->callGCCollect;
    // `collect` was copied first because erasing invalidates `found`. `assetRef` still holds the
    // object while the list shifts.
    Records().erase(found);
    assetRef.reset();
    if (collect) engine::Memory::Collect();
}

const std::vector<BufferedAssetInfo>& BufferedAssetManager::cachedAssetInfo() {
    return Records();
}

// The pointer lasts only until the list next changes, since adding or erasing may move records.
const BufferedAssetInfo* BufferedAssetManager::Find(const void* obj) {
    auto found = FindRecord(obj);
    return found == Records().end() ? nullptr : &*found;
}

void BufferedAssetManager::Clear() {
    Records().clear();
}

}  // namespace zolt
