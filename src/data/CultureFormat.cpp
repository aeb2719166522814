/*
 * Writes numbers and dates in the device's culture and reads dates typed in it, using ICU. Calls
 * that depend on the culture first fetch the thread's cache, which is emptied when the culture
 * name changes; formatters, symbols and parsers are built into it on first need and reused. The
 * caches are per thread, so they take no lock, and a reference into the culture cache holds only
 * until a later fetch finds a new culture. When ICU reports an error, numbers fall back to plain
 * digits and dates to an empty or zero result.
 */
#include "data/CultureFormat.h"

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "engine/Device.h"

namespace zolt {

namespace {

namespace num = icu::number;

// Bounds the formatter maps as well as the digits: 0 to 99 decimals make at most 100 entries in
// each.
constexpr int kMaxDecimals = 99;

// An empty name keeps plain "en"; a tag that ICU rejects, or one without a language such as "und",
// becomes US English.
icu::Locale LocaleOf(const std::string& name) {
    icu::Locale locale("en");  // the invariant culture's separators and month names
    if (!name.empty()) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale tagged = icu::Locale::forLanguageTag(name, status);
        if (U_SUCCESS(status) && !tagged.isBogus() && tagged.getLanguage()[0] != '\0')
            locale = tagged;
        else
            locale = icu::Locale("en", "US");
    }
    UErrorCode status = U_ZERO_ERROR;
    // Asks for the digits 0 to 9 in every culture, since some, such as Arabic as used in Egypt,
    // default to their own digits. The status is not checked: on an error the locale simply keeps
    // its own digits.
    locale.setKeywordValue("numbers", "latn", status);
    return locale;
}

std::string Utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// The blanks a culture's patterns or a typed text may hold (no-break, narrow no-break, thin),
// as plain ones, so that "2:07 PM" matches a pattern written with U+202F.
void PlainBlanks(icu::UnicodeString& text) {
    // Each blank is swapped for exactly one other, so the text keeps its length and its positions.
    for (UChar blank : {u'\u00a0', u'\u202f', u'\u2009', u'\u2007'})
        text.findAndReplace(icu::UnicodeString(blank), icu::UnicodeString(u' '));
}

// A pattern for reading: plain blanks, and one letter for the numeric day, month and hour
// fields, which then take one or two digits ("5.3.2019" as well as "05.03.2019").
icu::UnicodeString ReadingPattern(icu::UnicodeString pattern) {
    PlainBlanks(pattern);
    icu::UnicodeString out;
    // Quoted text is literal and is copied letter by letter, so a "d" inside a word is not taken
    // for a day field. A doubled quote flips this twice and leaves it unchanged.
    bool quoted = false;
    for (int32_t i = 0; i < pattern.length();) {
        const UChar ch = pattern[i];
        if (ch == u'\'') {
            quoted = !quoted;
            out += ch;
            ++i;
            continue;
        }
        int32_t run = 1;
        while (!quoted && i + run < pattern.length() && pattern[i + run] == ch) ++run;
        // "dd.MM.yy" becomes "d.M.y", while "MMMM" stays whole because three or more letters mean
        // a month name. Minutes and seconds are not listed and keep both letters.
        const bool numeric = ch == u'd' || ch == u'H' || ch == u'h' || ch == u'k' || ch == u'K' ||
                             ((ch == u'M' || ch == u'L') && run <= 2) || (ch == u'y' && run == 2);
        if (!quoted && numeric)
            out += ch;
        else
            for (int32_t k = 0; k < run; ++k) out += ch;
        i += run;
    }
    return out;
}

// Takes ownership at once, so a format of another class is freed on the early return. A null from
// the factory also ends as null, and DateParsers leaves such forms out.
std::unique_ptr<icu::DateFormat> Reader(icu::DateFormat* made) {
    std::unique_ptr<icu::DateFormat> f(made);
    auto* simple = dynamic_cast<icu::SimpleDateFormat*>(f.get());
    if (!simple) return nullptr;
    icu::UnicodeString pattern;
    simple->toPattern(pattern);
    simple->applyPattern(ReadingPattern(pattern));
    f->setLenient(true);  // blanks, partial literals, numbers in place of names
    // This must follow setLenient, which makes the calendar lenient as well; in the other order
    // impossible dates would be accepted again.
    f->setCalendarLenient(false);
    return f;
}

// The literal between a culture's date and time in its long date-and-time form ("at" in
// English, "um" in German), lower-cased and trimmed; empty when it is only blanks and commas.
icu::UnicodeString Glue(const icu::Locale& locale) {
    using F = icu::DateFormat;
    // The glue is found by subtraction: "MMMM d, y 'at' h:mm a" without its leading "MMMM d, y"
    // and its trailing "h:mm a" leaves " 'at' ", which is cleaned to "at".
    std::unique_ptr<F> both(F::createDateTimeInstance(F::kLong, F::kShort, locale));
    std::unique_ptr<F> date(F::createDateInstance(F::kLong, locale));
    std::unique_ptr<F> time(F::createTimeInstance(F::kShort, locale));
    auto* b = dynamic_cast<icu::SimpleDateFormat*>(both.get());
    auto* d = dynamic_cast<icu::SimpleDateFormat*>(date.get());
    auto* t = dynamic_cast<icu::SimpleDateFormat*>(time.get());
    if (!b || !d || !t) return {};
    icu::UnicodeString whole, datePattern, timePattern;
    b->toPattern(whole);
    d->toPattern(datePattern);
    t->toPattern(timePattern);
    // A culture that puts the time first, or joins the parts in another way, gets no glue. The
    // length test rules out overlapping parts, which would make the extracted length negative.
    if (!whole.startsWith(datePattern) || !whole.endsWith(timePattern) ||
        whole.length() < datePattern.length() + timePattern.length())
        return {};
    icu::UnicodeString glue;
    whole.extract(datePattern.length(),
                  whole.length() - datePattern.length() - timePattern.length(), glue);
    glue.findAndReplace(icu::UnicodeString(u'\''), icu::UnicodeString());
    PlainBlanks(glue);
    glue.findAndReplace(icu::UnicodeString(u','), icu::UnicodeString());
    glue.trim();
    glue.toLower(locale);
    return glue;
}

bool IsSeparator(UChar ch) {
    return ch == u' ' || ch == u',' || ch == u'\u060c';  // the Arabic comma too
}

// Past the blanks, commas and the culture's glue word between a date and its time.
int32_t SkipGlue(const icu::UnicodeString& text, int32_t at, const icu::UnicodeString& glue) {
    while (at < text.length() && IsSeparator(text[at])) ++at;
    // The glue word is optional: in "5 March 2019 at 14:07" the position moves past "at" to the 1,
    // and without the word it is already there once the blanks are skipped.
    if (!glue.isEmpty() && at + glue.length() <= text.length()) {
        icu::UnicodeString word;
        text.extract(at, glue.length(), word);
        // Case is folded, so "AT" passes for "at".
        if (word.caseCompare(glue, U_FOLD_CASE_DEFAULT) == 0) {
            at += glue.length();
            while (at < text.length() && IsSeparator(text[at])) ++at;
        }
    }
    return at;
}

// What date texts in the culture's own forms are read with: its short, medium and long dates,
// then a time in its medium or short form or in the 24-hour forms every culture reads.
struct DateParsers {
    // A form that cannot be built is left out, so either list may be shorter than its loops
    // suggest. The order of the lists is the order in which ParseCultureDate tries them.
    explicit DateParsers(const icu::Locale& locale) {
        using F = icu::DateFormat;
        for (auto style : {F::kShort, F::kMedium, F::kLong})
            if (auto f = Reader(F::createDateInstance(style, locale)))
                dates.push_back(std::move(f));
        for (auto style : {F::kMedium, F::kShort})
            if (auto f = Reader(F::createTimeInstance(style, locale)))
                times.push_back(std::move(f));
        for (const char16_t* pattern : {u"H:mm:ss", u"H:mm"}) {
            UErrorCode status = U_ZERO_ERROR;
            // These patterns need no pass through Reader, as they hold no special blanks and their
            // hour is already a single letter.
            auto f = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString(pattern), locale,
                                                             status);
            if (U_FAILURE(status)) continue;
            f->setLenient(true);
            f->setCalendarLenient(false);
            times.push_back(std::move(f));
        }
        glue = Glue(locale);
    }
    std::vector<std::unique_ptr<icu::DateFormat>> dates;
    std::vector<std::unique_ptr<icu::DateFormat>> times;
    icu::UnicodeString glue;
};

