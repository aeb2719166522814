// `GameObject`: a node of the scene tree with a name, a tag, an active flag, ordered children and
// components. Main thread only. A root object belongs to its scene, every other object to its
// parent; an object owns its components and children, and destroying it destroys them all.
// Active in hierarchy = active itself and every ancestor active; components follow it (see
// Component.h). Lookups walk the tree (linear in what they visit); nothing is indexed, but an
// object's own place among its siblings is found at once (see ObjectList.h). Each object
// has a layer that camera masks and ray casts read: a root starts on 0, a child on its parent's
// layer at the time it is made (a later move or change of the parent leaves it).
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ObjectList.h"
#include "engine/Transform.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace zolt::engine {

class Scene;
class SceneSystem;

class GameObject final : public Object {
public:
    // A new active object: a child of `parent` (on its layer), or else a root of the scene being
    // built (during a scene load) or of the active scene.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    GameObject& AddChild(std::string name) { return Create(std::move(name), this); }

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    // The layer, 0 to 31, that cameras cull and ray casts filter by (a mask bit `1 << layer`);
    // another value is refused (logged).
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Refused (logged) while the object is being destroyed.
    void SetActive(bool active);

    // Changes whenever something that places or sizes a widget in this subtree, as seen from this
    // object, may have changed: a transform below it, a widget's size or pivot, SetActive here or
    // below, an enabled flag, a component or child added or taken away. Showing or hiding an
    // ancestor leaves it: measures of the subtree (a scroll view's content bounds) cache against
    // it together with whether the object is shown. Marking walks the ancestors: O(depth).
    std::uint64_t contentStamp() const { return contentStamp_; }
    void MarkContentChanged();

    // What the widgets' content measure keeps of this subtree (ContentBox): the box of its shown
    // widgets in this object's own space, taken at `stamp`. Kept on the object, so that a long
    // list's unchanged rows keep theirs and the list's box is put together from them.
    struct KeptContent {
        std::uint64_t stamp = 0;
        float min[2]{};
        float max[2]{};
        bool kept = false;
        bool valid = false;
        // No turned object below: the box carries up to the parent by scale and position.
        bool composable = false;
    };
    KeptContent& keptContent() const { return keptContent_; }

    // Hints for walks over long lists, so that the objects they visit next arrive from memory
    // side by side: about to visit child `at`, start loading the fields of the children a few
    // places ahead and the lists of those nearer; start loading this object's components.
    void PrefetchChildrenAhead(std::size_t at) const;
    void PrefetchComponents() const;

    GameObject* parent() const { return parent_; }
    // Moves the object to the end of `parent`'s children, or makes it a root of its scene (null).
    // Refused (logged) when it would make a cycle or either object is being destroyed.
    void SetParent(GameObject* parent);
    GameObject& root();
    std::size_t childCount() const { return children_.size(); }
    GameObject* GetChild(std::size_t index) const;
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);  // clamped to the last place
    // The scene the object's root belongs to.
    Scene& scene() const;

    // A descendant by path of child names ("A/B/C", each step a direct child, inactive included).
    GameObject* Find(std::string_view path) const;
    // The first descendant with that name, depth first in child order, inactive included.
    GameObject* FindDescendant(std::string_view name) const;

    // Adds a component; it awakes at once when the object is active in the hierarchy (not during a
    // scene build). Null when its own Awake destroyed it (a duplicate singleton does that).
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "a component derives from Component");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        Ref<T> added(owned.get());
        Attach(std::move(owned));
        return added.get();
    }

    template <typename T>
    T* GetComponent() const {
        return static_cast<T*>(detail::FindComponent(*this, &detail::CastTo<T>));
    }
    // Calls `f` with each of this object's own components of type T, in creation order (those
    // being destroyed passed over). `f` must not add or remove components.
    template <typename T, typename F>
    void ForEachComponent(F&& f) const {
        for (const auto& c : components_)
            if (!c->isBeingDestroyed())
                if (void* found = detail::CastTo<T>(c.get())) f(*static_cast<T*>(found));
    }
    // This object first, then descendants depth first; by default only active objects.
    template <typename T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Exclude) const {
        return static_cast<T*>(
            detail::FindComponentInChildren(*this, &detail::CastTo<T>, inactive));
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Exclude) const {
        std::vector<void*> found;
        detail::FindComponentsInChildren(*this, &detail::CastTo<T>, inactive, found);
        std::vector<T*> out;
        out.reserve(found.size());
        for (void* p : found) out.push_back(static_cast<T*>(p));
        return out;
    }

private:
    friend class Component;
    friend class ObjectList;
    friend class SceneSystem;
    friend class Scene;
    friend void* detail::FindComponent(const GameObject&, detail::ComponentCast);
    friend void* detail::FindComponentInChildren(const GameObject&, detail::ComponentCast,
                                                 Inactive);
    friend void detail::FindComponentsInChildren(const GameObject&, detail::ComponentCast, Inactive,
                                                 std::vector<void*>&);

    explicit GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

    void Attach(std::unique_ptr<Component> component);
    void RemoveComponent(Component* component);
    // Recomputes active-in-hierarchy here and below, running the components' steps.
    void UpdateActiveState();
    void ReconcileComponents();
    void DestroyNow() override;
    // Takes this object out of its parent or scene, handing back its ownership.
    std::unique_ptr<GameObject> Detach();
    void CollectTree(std::vector<GameObject*>& out);
    void PrefetchFields() const;
    void PrefetchLists() const;
    bool IsDescendantOf(const GameObject* other) const;

    std::string name_;
    Transform transform_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    std::uint64_t contentStamp_ = 0;
    mutable KeptContent keptContent_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots only
    std::size_t ticket_ = 0;  // its place in the list that holds it
    ObjectList children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace zolt::engine
