#include "session/PendingRequests.h"

namespace zolt {

PendingRequests::PendingRequests() : slots_(64) {}

std::size_t PendingRequests::Home(std::uint32_t id) const {
    // Fibonacci hashing spreads the sequential ids; the table size is a power of two.
    return static_cast<std::size_t>(id * 2654435769u) & (slots_.size() - 1);
}

std::size_t PendingRequests::Locate(std::uint32_t id) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = Home(id);
    while (slots_[i].id != 0 && slots_[i].id != id) i = (i + 1) & mask;
    return i;
}

void PendingRequests::Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& s : old)
        if (s.id != 0) slots_[Locate(s.id)] = s;
}

bool PendingRequests::insert(std::uint32_t id, std::string_view route) {
    if (id == 0) return false;
    if (slots_[Locate(id)].id == id) return false;
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    auto interned = routes_.find(route);
    if (interned == routes_.end()) interned = routes_.emplace(route).first;
    slots_[Locate(id)] = Slot{id, &*interned};
    ++count_;
    return true;
}

bool PendingRequests::contains(std::uint32_t id) const {
    return id != 0 && slots_[Locate(id)].id == id;
}

const std::string* PendingRequests::take(std::uint32_t id) {
    if (id == 0) return nullptr;
    const std::size_t mask = slots_.size() - 1;
    std::size_t hole = Locate(id);
    if (slots_[hole].id != id) return nullptr;
    const std::string* route = slots_[hole].route;
    // Backward-shift deletion: pull later members of the probe run into the hole, so lookups
    // never meet a gap inside a run.
    for (std::size_t j = (hole + 1) & mask; slots_[j].id != 0; j = (j + 1) & mask) {
        const std::size_t home = Home(slots_[j].id);
        const bool movable = hole <= j ? (home <= hole || home > j) : (home <= hole && home > j);
        if (movable) {
            slots_[hole] = slots_[j];
            hole = j;
        }
    }
    slots_[hole] = Slot{};
    --count_;
    return route;
}

}  // namespace zolt
