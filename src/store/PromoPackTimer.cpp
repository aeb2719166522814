/*
 * Keeps one start time per bundle in the preferences and works out the period's end by adding the
 * minutes the caller passes. The length itself is not stored, so other minutes move the end of a
 * running period. `PeriodEnd` may write a new start; `StoredPeriodEnd` just reads.
 */
#include "store/PromoPackTimer.h"

#include "data/Utils.h"
#include "engine/Log.h"
#include "engine/Preferences.h"

#include <chrono>
#include <optional>

namespace zolt {

namespace {

using engine::Preferences;

// The stored start; none for a missing key, none (logged) for a text that does not read.
std::optional<DateTime> StoredStart(const std::string& key) {
    if (!Preferences::HasKey(key)) return std::nullopt;
    auto start = Utils::GetDateValue(Preferences::GetString(key));
    if (!start) engine::Log::Error("Date is in wrong format.");
    return start;
}

}  // namespace

std::string PromoPackTimer::Key(std::string_view bundleName) {
    return std::string(kKeyPrefix) + std::string(bundleName);
}

DateTime PromoPackTimer::PeriodEnd(std::string_view bundleName, std::int32_t minutes) {
    const std::string key = Key(bundleName);
    const DateTime now = Utils::ServerNow();
    const std::chrono::minutes length(minutes);
    // The end is exclusive: with a start of 12:00 and 30 minutes, 12:29 still gives 12:30, while
    // 12:30 starts a new period ending at 13:00.
    if (const auto start = StoredStart(key); start && now < *start + length)
        return *start + length;
    Preferences::SetString(key, Utils::FormatDateValue(now));
    Preferences::Save();
    return now + length;
}

DateTime PromoPackTimer::StoredPeriodEnd(std::string_view bundleName, std::int32_t minutes) {
    return StoredStart(Key(bundleName)).value_or(Utils::ServerNow()) + std::chrono::minutes(minutes);
}

}  // namespace zolt
