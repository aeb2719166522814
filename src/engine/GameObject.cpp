#include "engine/GameObject.h"

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/ObjectWatch.h"
#include "engine/Scene.h"

#include <algorithm>
#include <unordered_set>

namespace zolt::engine {

namespace {

// Visits each of `owned` as they are at the call, while `self` lives: by plain pointer while no
// object is freed (most activations free none), and from the first free on by weak ref, only
// those still among `owned`. A short list is taken on the stack, so a row costs no allocation.
// `prefetch` starts loading what `visit` reads of an item a few items ahead, so that the items of
// a long list arrive from memory side by side instead of one after the other.
template <typename List, typename Prefetch, typename Visit>
void VisitAsNow(const List& owned, const detail::Watch& self, Prefetch prefetch, Visit visit) {
    using T = std::remove_cvref_t<decltype(*owned[0])>;
    // Far enough ahead that an item is in the cache when its turn comes, near enough that it
    // is still there.
    constexpr std::size_t kAhead = 4;
    constexpr std::size_t kOnStack = 32;
    const std::size_t n = owned.size();
    T* onStack[kOnStack];
    std::vector<T*> onHeap;
    T** seen = onStack;
    if (n > kOnStack) {
        onHeap.resize(n);
        seen = onHeap.data();
    }
    for (std::size_t i = 0; i < n; ++i) seen[i] = owned[i].get();
    for (std::size_t i = 0; i < n && i < kAhead; ++i) prefetch(*seen[i]);
    const std::uint64_t freed = detail::objectsFreed;
    for (std::size_t i = 0; i < n; ++i) {
        if (detail::objectsFreed == freed) {
            if (i + kAhead < n) prefetch(*seen[i + kAhead]);
            visit(*seen[i]);
            continue;
        }
        if (!self.alive()) return;
        std::unordered_set<const T*> here;
        for (const auto& o : owned) here.insert(o.get());
        std::vector<Ref<T>> rest;
        for (; i < n; ++i) rest.emplace_back(here.contains(seen[i]) ? seen[i] : nullptr);
        for (auto& item : rest) {
            if (!self.alive()) return;
            if (item) visit(*item);
        }
        return;
    }
}

// One clock for every object's content stamp, so a stamp is never reused.
std::uint64_t NextContentStamp() {
    static std::uint64_t clock = 0;
    return ++clock;
}
}  // namespace

void GameObject::MarkContentChanged() {
    const std::uint64_t stamp = NextContentStamp();
    for (GameObject* o = this; o; o = o->parent_) o->contentStamp_ = stamp;
}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject& object = *owned;
    if (parent) {
        object.parent_ = parent;
        object.layer_ = parent->layer_;
        parent->children_.push_back(std::move(owned));
    } else {
        Scene& scene = App::Current().scenes().SceneForNewObjects();
        object.scene_ = &scene;
        scene.roots_.push_back(std::move(owned));
    }
    // No components yet, so no steps to run.
    object.activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
    if (parent) parent->MarkContentChanged();
    return object;
}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("GameObject \"{}\": layer {} refused (0 to 31)", name_, layer);
        return;
    }
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    if (destroying_) {
        Log::Warning("SetActive on '{}' ignored: the object is being destroyed", name_);
        return;
    }
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    MarkContentChanged();
    UpdateActiveState();
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_) return;
    if (destroying_ || (parent && parent->destroying_)) {
        Log::Error("SetParent of '{}' refused: an object is being destroyed", name_);
        return;
    }
    if (parent && (parent == this || parent->IsDescendantOf(this))) {
        Log::Error("SetParent of '{}' refused: '{}' is below it", name_, parent->name_);
        return;
    }
    Scene& ownScene = scene();
    std::unique_ptr<GameObject> owned = Detach();
    if (!owned) return;
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(std::move(owned));
        parent->MarkContentChanged();
    } else {
        scene_ = &ownScene;
        ownScene.roots_.push_back(std::move(owned));
    }
    UpdateActiveState();
}

GameObject& GameObject::root() {
    GameObject* at = this;
    while (at->parent_) at = at->parent_;
    return *at;
}

Scene& GameObject::scene() const {
    const GameObject* at = this;
    while (at->parent_) at = at->parent_;
    return *at->scene_;
}

GameObject* GameObject::GetChild(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

std::size_t GameObject::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    const std::size_t at = list.IndexOf(*this);
    return at < list.size() ? at : 0;
}

void GameObject::SetSiblingIndex(std::size_t index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    const std::size_t from = GetSiblingIndex();
    const std::size_t to = std::min(index, list.size() - 1);
    if (from == to) return;
    list.Move(from, to);
}

