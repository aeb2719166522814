// `Registry<T>`: the list of every live object of one kind (`T`), in creation order, for the code
// that must look at all of them (ray casts over the colliders, the main camera, the pointer-event
// system's raycasters). The kind adds itself in its constructor and removes itself in its
// destructor; the list is never freed, so objects that a static owner destroys at exit still
// find it. Adding and removing are linear in the list. Main thread only.
#pragma once

#include <algorithm>
#include <vector>

namespace zolt::engine {

template <typename T>
class Registry {
public:
    static const std::vector<T*>& All() { return List(); }
    static void Add(T* item) { List().push_back(item); }
    static void Remove(T* item) {
        auto& all = List();
        all.erase(std::remove(all.begin(), all.end(), item), all.end());
    }

private:
    static std::vector<T*>& List() {
        static auto* const all = new std::vector<T*>;
        return *all;
    }
};

}  // namespace zolt::engine
