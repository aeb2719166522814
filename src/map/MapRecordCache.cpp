/*
 * Keeps map records in a list that gives their order, with two hash indexes over it: position key
 * to list entry, and cell key to the position keys in that cell. A change to one must reach the
 * other two. The stored list iterators stay valid while other entries come and go.
 */
#include "map/MapRecordCache.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace zolt {

std::uint64_t MapRecordCache::Key(engine::Vector2 v) {
    // + 0.0f turns -0 into 0, so the two compare equal as their floats do.
    const auto x = std::bit_cast<std::uint32_t>(v.x + 0.0f);
    const auto y = std::bit_cast<std::uint32_t>(v.y + 0.0f);
    // The bits of x fill the upper half and those of y the lower: (1, 2) gives 0x3F80000040000000.
    return (static_cast<std::uint64_t>(x) << 32) | y;
}

void MapRecordCache::Add(Record record) {
    if (!record) return;
    const engine::Vector2 position = record->GridPosition();
    // Must precede the insertion, since `emplace` would leave an existing entry in place.
    RemoveAt(position);
    // Both keys are taken before the record is moved away.
    const std::uint64_t key = Key(position);
    const std::uint64_t cell = Key(record->Cell());
    order_.push_back(std::move(record));
    byPosition_.emplace(key, Place{std::prev(order_.end()), cell});
    byCell_[cell].push_back(key);
}

// The reference points into the list, so copy it to keep the record past a removal.
const MapRecordCache::Record& MapRecordCache::Find(engine::Vector2 gridPosition) const {
    static const Record none;
    const auto found = byPosition_.find(Key(gridPosition));
    return found == byPosition_.end() ? none : *found->second.entry;
}

MapRecordCache::Record MapRecordCache::Find(engine::Vector2 gridPosition,
                                            const std::type_info& kind) const {
    const Record& record = Find(gridPosition);
    if (!record) return nullptr;
    const MapCacheResource& held = *record;
    return typeid(held) == kind ? record : nullptr;
}

void MapRecordCache::Erase(std::unordered_map<std::uint64_t, Place>::iterator place) {
    const auto cell = byCell_.find(place->second.cell);
    if (cell != byCell_.end()) {
        auto& keys = cell->second;
        const auto key = std::find(keys.begin(), keys.end(), place->first);
        // Overwrites the key with the last one and shortens the vector, so a cell's keys have no
        // fixed order.
        if (key != keys.end()) {
            *key = keys.back();
            keys.pop_back();
        }
        if (keys.empty()) byCell_.erase(cell);
    }
    order_.erase(place->second.entry);
    byPosition_.erase(place);
}

bool MapRecordCache::RemoveAt(engine::Vector2 gridPosition) {
    const auto place = byPosition_.find(Key(gridPosition));
    if (place == byPosition_.end()) return false;
    Erase(place);
    return true;
}

std::size_t MapRecordCache::RemoveCell(engine::Vector2 cell) {
    const auto found = byCell_.find(Key(cell));
    if (found == byCell_.end()) return 0;
    // The keys are moved out so that the cell's entry can go before the loop.
    const std::vector<std::uint64_t> keys = std::move(found->second);
    byCell_.erase(found);
    for (const std::uint64_t key : keys) {
        const auto place = byPosition_.find(key);
        if (place == byPosition_.end()) continue;
        order_.erase(place->second.entry);
        byPosition_.erase(place);
    }
    return keys.size();
}

void MapRecordCache::Reindex(engine::Vector2 oldPosition) {
    const auto place = byPosition_.find(Key(oldPosition));
    if (place == byPosition_.end()) return;
    // This copy keeps the record alive through `Erase`.
    Record record = *place->second.entry;
    if (place->first == Key(record->GridPosition()) && place->second.cell == Key(record->Cell()))
        return;
    Erase(place);
    Add(std::move(record));
}

void MapRecordCache::Clear() {
    order_.clear();
    byPosition_.clear();
    byCell_.clear();
}

}  // namespace zolt
