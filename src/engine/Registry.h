// `Registry<T>`: the list of every live object of one kind (`T`), in creation order, for the code
// that must look at all of them (ray casts over the colliders, the main camera, the pointer-event
// system's raycasters). The kind adds itself in its constructor and removes itself in its
// destructor; the list is never freed, so objects that a static owner destroys at exit still
// find it. A removal is only noted (a long list closing row by row stays linear), and the list
// drops the removed ones, keeping the order of the rest, when it is next read or added to.
// Main thread only.
#pragma once

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace zolt::engine {

template <typename T>
class Registry {
public:
    static const std::vector<T*>& All() {
        State& s = Get();
        s.Settle();
        return s.all;
    }
    static void Add(T* item) {
        State& s = Get();
        s.Settle();  // a new item may reuse a removed one's address
        s.all.push_back(item);
    }
    static void Remove(T* item) {
        State& s = Get();
        if (!s.all.empty() && s.all.back() == item && s.removed.empty()) {
            s.all.pop_back();
            return;
        }
        s.removed.insert(item);
    }

private:
    struct State {
        std::vector<T*> all;
        std::unordered_set<T*> removed;
        void Settle() {
            if (removed.empty()) return;
            std::erase_if(all, [this](T* item) { return removed.contains(item); });
            removed.clear();
        }
    };
    static State& Get() {
        static auto* const state = new State;
        return *state;
    }
};

}  // namespace zolt::engine