GameObject* GameObject::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const GameObject* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const GameObject* next = nullptr;
        for (const auto& child : at->children_)
            if (child->name_ == step) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<GameObject*>(at);
}

GameObject* GameObject::FindDescendant(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
        if (GameObject* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* added = component.get();
    added->gameObject_ = this;
    // Most objects hold a few: one allocation for them rather than one per growth.
    if (components_.empty()) components_.reserve(4);
    components_.push_back(std::move(component));
    MarkContentChanged();
    App::Current().RegisterComponent(added);
    if (destroying_) {
        added->destroying_ = true;  // never awakes; freed with the object
        return;
    }
    added->Reconcile();
}

void GameObject::RemoveComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [component](const auto& c) { return c.get() == component; });
    if (it == components_.end()) return;
    std::unique_ptr<Component> owned = std::move(*it);
    components_.erase(it);
    MarkContentChanged();
}

void GameObject::UpdateActiveState() {
    const bool desired =
        activeSelf_ && !destroying_ && (parent_ ? parent_->activeInHierarchy_ : true);
    if (desired == activeInHierarchy_) return;
    activeInHierarchy_ = desired;
    const auto prefetchKid = [](const GameObject& kid) { kid.PrefetchFields(); };
    // What comes next loads side by side: both lists, then the first children and components,
    // the children while the components take their steps.
    PrefetchLists();
    for (std::size_t i = 0; i < children_.size() && i < 4; ++i) prefetchKid(*children_[i]);
    PrefetchComponents();
    const detail::Watch self(this);
    ReconcileComponents();
    if (!self.alive()) return;
    // Each child recomputes from the current state, so steps that change it again stay consistent.
    if (children_.empty()) return;
    VisitAsNow(children_, self, prefetchKid, [this](GameObject& kid) {
        if (kid.parent_ == this) kid.UpdateActiveState();
    });
}

void GameObject::ReconcileComponents() {
    if (App::Current().activationDeferred()) return;
    if (components_.empty()) return;
    if (components_.size() == 1) {
        components_.front()->Reconcile();
        return;
    }
    const detail::Watch self(this);
    VisitAsNow(
        components_, self,
        [](const Component& c) { detail::Prefetch(&c, detail::kComponentReach); },
        [](Component& c) { c.Reconcile(); });
}

void GameObject::PrefetchFields() const {
    // From the transform on: the place, the flags, the kept box and the lists.
    detail::Prefetch(&transform_, static_cast<std::size_t>(
                                      reinterpret_cast<const char*>(&components_ + 1) -
                                      reinterpret_cast<const char*>(&transform_)));
}

void GameObject::PrefetchLists() const {
    if (!components_.empty()) __builtin_prefetch(components_.data());
    if (!children_.empty()) __builtin_prefetch(&children_[0]);
}

void GameObject::PrefetchChildrenAhead(std::size_t at) const {
    constexpr std::size_t kFields = 8, kLists = 4;
    const std::size_t n = children_.size();
    if (at == 0) {
        for (std::size_t i = 0; i < n && i < kFields; ++i) children_[i]->PrefetchFields();
        for (std::size_t i = 0; i < n && i < kLists; ++i) children_[i]->PrefetchLists();
    }
    if (at + kFields < n) children_[at + kFields]->PrefetchFields();
    if (at + kLists < n) children_[at + kLists]->PrefetchLists();
}

void GameObject::PrefetchComponents() const {
    for (const auto& c : components_) detail::Prefetch(c.get(), detail::kComponentReach);
}

void GameObject::CollectTree(std::vector<GameObject*>& out) {
    destroying_ = true;
    out.emplace_back(this);
    for (auto& child : children_)
        if (!child->destroying_)
            child->CollectTree(out);  // one being destroyed already goes its own way
}

