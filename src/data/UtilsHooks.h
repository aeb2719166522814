// What `Utils` and `Constants` read from outside the data subsystem, in slots that the engine and
// the later subsystems fill when the game starts:
//   - the network clock offset (`Game.TimeOffset`), which the hub sets from `NTPTime` when the
//     game scene starts: the model root hands its own storage over when it is created
//     (`SetTimeOffsetOwner`), and from then on reading and setting the offset here reads and sets
//     the model root's;
//   - the quitting flag (`GameManager.isShuttingDown`), which the hub sets when the application
//     quits;
//   - the device's local time zone (the host's zone unless a setting names one);
//   - the scene layer lookup by name and the platform's browser.
// Every slot is safe to read from any thread (countdowns are computed on the socket thread too);
// the function slots are meant to be set once at start-up (or by a test) and are read under a
// mutex, so setting them later is safe but not free.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "data/DateTime.h"

namespace zolt {

class UtilsHooks {
public:
    // Game.TimeOffset: add it to the device's universal time to get the server's time.
    static TimeSpan TimeOffset();
    static void SetTimeOffset(TimeSpan offset);
    // The owner's storage of the offset, in ticks; it must outlive every reader (the model root
    // is never destroyed). The value held so far is carried over. Null puts back the slot's own.
    static void SetTimeOffsetOwner(std::atomic<std::int64_t>* ticks);

    // GameManager.isShuttingDown.
    static bool IsShuttingDown();
    static void SetShuttingDown(bool shuttingDown);

    // The device's local time zone as an IANA name ("Europe/Rome"); empty puts back the host's.
    static std::string LocalTimeZone();
    static void SetLocalTimeZone(std::string name);

    // The index of the scene layer of that name, -1 when there is none (no lookup set: -1).
    static int LayerIndex(std::string_view name);
    static void SetLayerLookup(std::function<int(std::string_view)> lookup);

    // Opens a link in the platform's browser; the headless default writes it to the log.
    static void OpenUrl(std::string_view link);
    static void SetUrlOpener(std::function<void(std::string_view)> opener);

    // Every slot back to its default (zero offset, not quitting, the host's zone, no layers). The
    // offset's owner stays: the zero is written into its storage.
    static void Reset();
};

}  // namespace zolt
