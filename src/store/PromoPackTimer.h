// `PromoPackTimer`: the repeating countdown of a promotional pack with a fake timer. The start of
// the running period is kept on the device under "loop_" + the pack's bundle name, as a server
// date text ("yyyy-MM-ddTHH:mm:ss.fffZ", universal time), so a period survives restarts; when it
// has run its minutes out, the next display starts a new one from that moment. "Now" is the
// server-corrected clock. A stored text that does not read is logged ("Date is in wrong
// format.") and counts as no period. Main thread (the preferences store).
#pragma once

#include "data/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zolt {

class PromoPackTimer {
public:
    static constexpr std::string_view kKeyPrefix = "loop_";

    static std::string Key(std::string_view bundleName);
    // The end of the running period of `minutes`; with none running, now becomes the stored
    // start (preferences saved) and the end is now + `minutes`.
    static DateTime PeriodEnd(std::string_view bundleName, std::int32_t minutes);
    // The stored start + `minutes`, without starting a period: a missing key or a text that does
    // not read counts as now.
    static DateTime StoredPeriodEnd(std::string_view bundleName, std::int32_t minutes);
};

}  // namespace zolt
