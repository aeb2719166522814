// `ObjectPool`: named pools of scene objects made from templates (ObjectTemplate.h), for objects
// that are made often and live long, such as the map's tiles. `Named` gives the pool of a name,
// made on first use and kept for the run. `Spawn` hands out a despawned object of the pool when
// it has one, else makes one from the template; either way the object becomes the last child of
// the parent, active, at local position (0, 0, 0) with no rotation, scale 1 and the parent's
// layer. `Despawn` deactivates an object and keeps it for the next spawn. The pool only refers to
// its objects: their parents own them, and a destroyed one is forgotten. Main thread only.
#pragma once

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::engine {

class GameObject;

class ObjectPool {
public:
    static ObjectPool& Named(std::string_view name);
    // Forgets every pool (tests); the objects stay where they are.
    static void ResetAll();

    const std::string& name() const { return name_; }
    // Null when there is nothing to reuse and the template makes nothing.
    GameObject* Spawn(const ObjectTemplate& objectTemplate, GameObject& parent);
    void Despawn(GameObject& object);

    // Objects handed out and alive; objects waiting for reuse.
    std::size_t spawnedCount() const;
    std::size_t despawnedCount() const;

    explicit ObjectPool(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;
    std::vector<Ref<GameObject>> spawned_;
    std::vector<Ref<GameObject>> despawned_;
};

// A copy of the template under the parent at a local position and rotation (Euler angles in
// degrees); null when the template makes nothing.
GameObject* Instantiate(const ObjectTemplate& objectTemplate, GameObject& parent,
                        Vector3 localPosition, Vector3 localEulerAngles);

}  // namespace zolt::engine