void GameObject::DestroyNow() {
    if (destroying_) return;
    {
        // Once marked, no object of the tree can leave it or be destroyed on its own, so all of
        // them live while this one does. A component not yet begun can still be destroyed at once
        // by a step; one begun cannot.
        const detail::Watch self(this);
        std::vector<GameObject*> tree;
        CollectTree(tree);
        std::vector<Component*> began;
        std::vector<Component*> comps;
        for (GameObject* object : tree) {
            if (!self.alive()) return;
            object->activeInHierarchy_ = false;
            comps.clear();
            for (const auto& c : object->components_) comps.push_back(c.get());
            const std::uint64_t freed = detail::objectsFreed;
            for (Component* c : comps) {
                if (!self.alive()) return;
                // After a free, only what the object still holds is alive (one added since is
                // marked as being destroyed, so an address reused by it is passed over too).
                if (detail::objectsFreed != freed &&
                    std::none_of(object->components_.begin(), object->components_.end(),
                                 [c](const auto& held) { return held.get() == c; }))
                    continue;
                if (c->destroying_) continue;
                c->BeginDestroy();
                began.push_back(c);
            }
        }
        for (Component* c : began) {
            if (!self.alive()) return;
            c->FinishDestroy();
        }
        if (!self.alive()) return;
    }
    std::unique_ptr<GameObject> owned = Detach();  // frees the tree at the end of this scope
}

std::unique_ptr<GameObject> GameObject::Detach() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    const std::size_t at = list.IndexOf(*this);
    if (at == list.size()) return nullptr;
    std::unique_ptr<GameObject> owned = list.Take(at);
    if (parent_) parent_->MarkContentChanged();
    parent_ = nullptr;
    scene_ = nullptr;
    return owned;
}

bool GameObject::IsDescendantOf(const GameObject* other) const {
    for (const GameObject* at = parent_; at; at = at->parent_)
        if (at == other) return true;
    return false;
}

ObjectList::~ObjectList() = default;

void ObjectList::Place(std::size_t at) {
    items_[at]->ticket_ = shift_ + at;
}

void ObjectList::push_back(Item object) {
    if (items_.empty()) items_.reserve(4);
    items_.push_back(std::move(object));
    Place(items_.size() - 1);
}

std::size_t ObjectList::IndexOf(const GameObject& object) const {
    const std::size_t at = object.ticket_ - shift_;  // wraps past the end for another list's
    if (at < head_ || at >= items_.size() || items_[at].get() != &object) return size();
    return at - head_;
}

ObjectList::Item ObjectList::Take(std::size_t index) {
    const std::size_t at = head_ + index;
    Item out = std::move(items_[at]);
    if (index < size() - 1 - index) {
        // Nearer the front: the ones before it move back one, into its slot.
        for (std::size_t s = at; s > head_; --s) {
            items_[s] = std::move(items_[s - 1]);
            Place(s);
        }
        ++head_;
    } else {
        for (std::size_t s = at; s + 1 < items_.size(); ++s) {
            items_[s] = std::move(items_[s + 1]);
            Place(s);
        }
        items_.pop_back();
    }
    if (head_ == items_.size()) {
        items_.clear();
        head_ = 0;
    } else if (head_ > size()) {
        // More empty slots than objects: drop them, each ticket still names its slot.
        items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(head_));
        shift_ += head_;
        head_ = 0;
    }
    return out;
}

void ObjectList::Move(std::size_t from, std::size_t to) {
    const auto first = items_.begin() + static_cast<std::ptrdiff_t>(head_ + std::min(from, to));
    const auto last = items_.begin() + static_cast<std::ptrdiff_t>(head_ + std::max(from, to) + 1);
    if (from < to)
        std::rotate(first, first + 1, last);
    else
        std::rotate(first, last - 1, last);
    for (auto it = first; it != last; ++it) Place(static_cast<std::size_t>(it - items_.begin()));
}

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_) out.push_back(r.get());
    return out;
}

namespace detail {

void* FindComponent(const GameObject& on, ComponentCast cast) {
    for (const auto& c : on.components_)
        if (!c->destroying_)
            if (void* found = cast(c.get())) return found;
    return nullptr;
}

void* FindComponentInChildren(const GameObject& on, ComponentCast cast, Inactive inactive) {
    if (inactive == Inactive::Exclude && !on.activeInHierarchy_) return nullptr;
    if (void* found = FindComponent(on, cast)) return found;
    for (const auto& child : on.children_)
        if (void* found = FindComponentInChildren(*child, cast, inactive)) return found;
    return nullptr;
}

void FindComponentsInChildren(const GameObject& on, ComponentCast cast, Inactive inactive,
                              std::vector<void*>& out) {
    if (inactive == Inactive::Exclude && !on.activeInHierarchy_) return;
    on.PrefetchComponents();
    for (const auto& c : on.components_)
        if (!c->destroying_)
            if (void* found = cast(c.get())) out.push_back(found);
    for (std::size_t i = 0, n = on.children_.size(); i < n; ++i) {
        on.PrefetchChildrenAhead(i);
        FindComponentsInChildren(*on.children_[i], cast, inactive, out);
    }
}

}  // namespace detail

}  // namespace zolt::engine
