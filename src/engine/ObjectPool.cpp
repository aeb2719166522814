/*
 * Keeps one registry of pools by name and, in each pool, two lists of weak refs: objects handed
 * out and objects waiting. Spawn moves a waiting ref to the first list and Despawn moves it back,
 * so a pool takes back only what it handed out. Refs to destroyed objects linger until the next
 * Spawn sweeps them.
 */
#include "engine/ObjectPool.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

#include <algorithm>
#include <map>
#include <memory>

namespace zolt::engine {

namespace {

// The map owns its pools through pointers, so adding a name moves no pool and a reference from
// Named stays good until ResetAll.
std::map<std::string, std::unique_ptr<ObjectPool>, std::less<>>& Pools() {
    static std::map<std::string, std::unique_ptr<ObjectPool>, std::less<>> pools;
    return pools;
}

void Place(GameObject& object, GameObject& parent) {
    if (object.parent() != &parent) object.SetParent(&parent);
    Transform& t = object.transform();
    t.SetLocalPosition({});
    t.SetLocalEulerAngles({});
    t.SetLocalScale(Vector3::One());
    object.SetLayer(parent.layer());
    // Last, so an object that Despawn left inactive wakes up already in place.
    object.SetActive(true);
}

}  // namespace

ObjectPool& ObjectPool::Named(std::string_view name) {
    auto& pools = Pools();
    auto found = pools.find(name);
    if (found == pools.end())
        found = pools.emplace(std::string(name), std::make_unique<ObjectPool>(std::string(name)))
                    .first;
    return *found->second;
}

void ObjectPool::ResetAll() {
    Pools().clear();
}

GameObject* ObjectPool::Spawn(const ObjectTemplate& objectTemplate, GameObject& parent) {
    // Swept first, so the last ref, taken below without a check of its own, names a live object.
    std::erase_if(despawned_, [](const Ref<GameObject>& o) { return !o; });
    GameObject* object = nullptr;
    if (!despawned_.empty()) {
        object = despawned_.back().get();
        despawned_.pop_back();
    } else if (objectTemplate) {
        object = objectTemplate(parent);
    }
    if (!object) {
        Log::Warning("ObjectPool {}: the template made no object", name_);
        return nullptr;
    }
    Place(*object, parent);
    std::erase_if(spawned_, [](const Ref<GameObject>& o) { return !o; });
    spawned_.emplace_back(object);
    return object;
}

void ObjectPool::Despawn(GameObject& object) {
    const Ref<GameObject> ref(object);
    const auto found = std::find(spawned_.begin(), spawned_.end(), ref);
    if (found == spawned_.end()) {
        Log::Warning("ObjectPool {}: {} was not spawned here", name_, object.name());
        return;
    }
    // Off the list before SetActive, whose callbacks may change the list and invalidate `found`. A
    // second Despawn of the object then only warns, so it never waits twice.
    spawned_.erase(found);
    object.SetActive(false);
    despawned_.push_back(ref);
}

std::size_t ObjectPool::spawnedCount() const {
    return static_cast<std::size_t>(
        std::count_if(spawned_.begin(), spawned_.end(), [](const auto& o) { return bool(o); }));
}

std::size_t ObjectPool::despawnedCount() const {
    return static_cast<std::size_t>(
        std::count_if(despawned_.begin(), despawned_.end(), [](const auto& o) { return bool(o); }));
}

// Unlike Spawn, leaves scale, layer and active state as the template made them.
GameObject* Instantiate(const ObjectTemplate& objectTemplate, GameObject& parent,
                        Vector3 localPosition, Vector3 localEulerAngles) {
    GameObject* object = objectTemplate ? objectTemplate(parent) : nullptr;
    if (!object) return nullptr;
    if (object->parent() != &parent) object->SetParent(&parent);
    object->transform().SetLocalPosition(localPosition);
    object->transform().SetLocalEulerAngles(localEulerAngles);
    return object;
}

}  // namespace zolt::engine
