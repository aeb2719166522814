// A loaded scene: a name and the root objects it owns, in creation order. Made and destroyed by
// the scene manager (one active scene at a time, plus the scene of objects kept across loads).
// Main thread only.
#pragma once

#include "engine/GameObject.h"

#include <string>
#include <vector>

namespace zolt::engine {

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // A copy, safe to walk while objects come and go.
    std::vector<GameObject*> rootObjects() const;

private:
    friend class GameObject;
    friend class SceneSystem;

    std::string name_;
    ObjectList roots_;
};

}  // namespace zolt::engine
