// The server-corrected clock, the server's date form and date texts.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "data/CultureFormat.h"
#include "data/Utils.h"
#include "data/UtilsHooks.h"
#include "engine/App.h"
#include "engine/Json.h"

namespace zolt {

namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// A tick is 100 nanoseconds.
constexpr std::int64_t kTicksPerSecond = 10'000'000;

// Reads fixed-width fields of a date text; any mismatch clears `ok`, checked once at the end.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    // Reads exactly that many digits. On a mismatch it returns 0 and clears the flag for good, so
    // a caller can read on and test once; digits already taken are not given back.
    int Digits(std::size_t count) {
        int value = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (pos_ >= text_.size() || text_[pos_] < '0' || text_[pos_] > '9') {
                ok_ = false;
                return 0;
            }
            value = value * 10 + (text_[pos_++] - '0');
        }
        return value;
    }
    // For a required character: a mismatch fails the whole text, whereas Accept leaves the flag
    // alone and only reports.
    void Expect(char c) {
        if (pos_ < text_.size() && text_[pos_] == c)
            ++pos_;
        else
            ok_ = false;
    }
    bool Accept(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool AcceptWord(std::string_view word) {
        // The position never passes the end, so substr cannot throw; a remainder shorter than the
        // word simply compares unequal.
        if (text_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }
    bool NextIsDigit() const {
        return pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9';
    }
    // Trailing text does not clear the flag, so a full match needs this test besides Ok.
    bool AtEnd() const { return pos_ == text_.size(); }
    bool Ok() const { return ok_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

// A calendar date and time of day checked field by field (year 1 to 9999), as universal time.
std::optional<DateTime> Compose(int year, int month, int day, int hour, int minute, int second,
                                Ticks fraction) {
    // Only upper limits are tested for the time fields because Digits never returns a negative
    // number. A leap second written as 60 is refused.
    if (year < 1 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    std::chrono::year_month_day date{std::chrono::year(year),
                                     std::chrono::month(static_cast<unsigned>(month)),
                                     std::chrono::day(static_cast<unsigned>(day))};
    // Refuses month 0 or 13 and days the month lacks: 29 February passes in 2024 but not in 2023.
    if (!date.ok()) return std::nullopt;
    return DateTime(std::chrono::sys_days(date)) + hours(hour) + minutes(minute) + seconds(second) +
           fraction;
}

struct IsoDate {
    DateTime wall;                   // the written wall time, as if universal
    std::optional<TimeSpan> offset;  // when the text names universal time or an offset
};

// The ISO 8601 forms a date text is read in before the culture's own: "yyyy-MM-dd", optionally
// followed by "T" or a blank, "HH:mm", optional ":ss" and up to seven fraction digits, and an
// optional zone ("Z", "+hh:mm", "+hhmm", "+hh", " GMT", " UTC").
std::optional<IsoDate> ParseIso(std::string_view text) {
    Cursor in(text);
    int year = in.Digits(4);
    in.Expect('-');
    int month = in.Digits(2);
    in.Expect('-');
    int day = in.Digits(2);
    int hour = 0, minute = 0, second = 0;
    Ticks fraction{0};
    // Leaves early when the date part does not fit, so the caller can try the culture's forms.
    if (!in.Ok()) return std::nullopt;
    // The blank is consumed even when no digit follows, so "2024-05-01 GMT" skips the time and
    // still finds its zone below.
    if (in.Accept('T') || (in.Accept(' ') && in.NextIsDigit())) {
        hour = in.Digits(2);
        in.Expect(':');
        minute = in.Digits(2);
        if (in.Accept(':')) {
            second = in.Digits(2);
            if (in.Accept('.')) {
                std::int64_t ticks = 0;
                int count = 0;
                // Stops after seven digits, the precision of a tick; an eighth is left over and
                // refused by the digit test below.
                while (in.NextIsDigit() && count < 7) {
                    ticks = ticks * 10 + in.Digits(1);
                    ++count;
                }
                if (count == 0) return std::nullopt;
                // Scales up to ticks: ".5" reads 5, is multiplied by ten six times and gives
                // 5,000,000 ticks, half a second.
                for (int i = count; i < 7; ++i) ticks *= 10;
                fraction = Ticks(ticks);
            }
        }
    }
    std::optional<TimeSpan> offset;
    if (in.Accept('Z') || in.Accept('z')) {
        offset = TimeSpan::zero();
    } else if (in.NextIsDigit()) {
        // A digit here belongs to no form, for instance one right after the seconds.
        return std::nullopt;
    } else if (bool plus = in.Accept('+'); plus || in.Accept('-')) {
        int oh = in.Digits(2);
        int om = 0;
        // Both "+05:30" and "+0530" give 5 hours 30 minutes, and "+05" leaves the minutes at 0.
        if (in.Accept(':') || in.NextIsDigit()) om = in.Digits(2);
        if (!in.Ok() || oh > 14 || om > 59) return std::nullopt;
        TimeSpan span = hours(oh) + minutes(om);
        offset = plus ? span : -span;
    } else {
        in.Accept(' ');
        if (in.AcceptWord("GMT") || in.AcceptWord("UTC")) offset = TimeSpan::zero();
    }
    // The one test for missing fields, wrong separators and trailing text.
    if (!in.Ok() || !in.AtEnd()) return std::nullopt;
    auto wall = Compose(year, month, day, hour, minute, second, fraction);
    if (!wall) return std::nullopt;
    return IsoDate{*wall, offset};
}

std::string_view Trim(std::string_view s) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    auto begin = s.find_first_not_of(blanks);
    if (begin == std::string_view::npos) return {};
    return s.substr(begin, s.find_last_not_of(blanks) - begin + 1);
}

// The instant a date text names; a text without a zone is local wall time. The device's now
// when it does not parse.
DateTime InstantOf(std::string_view text, const std::string& zone) {
    text = Trim(text);
    if (auto iso = ParseIso(text)) {
        // The offset is what the written time is ahead of universal time, so it is subtracted:
        // 12:00+02:00 is 10:00 universal.
        if (iso->offset) return iso->wall - *iso->offset;
        // The offset is looked up for the written date, not for today, since daylight saving
        // changes it during the year.
        return iso->wall - CultureFormat::OffsetAtLocal(iso->wall, zone);
    }
    if (auto parsed = CultureFormat::ParseCultureDate(text, zone)) return *parsed;
    return Utils::UtcNow();
}

DateTime FromSecondsSaturated(double unixSeconds) {
    // std::clamp would let a NaN through and rounding it has no defined result, so it counts as 0,
    // the epoch.
    if (std::isnan(unixSeconds)) unixSeconds = 0;
    // Limited before scaling to milliseconds, so that infinities and huge values do not reach the
    // integer conversion. 1.5 becomes 1500 ms.
    double s = std::clamp(unixSeconds, static_cast<double>(kMinUnixSeconds),
                          static_cast<double>(kMaxUnixSeconds));
    return DateTime(std::chrono::milliseconds(static_cast<std::int64_t>(std::llround(s * 1000))));
}

}  // namespace

DateTime Utils::UtcNow() {
    using std::chrono::floor;
    // Uses the running app's timer time and falls back to the system clock when there is no app.
    // LiveUtcNow differs by asking the app's clock directly. Rounding down to a tick goes towards
    // the past, even before 1970.
    if (engine::App* app = engine::App::TryCurrent()) return floor<Ticks>(app->TimerUtcNow());
    return floor<Ticks>(std::chrono::system_clock::now());
}

DateTime Utils::LiveUtcNow() {
    using std::chrono::floor;
    if (engine::App* app = engine::App::TryCurrent()) return floor<Ticks>(app->clock().UtcNow());
    return floor<Ticks>(std::chrono::system_clock::now());
}

DateTime Utils::ServerNow() {
    return Utils::UtcNow() + UtilsHooks::TimeOffset();
}

std::uint32_t Utils::GetTimeLeft(DateTime ExpireAt) {
    double left = std::chrono::duration<double>(ExpireAt - ServerNow()).count();
    // Past times become 0. A float holds 24 significant bits, so above 16,777,216 seconds the
    // result moves in steps: 20,000,001 comes out as 20,000,000.
    float narrowed = std::clamp(static_cast<float>(left), 0.0f, 4294967296.0f);
    // This limit is 2^32, one more than the return type holds, and converting it would be
    // undefined.
    if (narrowed >= 4294967296.0f) return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(narrowed);
}

std::int32_t Utils::GetRemainingTime(std::int32_t finishTime) {
    // Whole seconds only: the fraction of the current second is dropped before subtracting.
    std::int64_t now = ServerNow().time_since_epoch().count() / kTicksPerSecond;
    // Done in 64 bits so the difference cannot wrap. Unlike GetTimeLeft, a finish time in the past
    // gives a negative number.
    std::int64_t left = static_cast<std::int64_t>(finishTime) - now;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        left, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

DateTime Utils::FromUnixTime(std::int64_t unixSeconds) {
    // Clamped first, because turning seconds into finer ticks multiplies the count and an extreme
    // input could overflow.
    return DateTime(seconds(std::clamp(unixSeconds, kMinUnixSeconds, kMaxUnixSeconds)));
}

std::optional<DateTime> Utils::GetDateValue(const engine::Json* value) {
    if (!value) return std::nullopt;
    return GetDateValue(std::string_view(value->Text()));
}

std::optional<DateTime> Utils::GetDateValue(std::string_view text) {
    // "yyyy-MM-ddTHH:mm:ss.fffZ" and nothing else: no blanks, no other fraction width, no offset.
    Cursor in(text);
    int year = in.Digits(4);
    in.Expect('-');
    int month = in.Digits(2);
    in.Expect('-');
    int day = in.Digits(2);
    in.Expect('T');
    int hour = in.Digits(2);
    in.Expect(':');
    int minute = in.Digits(2);
    in.Expect(':');
    int second = in.Digits(2);
    in.Expect('.');
    int millis = in.Digits(3);
    in.Expect('Z');
    // One check is enough, as a failed field leaves the flag cleared. It covers the shape only; a
    // date such as 30 February gets past it and is refused by Compose.
    if (!in.Ok() || !in.AtEnd()) return std::nullopt;
    return Compose(year, month, day, hour, minute, second, std::chrono::milliseconds(millis));
}

std::string Utils::FormatDateValue(DateTime when) {
    using namespace std::chrono;
    // Rounds towards the past, so the time of day is never negative: one second before 1970 gives
    // 1969-12-31 and 23:59:59.
    const auto day = floor<days>(when);
    const year_month_day date{day};
    // Anything finer than a millisecond is cut, not rounded, so reading the text back with
    // GetDateValue can give a slightly earlier instant.
    const hh_mm_ss<milliseconds> time{floor<milliseconds>(when - day)};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       time.hours().count(), time.minutes().count(), time.seconds().count(),
                       time.subseconds().count());
}

std::string Utils::FormatTimeToLocalFromString(std::string_view text) {
    // Fetched once, so the text is read and printed in the same zone even if the setting changes
    // meanwhile.
    std::string zone = UtilsHooks::LocalTimeZone();
    return CultureFormat::DayMonthTime(InstantOf(text, zone), zone);
}

std::string Utils::FormatTimeToUniversalFromString(std::string_view text) {
    // The local zone matters only for reading a text that names no zone; the output is universal
    // time. In a zone one hour ahead, a bare 12:00 prints as 11:00.
    return CultureFormat::DayMonthTime(InstantOf(text, UtilsHooks::LocalTimeZone()), "UTC");
}

std::string Utils::FormatTimestamp(double unixSeconds) {
    return CultureFormat::DayMonthTime(FromSecondsSaturated(unixSeconds), "UTC");
}

std::string Utils::FormatTimestampToLocal(double unixSeconds) {
    // Unix seconds already name an instant, so here the zone affects only how it is printed.
    return CultureFormat::DayMonthTime(FromSecondsSaturated(unixSeconds),
                                       UtilsHooks::LocalTimeZone());
}

}  // namespace zolt
