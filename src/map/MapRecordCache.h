// `MapRecordCache`: the map records a renderer holds for its subscribed cells, at most one per
// grid position, in the order they were added (a replacement goes to the end). Lookups by grid
// position and drops by position or by cell are hashed, so their cost does not grow with the
// cache; a walk in cache order (the map search) is linear. The cache shares its records with the
// tiles and windows that show them.
//
// A record's place is indexed by its grid position and cell when it is added; a merge that moves
// a record must say so (`Reindex`). Positions compare exactly (whole numbers from the server), -0
// as 0. Main thread only.
#pragma once

#include "engine/Math.h"
#include "map/MapCacheResource.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace zolt {

class MapRecordCache {
public:
    using Record = std::shared_ptr<MapCacheResource>;
    using List = std::list<Record>;

    // Drops the record at `record`'s position, if any, and appends `record`. Null: nothing.
    void Add(Record record);
    // The record at the position, or null.
    const Record& Find(engine::Vector2 gridPosition) const;
    // The same when the record is exactly of class `kind` (a subclass does not count).
    Record Find(engine::Vector2 gridPosition, const std::type_info& kind) const;
    // Drops the record at the position; false when there was none.
    bool RemoveAt(engine::Vector2 gridPosition);
    // Drops every record of the cell; how many went.
    std::size_t RemoveCell(engine::Vector2 cell);
    // After a merge of the record held at `oldPosition`: when the merge moved it, it is indexed
    // under its new position and cell (dropping the record held there) and goes to the end.
    void Reindex(engine::Vector2 oldPosition);
    void Clear();

    std::size_t size() const { return order_.size(); }
    bool empty() const { return order_.empty(); }
    // Cache order: oldest first.
    List::const_iterator begin() const { return order_.begin(); }
    List::const_iterator end() const { return order_.end(); }

private:
    struct Place {
        List::iterator entry;
        std::uint64_t cell;
    };
    static std::uint64_t Key(engine::Vector2 v);
    void Erase(std::unordered_map<std::uint64_t, Place>::iterator place);

    List order_;
    std::unordered_map<std::uint64_t, Place> byPosition_;                   // position key
    std::unordered_map<std::uint64_t, std::vector<std::uint64_t>> byCell_;  // cell key to positions
};

}  // namespace zolt
