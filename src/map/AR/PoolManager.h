// `PoolManager`: the pool of every object of the 3D map, by kind (`MapAssetType`). Each kind has
// one template (`prefabs`, described by the parallel `prefabDetails`) and a free list, oldest
// first. Taking an object of a kind hands out the oldest free one unchanged, or, with none free,
// makes a copy of the template under the controller's `unusedAssetsContainer` at (0, -1000, 0).
// Objects come back through `AddObjectInPool`; one returned twice is listed once. The pool keeps
// what it made for the life of the scene and destroys nothing (a free object destroyed by the
// scene is skipped). One pool per scene (`Singleton`). Main thread only.
#pragma once

#include "data/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "map/AR/MapAssetType.h"
#include "map/AR/PrefabDetails.h"

#include <map>
#include <optional>
#include <vector>

namespace zolt::AR {

class PoolManager : public Singleton<PoolManager> {
public:
    static constexpr engine::Vector3 kNewInstancePosition{0, -1000, 0};

    std::vector<engine::ObjectTemplate> prefabs;
    std::vector<PrefabDetails> prefabDetails;

    // A free object of the kind, or a new copy of its template; its component T. Null with the
    // error "No object of type: <kind> found" when the kind has no template, and null when the
    // template makes nothing or its copy has no T (logged).
    template <typename T>
    T* GetObjectOfType(MapAssetType kind) {
        engine::GameObject* object = GetObject(kind);
        if (!object) return nullptr;
        T* component = object->GetComponent<T>();
        if (!component) LogMissingComponent(kind);
        return component;
    }
    engine::GameObject* GetObject(MapAssetType kind);
    void AddObjectInPool(MapAssetType kind, engine::GameObject& object);
    // A pooled object returned: under `parent` (when there is one), parked off screen, inactive,
    // and on the scene pool's free list of its kind.
    static void Park(engine::GameObject& object, engine::GameObject* parent, MapAssetType kind);

    bool hasKey(MapAssetType kind) const { return objectsPool.contains(kind); }
    // The kind has a free list with at least one object.
    bool hasObjectOfType(MapAssetType kind) const;
    std::size_t FreeCount(MapAssetType kind) const;
    engine::GameObject* LastClone() const { return clone.get(); }

protected:
    // The templates are read when the pool starts (its settings are in place by then) or on its
    // first use, whichever comes first.
    void Start() override;

private:
    // Once: the templates by kind; a second template of a kind is refused (logged), the first
    // kept.
    void InitPool();
    static void LogMissingComponent(MapAssetType kind);

    std::optional<std::map<MapAssetType, engine::ObjectTemplate>> originalObjects;
    std::map<MapAssetType, std::vector<engine::Ref<engine::GameObject>>> objectsPool;
    engine::Ref<engine::GameObject> clone;
};

}  // namespace zolt::AR
