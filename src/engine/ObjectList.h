// `ObjectList`: the children of an object or the root objects of a scene, owned and in order.
// Each object keeps a ticket to its place, so finding it costs O(1); taking one out shifts only
// the side nearer an end, so a list cleared from the front or the back costs O(1) an object.
// Main thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace zolt::engine {

class GameObject;

class ObjectList {
public:
    using Item = std::unique_ptr<GameObject>;

    ObjectList() = default;
    ~ObjectList();
    ObjectList(const ObjectList&) = delete;
    ObjectList& operator=(const ObjectList&) = delete;

    std::size_t size() const { return items_.size() - head_; }
    bool empty() const { return items_.size() == head_; }
    const Item& operator[](std::size_t index) const { return items_[head_ + index]; }
    std::vector<Item>::const_iterator begin() const {
        return items_.begin() + static_cast<std::ptrdiff_t>(head_);
    }
    std::vector<Item>::const_iterator end() const { return items_.end(); }

    void push_back(Item object);
    // The place of `object`, or size() when it is not in this list.
    std::size_t IndexOf(const GameObject& object) const;
    // Takes the object at `index` (< size()) out; the ones after it move up one.
    Item Take(std::size_t index);
    // Moves the object at `from` to `to` (both < size()), the ones between shifting by one.
    void Move(std::size_t from, std::size_t to);

private:
    void Place(std::size_t at);

    // The list is items_[head_..]; the slots before head_ are empty. A ticket less shift_ is the
    // slot, so dropping the empty slots moves no object's ticket.
    std::vector<Item> items_;
    std::size_t head_ = 0;
    std::size_t shift_ = 0;
};

}  // namespace zolt::engine
