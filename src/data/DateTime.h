// The game's date-time and time-span types: universal time in ticks of 100 nanoseconds from the
// Unix epoch (1970-01-01 00:00:00 UTC), the resolution the server's dates and the network clock
// offset are kept in. Plain values: cheap to copy, safe on any thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

namespace zolt {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using TimeSpan = Ticks;
// Always universal time: a local wall time is only ever produced as text.
using DateTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;

// The range of dates the game keeps (0001-01-01 to 9999-12-31 23:59:59.9999999); conversions
// from outside values saturate to it instead of overflowing.
inline constexpr std::int64_t kMinUnixSeconds = -62'135'596'800;
inline constexpr std::int64_t kMaxUnixSeconds = 253'402'300'799;

// The zero date-time (0001-01-01 00:00:00): the value of a date field that was never set.
inline constexpr DateTime kZeroDateTime{Ticks(kMinUnixSeconds * 10'000'000)};

}  // namespace zolt
