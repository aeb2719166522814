// `LoginParamsSlot`: where the session keeps the login variant between `InitGame` (which stores
// it, or none) and the building of the next connector login (which takes it). `Take` gives the
// stored variant and empties the slot in one step, so a variant goes with exactly one login
// message: a later login (a reconnect, a resume, a gate retry) carries none unless a new one is
// stored. Safe from any thread (one mutex): the variant is stored on the main thread and taken
// on whichever thread builds the login.
#pragma once

#include "account/LoginParams.h"

#include <mutex>
#include <optional>

namespace zolt {

class LoginParamsSlot {
public:
    // Replaces what the slot holds; none empties it.
    void Set(std::optional<LoginParams> params);
    // The stored variant, once; none when empty.
    std::optional<LoginParams> Take();
    // The variant that the next `Take` would give (None when empty), without taking it.
    LoginVariant Peek() const;

private:
    mutable std::mutex m_;
    std::optional<LoginParams> params_;
};

}  // namespace zolt
