// The (key, value node) pairs that a requirement table hands out: the members of one object of
// the configuration, or a single pair built by the table, or none at all ("null", which is not
// the same as an empty sequence: a missing step gives null, a research level without a bonus an
// empty sequence).
//
// A view: it points into the configuration document, which the table that made it keeps alive;
// keep the table (or `Game.Requirements`) while reading the pairs. Copying is cheap and nothing
// is allocated. Values stay JSON nodes for the caller to convert.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/Json.h"

namespace zolt {

struct JsonPair {
    std::string_view key;
    const engine::Json* value = nullptr;
};

class JsonPairs {
public:
    JsonPairs() = default;  // null
    // The members of an object; null for a missing node or one that is not an object.
    static JsonPairs Of(const engine::Json* object) {
        JsonPairs pairs;
        if (object && object->IsObject()) {
            pairs.state_ = State::Members;
            pairs.members_ = object->Members();
        }
        return pairs;
    }
    static JsonPairs Empty() {
        JsonPairs pairs;
        pairs.state_ = State::Members;
        return pairs;
    }
    static JsonPairs One(std::string_view key, const engine::Json& value) {
        JsonPairs pairs;
        pairs.state_ = State::Single;
        pairs.single_ = {key, &value};
        return pairs;
    }

    bool IsNull() const { return state_ == State::Null; }
    explicit operator bool() const { return !IsNull(); }
    std::size_t size() const {
        return state_ == State::Single ? 1 : state_ == State::Members ? members_.size() : 0;
    }
    bool empty() const { return size() == 0; }
    JsonPair operator[](std::size_t index) const {
        if (state_ == State::Single) return single_;
        return {members_[index].key, &members_[index].value};
    }

    class iterator {
    public:
        iterator(const JsonPairs* pairs, std::size_t index) : pairs_(pairs), index_(index) {}
        JsonPair operator*() const { return (*pairs_)[index_]; }
        iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator==(const iterator& other) const { return index_ == other.index_; }
        bool operator!=(const iterator& other) const { return index_ != other.index_; }

    private:
        const JsonPairs* pairs_;
        std::size_t index_;
    };
    iterator begin() const { return {this, 0}; }
    iterator end() const { return {this, size()}; }

private:
    enum class State : unsigned char { Null, Members, Single };
    State state_ = State::Null;
    std::span<const engine::JsonMember> members_;
    JsonPair single_;
};

// An id or a level as the decimal text that the configuration's keys use, without allocating.
class DecimalKey {
public:
    explicit DecimalKey(std::int64_t value) {
        length_ =
            static_cast<std::size_t>(std::to_chars(text_, text_ + sizeof text_, value).ptr - text_);
    }
    std::string_view view() const { return {text_, length_}; }

private:
    char text_[24];
    std::size_t length_ = 0;
};

}  // namespace zolt