// Everything one thread has built for the current culture.
struct CultureCache {
    // All members belong to the one culture named here and are replaced together, never singly.
    std::string name;
    // Tells a fresh cache from one built for a culture whose name is empty, since the names alone
    // would compare equal.
    bool ready = false;
    icu::Locale locale;
    std::optional<num::LocalizedNumberFormatter> integers;
    // Keyed by number of decimals. Map nodes do not move, so a formatter reference survives later
    // insertions.
    std::map<int, num::LocalizedNumberFormatter> fixed;
    std::map<int, num::LocalizedNumberFormatter> upTo;
    std::unique_ptr<icu::SimpleDateFormat> dayMonthTime;
    std::optional<CultureFormat::NumberSymbols> symbols;
    std::unique_ptr<DateParsers> dateParsers;
    // The last whole numbers grouped, by value: a long list shows the same amounts over and over,
    // and each costs the formatter a few microseconds.
    struct GroupedText {
        bool kept = false;
        int kind = 0;  // from an unsigned, a signed at or above zero, a signed below
        std::uint64_t magnitude = 0;
        std::string text;
    };
    // The 64 slots match the 6 bits that KeptGrouped takes from its product; changing one without
    // the other leaves slots idle or runs past the array.
    std::array<GroupedText, 64> grouped;
};

