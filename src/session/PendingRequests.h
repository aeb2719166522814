// The requests of one connection that wait for their reply: request id to route, each id
// answered once. An open-addressing table over the ids, with the routes interned, so that
// sending a request allocates nothing here once the table has grown to the traffic (the routes
// are a small fixed set). Not locked: its owner (MessageProtocol) holds the lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace zolt {

class PendingRequests {
public:
    PendingRequests();

    // False when the id is already waiting (or is 0, which never waits).
    bool insert(std::uint32_t id, std::string_view route);
    // The route of a waiting id, which stops waiting; null when it was not waiting.
    const std::string* take(std::uint32_t id);
    bool contains(std::uint32_t id) const;
    void erase(std::uint32_t id) { take(id); }
    std::size_t size() const { return count_; }

private:
    struct Slot {
        std::uint32_t id = 0;  // 0: free
        const std::string* route = nullptr;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };

    std::size_t Home(std::uint32_t id) const;
    std::size_t Locate(std::uint32_t id) const;  // its slot, or the free slot where it would go
    void Grow();

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
    std::unordered_set<std::string, Hash, std::equal_to<>> routes_;  // nodes never move
};

}  // namespace zolt
