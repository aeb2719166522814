/*
 * Hands out and takes back the 3D map's objects by kind. Taking tries the free list first and
 * copies the kind's template only when the list yields nothing. An object handed out leaves the
 * list, so its user has to give it back; parking does that and also hides the object, while adding
 * it to the pool directly leaves its state alone.
 */
#include "map/AR/PoolManager.h"

#include "data/Constants.h"
#include "engine/Log.h"
#include "engine/ObjectPool.h"
#include "map/AR/MapController.h"

#include <algorithm>

namespace zolt::AR {

using engine::GameObject;
using engine::Log;

void PoolManager::Start() {
    InitPool();
}

void PoolManager::InitPool() {
    // The optional is also the "done" mark. It is set before the loop, so an empty template list
    // is read only once too, and templates added later are not seen.
    if (originalObjects) return;
    originalObjects.emplace();
    for (std::size_t i = 0; i < prefabs.size(); ++i) {
        // The lists are matched by index: with five templates and four descriptions, template 4 is
        // logged and cannot be taken.
        if (i >= prefabDetails.size()) {
            Log::Error("Pool template {} has no description", i);
            continue;
        }
        const MapAssetType kind = prefabDetails[i].prefabAssetType;
        if (!originalObjects->emplace(kind, prefabs[i]).second)
            Log::Error("A second pool template of type {} ignored", MapAssetTypeName(kind));
    }
}

GameObject* PoolManager::GetObject(MapAssetType kind) {
    InitPool();
    const auto original = originalObjects->find(kind);
    if (original == originalObjects->end()) {
        Log::Error("No object of type: {} found", MapAssetTypeName(kind));
        return nullptr;
    }
    if (auto free = objectsPool.find(kind); free != objectsPool.end()) {
        auto& list = free->second;
        // Objects the scene destroyed meanwhile are dropped.
        while (!list.empty()) {
            // Copied before the erase, which would invalidate a reference to the front element.
            engine::Ref<GameObject> first = list.front();
            list.erase(list.begin());
            if (first) return first.get();
        }
    }
    MapController* controller = MapController::Instance();
    GameObject* container =
        controller && controller->unusedAssetsContainer ? controller->unusedAssetsContainer.get()
                                                        : &gameObject();
    GameObject* made = engine::Instantiate(original->second, *container, {}, {});
    if (!made) {
        Log::Error("The pool template of type {} made nothing", MapAssetTypeName(kind));
        return nullptr;
    }
    // Only new copies are placed and scaled here. An object from the free list keeps the state it
    // was returned in, so the taker sets its parent, position and activity.
    made->transform().SetPosition(kNewInstancePosition);
    made->transform().SetLocalScale(engine::Vector3::One());
    clone = engine::Ref<GameObject>(made);
    return made;
}

void PoolManager::AddObjectInPool(MapAssetType kind, GameObject& object) {
    auto& list = objectsPool[kind];
    // Without this look through the list, an object returned twice could be handed to two users at
    // once.
    const bool listed = std::any_of(list.begin(), list.end(), [&](const engine::Ref<GameObject>& held) {
        return held.get() == &object;
    });
    if (!listed) list.emplace_back(&object);
}

void PoolManager::Park(GameObject& object, GameObject* parent, MapAssetType kind) {
    if (parent) object.SetParent(parent);
    object.transform().SetPosition(Constants::OFFSCREEN_POSITION);
    object.SetActive(false);
    // Listed last, when the object is already hidden. With no pool in the scene it stays hidden
    // and unlisted.
    if (PoolManager* pool = Instance()) pool->AddObjectInPool(kind, object);
}

bool PoolManager::hasObjectOfType(MapAssetType kind) const {
    return FreeCount(kind) > 0;
}

std::size_t PoolManager::FreeCount(MapAssetType kind) const {
    const auto found = objectsPool.find(kind);
    if (found == objectsPool.end()) return 0;
    // Can be less than the list's length: three entries, one of them destroyed, count as 2.
    return static_cast<std::size_t>(std::count_if(found->second.begin(), found->second.end(),
                                                  [](const auto& held) { return bool(held); }));
}

void PoolManager::LogMissingComponent(MapAssetType kind) {
    Log::Error("The pooled object of type {} lacks the component asked for", MapAssetTypeName(kind));
}

}  // namespace zolt::AR