// The kept text of a whole number, made by `make` when not kept.
template <typename Make>
const std::string& KeptGrouped(CultureCache& c, int kind, std::uint64_t magnitude, Make make) {
    // One slot per hash, with no probing: the product wraps at 64 bits and its top 6 bits give 0
    // to 63. Unsigned 1 (kind 0) and signed 0 (kind 1) both sum to 1 and land in slot 39, so kind
    // and magnitude are compared before a text is reused. A clash overwrites the older text, so
    // callers copy the result.
    CultureCache::GroupedText& slot =
        c.grouped[((magnitude + static_cast<std::uint64_t>(kind)) * 0x9E3779B97F4A7C15ull) >>
                  (64 - 6)];
    if (!slot.kept || slot.kind != kind || slot.magnitude != magnitude)
        slot = {true, kind, magnitude, make()};
    return slot.text;
}

CultureCache& Culture() {
    thread_local CultureCache cache;
    std::string name = engine::Device::CultureName();
    if (!cache.ready || name != cache.name) {
        // Dropping the whole cache keeps formatters of the old culture from mixing with the new.
        // It also ends every reference handed out earlier on this thread.
        cache = CultureCache{};
        cache.name = std::move(name);
        // Reads the name from the cache because the local string has just been moved from.
        cache.locale = LocaleOf(cache.name);
        cache.ready = true;
    }
    return cache;
}

const num::LocalizedNumberFormatter& FixedFormatter(CultureCache& c, int decimals) {
    auto it = c.fixed.find(decimals);
    if (it == c.fixed.end()) {
        // Aligned grouping separates every value from 1000 up, even in cultures such as Spanish
        // that by default leave four digits together. In English, 1234.5 gives "1,234.50" with two
        // decimals and "1,235" with none; halves round away from zero, so -2.5 gives -3.
        it = c.fixed
                 .emplace(decimals, num::NumberFormatter::with()
                                        .grouping(UNUM_GROUPING_ON_ALIGNED)
                                        .precision(num::Precision::fixedFraction(decimals))
                                        .roundingMode(UNUM_ROUND_HALFUP)
                                        .locale(c.locale))
                 .first;
    }
    return it->second;
}

const num::LocalizedNumberFormatter& IntegerFormatter(CultureCache& c) {
    // No rounding mode is set because only whole numbers are passed to this formatter.
    if (!c.integers) {
        c.integers = num::NumberFormatter::with()
                         .grouping(UNUM_GROUPING_ON_ALIGNED)
                         .precision(num::Precision::integer())
                         .locale(c.locale);
    }
    return *c.integers;
}

std::string Format(const num::LocalizedNumberFormatter& f, double value) {
    UErrorCode status = U_ZERO_ERROR;
    num::FormattedNumber out = f.formatDouble(value, status);
    if (U_FAILURE(status)) return fmt::format("{}", value);
    icu::UnicodeString text = out.toString(status);
    return U_FAILURE(status) ? fmt::format("{}", value) : Utf8(text);
}

// Takes digits as text so that unsigned values above the signed 64-bit range, such as
// 18446744073709551615, are formatted exactly; ICU's formatInt64 could not hold them.
std::string FormatText(const num::LocalizedNumberFormatter& f, std::string_view digits) {
    UErrorCode status = U_ZERO_ERROR;
    num::FormattedNumber out = f.formatDecimal(
        icu::StringPiece(digits.data(), static_cast<int32_t>(digits.size())), status);
    if (U_FAILURE(status)) return std::string(digits);
    icu::UnicodeString text = out.toString(status);
    return U_FAILURE(status) ? std::string(digits) : Utf8(text);
}

