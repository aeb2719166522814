// `BufferedAssetManager`: counts the users of loaded assets (atlases shown by memory-managed
// sprites), one `BufferedAssetInfo` record per object, compared by identity. `Retain` adds a
// user (a new record starts at 1); `Release` takes one away and, at 0, runs a full collection
// when any user asked for it, then drops the record. The record holds its object, so an asset
// stays loaded while it has users; releasing an object never retained changes nothing.
//
// `callUnloadUnusedAssets` is merged like `callGCCollect` and kept; nothing acts on it, as the
// engine lets go of an asset as soon as nothing holds it. Main thread only; the list lives for
// the whole run.
#pragma once

#include <memory>
#include <vector>

namespace zolt {

struct BufferedAssetInfo {
    BufferedAssetInfo(std::shared_ptr<const void> objRef, bool callGC, bool unloadUnusedAssets)
        : objRef(std::move(objRef)),
          callGCCollect(callGC),
          callUnloadUnusedAssets(unloadUnusedAssets) {}

    std::shared_ptr<const void> objRef;
    int assetReferenceCount = 1;
    bool callGCCollect = false;  // once set by any user it stays set
    bool callUnloadUnusedAssets = false;
};

class BufferedAssetManager {
public:
    // A null object is not counted.
    static void Retain(std::shared_ptr<const void> obj, bool callGC, bool callUnloadUnused);
    // Taken by value: a caller that moves its own hold in lets the collection find the asset
    // unheld.
    static void Release(std::shared_ptr<const void> assetRef);

    // The records, in the order their objects were first retained.
    static const std::vector<BufferedAssetInfo>& cachedAssetInfo();
    // The record of `obj`, or null.
    static const BufferedAssetInfo* Find(const void* obj);
    // Forgets every record (tests).
    static void Clear();
};

}  // namespace zolt
