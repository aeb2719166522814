// Culture-aware number and date texts on ICU, for `Utils`. The culture is the device's current
// one (`engine::Device::CultureName()`, a language tag such as "en-US"; the empty name is the
// invariant culture), always with Latin digits. A tag ICU does not know is taken as "en-US".
//
// Threads: formatters and time zones are built once per thread and culture (or zone) and kept
// there, so every call is safe from any thread and a call in a warm thread builds nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/DateTime.h"

namespace zolt {

class CultureFormat {
public:
    // The current culture's number symbols, in UTF-8: what number parsing accepts.
    struct NumberSymbols {
        std::string decimal = ".";
        std::string group = ",";
        std::string minus = "-";
        std::string plus = "+";
    };
    static NumberSymbols Symbols();

    // Group separators and exactly `decimals` decimals; midpoints away from zero.
    static std::string Grouped(std::int64_t value);
    static std::string Grouped(std::uint64_t value);
    static std::string Grouped(double value, int decimals);
    // No group separators, at most `maxDecimals` decimals, trailing zeros dropped ("0.##").
    static std::string UpTo(double value, int maxDecimals);

    // "d MMMM - HH:mm" of the instant as wall time in the time zone `zone` (an IANA name; empty
    // or "UTC" for universal time).
    static std::string DayMonthTime(DateTime instant, std::string_view zone);
    // The UTC offset of the zone at a wall time of that zone (given as if it were universal), to
    // turn local wall times into instants.
    static TimeSpan OffsetAtLocal(DateTime wall, std::string_view zone);
    // A date text in the current culture's own forms, read leniently as the culture's general
    // rules do: a short, medium or long date, alone or followed (after blanks, a comma or the
    // culture's own word such as "at") by a time in the culture's medium or short form or in 24
    // hours; one or two digits for numeric days, months and hours, two or four for years, any
    // blank for the culture's special ones, no letter case for names. Read as wall time in the
    // time zone `zone`; the whole text must match, and a date that does not exist (2/30) does
    // not.
    static std::optional<DateTime> ParseCultureDate(std::string_view text, std::string_view zone);
};

}  // namespace zolt