const icu::TimeZone& Zone(std::string_view name) {
    // Zones do not depend on the culture, so they outlive a culture change and the returned
    // reference lasts as long as the thread. The transparent comparison lets a string_view be
    // looked up without making a string.
    thread_local std::map<std::string, std::unique_ptr<icu::TimeZone>, std::less<>> zones;
    std::string_view id = name.empty() ? std::string_view("Etc/UTC") : name;
    auto it = zones.find(id);
    if (it == zones.end()) {
        // ICU answers an unknown id with a zone that behaves as GMT rather than with null, so a
        // misspelt name quietly gives GMT times, and is cached like any other.
        std::unique_ptr<icu::TimeZone> zone(
            icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(
                icu::StringPiece(id.data(), static_cast<int32_t>(id.size())))));
        if (!zone) zone.reset(icu::TimeZone::getGMT()->clone());  // out of memory only
        it = zones.emplace(std::string(id), std::move(zone)).first;
    }
    return *it->second;
}

UDate ToUDate(DateTime t) {
    // Floor goes towards the past on both sides of 1970: -1.5 ms becomes -2, where a plain cast
    // would give -1.
    auto ms = std::chrono::floor<std::chrono::milliseconds>(t.time_since_epoch());
    return static_cast<UDate>(ms.count());
}

}  // namespace

CultureFormat::NumberSymbols CultureFormat::Symbols() {
    CultureCache& c = Culture();
    if (!c.symbols) {
        NumberSymbols symbols;
        UErrorCode status = U_ZERO_ERROR;
        icu::DecimalFormatSymbols icu(c.locale, status);
        if (U_SUCCESS(status)) {
            auto take = [&](icu::DecimalFormatSymbols::ENumberFormatSymbol which, std::string& to) {
                std::string text = Utf8(icu.getSymbol(which));
                // An empty symbol, or a failed load, leaves the default that NumberSymbols starts
                // with.
                if (!text.empty()) to = std::move(text);
            };
            take(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol, symbols.decimal);
            take(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol, symbols.group);
            take(icu::DecimalFormatSymbols::kMinusSignSymbol, symbols.minus);
            take(icu::DecimalFormatSymbols::kPlusSignSymbol, symbols.plus);
        }
        c.symbols = std::move(symbols);
    }
    return *c.symbols;
}

std::string CultureFormat::Grouped(std::int64_t value) {
    CultureCache& c = Culture();
    const bool negative = value < 0;
    // Negating after the cast to unsigned is defined even for the lowest value, whose magnitude of
    // 2^63 does not fit a signed 64-bit integer.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return KeptGrouped(c, negative ? 2 : 1, magnitude, [&c, value] {
        UErrorCode status = U_ZERO_ERROR;
        num::FormattedNumber out = IntegerFormatter(c).formatInt(value, status);
        // One status check covers both steps, because ICU calls do nothing when handed a status
        // that already holds a failure.
        icu::UnicodeString text = out.toString(status);
        return U_FAILURE(status) ? fmt::format("{}", value) : Utf8(text);
    });
}

std::string CultureFormat::Grouped(std::uint64_t value) {
    CultureCache& c = Culture();
    return KeptGrouped(c, 0, value, [&c, value] {
        return FormatText(IntegerFormatter(c), fmt::format("{}", value));
    });
}

std::string CultureFormat::Grouped(double value, int decimals) {
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    CultureCache& c = Culture();
    return Format(FixedFormatter(c, decimals), value);
}

std::string CultureFormat::UpTo(double value, int maxDecimals) {
    maxDecimals = std::clamp(maxDecimals, 0, kMaxDecimals);
    CultureCache& c = Culture();
    auto it = c.upTo.find(maxDecimals);
    if (it == c.upTo.end()) {
        // Trailing zeros are dropped and thousands are not separated: with two decimals at most,
        // English gives "2.5" for 2.5, "3" for 3 and "1234.57" for 1234.567.
        it =
            c.upTo
                .emplace(maxDecimals, num::NumberFormatter::with()
                                          .grouping(UNUM_GROUPING_OFF)
                                          .precision(num::Precision::minMaxFraction(0, maxDecimals))
                                          .roundingMode(UNUM_ROUND_HALFUP)
                                          .locale(c.locale))
                .first;
    }
    return Format(it->second, value);
}

