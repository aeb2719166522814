// Numbers and durations.
#include "data/Utils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

#include <fmt/format.h>

#include "data/CultureFormat.h"
#include "engine/LocalizationManager.h"

namespace zolt {

namespace {

// Rounds to `digits` decimals, midpoints to even, the way the magnitude texts expect (scale,
// round, scale back).
double RoundToEven(double value, int digits) {
    // With two digits, 0.125 scales to 12.5 and rounds to 12, giving 0.12, while 0.375 scales to
    // 37.5 and rounds to 38, giving 0.38. The tie rule is that of `nearbyint` in the default
    // rounding mode.
    double scale = std::pow(10.0, digits);
    return std::nearbyint(value * scale) / scale;
}

// Whole seconds of a duration, midpoints to even, saturated to the signed 32-bit range; not a
// number counts as 0.
std::int64_t WholeSeconds(double seconds) {
    // Tested first because a NaN would pass through the clamp unchanged, and its conversion to an
    // integer is undefined. Infinities need no test: the clamp brings them into range before the
    // cast.
    if (std::isnan(seconds)) return 0;
    double rounded = std::nearbyint(seconds);
    constexpr double kLow = std::numeric_limits<std::int32_t>::min();
    constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int64_t>(std::clamp(rounded, kLow, kHigh));
}

float NonNegative(float seconds) {
    // The NaN test must be explicit, since comparing NaN with 0 is false. Positive infinity passes
    // and is saturated later by `WholeSeconds`.
    return std::isnan(seconds) || seconds < 0 ? 0.0f : seconds;
}

enum class CoarseUnit { Minute, Minutes, Hours, Days };

struct Coarse {
    std::int64_t count;
    CoarseUnit unit;
};

// Counts up to the next whole unit: the whole units of one second less, plus one.
Coarse CoarseDuration(float t) {
    t = NonNegative(t);
    // Taking one second off keeps an exact multiple in its own count: 120 s gives 119 / 60 + 1 =
    // 2, and 121 s gives 120 / 60 + 1 = 3. At 0 s the -1 divides to 0, as integer division
    // truncates toward zero, so the count is 1 and never 0.
    std::int64_t s = WholeSeconds(static_cast<double>(t - 1.0f));
    // A larger unit begins just above its own length: 86400 s is still 24 hours and 86401 s is 2
    // days; 3600 s is 60 minutes and 3601 s is 2 hours.
    if (s >= 86400) return {s / 86400 + 1, CoarseUnit::Days};
    if (t > 3600) return {s / 3600 + 1, CoarseUnit::Hours};
    return {s / 60 + 1, t < 60 ? CoarseUnit::Minute : CoarseUnit::Minutes};
}

}  // namespace

std::string Utils::FormatSigned(std::int64_t value) {
    return CultureFormat::Grouped(value);
}

std::string Utils::FormatUnsigned(std::uint64_t value) {
    return CultureFormat::Grouped(value);
}

std::string Utils::FormatNumberDecimal(float value, unsigned decimals) {
    // Capped before the cast, so a huge unsigned count cannot turn into a negative `int`.
    return CultureFormat::Grouped(static_cast<double>(value),
                                  static_cast<int>(std::min(decimals, 99u)));
}

std::string Utils::FormatFloat(float value) {
    // Room for the longest fixed form: the largest float has 39 digits before the point, and the
    // smallest needs 45 decimals.
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    // On an error the range is empty, so the uninitialised buffer is not read.
    std::string out(text, written.ec == std::errc() ? written.ptr : text);
    // `to_chars` writes a point whatever the locale, so the culture's mark is put in afterwards;
    // whole numbers have no point to replace.
    if (const auto dot = out.find('.'); dot != std::string::npos)
        out.replace(dot, 1, CultureFormat::Symbols().decimal);
    return out;
}

std::string Utils::FormatKilo(std::int64_t n) {
    struct Row {
        std::int64_t from;
        double divisor;
        int decimals;
        const char* suffix;
    };
    // The first row whose lower limit the amount reaches decides; the suffix never moves up
    // after rounding (999 999 gives "1000k").
    static constexpr Row kRows[] = {
        {100'000'000'000, 1e9, 1, "B"}, {1'000'000'000, 1e9, 2, "B"}, {100'000'000, 1e6, 1, "M"},
        {1'000'000, 1e6, 2, "M"},       {100'000, 1e3, 1, "k"},       {10'000, 1e3, 2, "k"},
    };
    // The limits descend, so the first hit is the largest unit. Each unit has two rows, which
    // drops the decimals from two to one at a hundred units: 12 346 gives "12.35k" and 123 456
    // gives "123.5k".
    for (const Row& row : kRows) {
        if (n >= row.from) {
            double q = RoundToEven(static_cast<double>(n) / row.divisor, row.decimals);
            return CultureFormat::UpTo(q, row.decimals) + row.suffix;
        }
    }
    return CultureFormat::Grouped(n);
}

std::string Utils::FormatNumberIndicator(std::int64_t n) {
    auto whole = [](double q) {
        // Midpoints go to the even number and no group separators are added: 1 500 and 2 500 both
        // give "2", and 999 999 gives "1000", as the unit is chosen before rounding.
        return fmt::format("{}", static_cast<std::int64_t>(std::nearbyint(q)));
    };
    if (n >= 1'000'000) return whole(static_cast<double>(n) / 1e6);
    if (n >= 1'000) return whole(static_cast<double>(n) / 1e3);
    return CultureFormat::Grouped(n);
}

std::string Utils::FormatTime(float seconds) {
    // Rounds to the nearest second before splitting, so 59.6 shows "01:00" and no field can reach
    // 60. For example, 93784 s splits into 1 day, 2 hours, 3 minutes and 4 seconds: "01d
    // 02:03:04".
    std::int64_t s = WholeSeconds(static_cast<double>(NonNegative(seconds)));
    std::int64_t days = s / 86400;
    std::int64_t hours = s / 3600 % 24;
    std::int64_t minutes = s / 60 % 60;
    std::int64_t secs = s % 60;
    if (s >= 86400) return fmt::format("{:02}d {:02}:{:02}:{:02}", days, hours, minutes, secs);
    if (s >= 3600) return fmt::format("{:02}:{:02}:{:02}", hours, minutes, secs);
    return fmt::format("{:02}:{:02}", minutes, secs);
}

std::string Utils::FormatTimeFriendly(float seconds) {
    Coarse c = CoarseDuration(seconds);
    const char* term = "Minutes";
    switch (c.unit) {
        case CoarseUnit::Minute:
            term = "Minute";
            break;
        case CoarseUnit::Minutes:
            term = "Minutes";
            break;
        case CoarseUnit::Hours:
            term = "Hours";
            break;
        case CoarseUnit::Days:
            term = "Days";
            break;
    }
    // The term is a lookup key in the localization package, so it has to match the tables. The
    // count is joined on below, not passed as a parameter.
    std::string word = engine::LocalizationManager::Instance().GetTranslation(
        term, /*fixForRTL=*/false, 0, /*ignoreRTLnumbers=*/true, /*applyParameters=*/false);
    return fmt::format("{} {}", c.count, word);
}

std::string Utils::FormatTimeShortFriendly(float seconds) {
    Coarse c = CoarseDuration(seconds);
    // Both minute units share "M": 90 s counts 89 / 60 + 1 = 2 and gives "2M".
    const char* letter = c.unit == CoarseUnit::Days ? "D" : c.unit == CoarseUnit::Hours ? "H" : "M";
    return fmt::format("{}{}", c.count, letter);
}

std::string Utils::FormatTimeIndicator(float seconds) {
    // The unit is lost here: 120 s and 3601 s both give "2".
    return fmt::format("{}", CoarseDuration(seconds).count);
}

}  // namespace zolt