std::string CultureFormat::DayMonthTime(DateTime instant, std::string_view zone) {
    CultureCache& c = Culture();
    UErrorCode status = U_ZERO_ERROR;
    if (!c.dayMonthTime) {
        // The order and the 24-hour clock are fixed, and the culture supplies the month name, as
        // in "5 March - 14:07".
        c.dayMonthTime = std::make_unique<icu::SimpleDateFormat>(
            icu::UnicodeString(u"d MMMM - HH:mm"), c.locale, status);
        if (U_FAILURE(status)) {
            // Drops the failed formatter so that the next call builds it again instead of using
            // it.
            c.dayMonthTime.reset();
            return {};
        }
    }
    // Set on each call, since the one cached formatter serves every zone.
    c.dayMonthTime->setTimeZone(Zone(zone));
    icu::UnicodeString text;
    c.dayMonthTime->format(ToUDate(instant), text);
    return Utf8(text);
}

TimeSpan CultureFormat::OffsetAtLocal(DateTime wall, std::string_view zone) {
    int32_t raw = 0;
    int32_t dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    // The true marks the value as local wall time, not UTC. For New York in July raw is -18000000
    // and dst 3600000, so the sum is -14400000 ms, or minus four hours.
    Zone(zone).getOffset(ToUDate(wall), true, raw, dst, status);
    if (U_FAILURE(status)) return TimeSpan::zero();
    return std::chrono::milliseconds(static_cast<std::int64_t>(raw) + dst);
}

std::optional<DateTime> CultureFormat::ParseCultureDate(std::string_view text,
                                                        std::string_view zone) {
    CultureCache& c = Culture();
    if (!c.dateParsers) c.dateParsers = std::make_unique<DateParsers>(c.locale);
    DateParsers& p = *c.dateParsers;

    icu::UnicodeString input = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    // The patterns had the same replacement, so text and pattern agree on blanks.
    PlainBlanks(input);
    input.trim();
    if (input.isEmpty()) return std::nullopt;

    const icu::TimeZone& where = Zone(zone);
    std::unique_ptr<icu::Calendar> calendar;
    // The instant of a date form and, past its end, a time form (none: the date alone).
    auto read = [&](icu::DateFormat& date, icu::DateFormat* time) -> std::optional<DateTime> {
        // Works on a copy, which keeps the culture's calendar system while the zone and strictness
        // set below leave the shared parser untouched.
        calendar.reset(date.getCalendar()->clone());
        calendar->setTimeZone(where);
        calendar->setLenient(false);  // 2/30 is no date, not March 2
        // Without this, fields absent from the text would keep the current time; cleared, a date
        // alone means midnight in the zone.
        calendar->clear();
        icu::ParsePosition at(0);
        date.parse(input, *calendar, at);
        if (at.getErrorIndex() >= 0 || at.getIndex() == 0) return std::nullopt;
        if (time) {
            icu::ParsePosition timeAt(SkipGlue(input, at.getIndex(), p.glue));
            time->parse(input, *calendar, timeAt);
            if (timeAt.getErrorIndex() >= 0) return std::nullopt;
            at = timeAt;
        }
        // The whole text must be used up. This makes a date-only form refuse "5.3.2019 14:07", so
        // that the time forms get their turn.
        if (at.getIndex() != input.length()) return std::nullopt;
        UErrorCode status = U_ZERO_ERROR;
        // The strict calendar checks its fields only here, so an impossible day shows up as a
        // failed status, not as a parse error.
        const UDate when = calendar->getTime(status);
        if (U_FAILURE(status) || !std::isfinite(when)) return std::nullopt;
        const double ms = std::floor(when);
        // The range is checked while the value is still a double, because casting one that does
        // not fit the integer is undefined.
        if (ms < static_cast<double>(kMinUnixSeconds) * 1000 ||
            ms > static_cast<double>(kMaxUnixSeconds) * 1000)
            return std::nullopt;
        return DateTime(std::chrono::milliseconds(static_cast<std::int64_t>(ms)));
    };
    // The first full match wins, and short dates come first, so "3/5/2019" is March 5 in US
    // English and 3 May in British English.
    for (auto& date : p.dates) {
        if (auto found = read(*date, nullptr)) return found;
        for (auto& time : p.times)
            if (auto found = read(*date, time.get())) return found;
    }
    return std::nullopt;
}

}  // namespace zolt
