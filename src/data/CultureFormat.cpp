#include "data/CultureFormat.h"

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

constexpr int kMaxDecimals = 99;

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
    locale.setKeywordValue("numbers", "latn", status);
    return locale;
}

std::string Utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// Everything one thread has built for the current culture.
struct CultureCache {
    std::string name;
    bool ready = false;
    icu::Locale locale;
    std::optional<num::LocalizedNumberFormatter> integers;
    std::map<int, num::LocalizedNumberFormatter> fixed;
    std::map<int, num::LocalizedNumberFormatter> upTo;
    std::unique_ptr<icu::SimpleDateFormat> dayMonthTime;
    std::optional<CultureFormat::NumberSymbols> symbols;
    std::vector<std::unique_ptr<icu::DateFormat>> parsers;
};

CultureCache& Culture() {
    thread_local CultureCache cache;
    std::string name = engine::Device::CultureName();
    if (!cache.ready || name != cache.name) {
        cache = CultureCache{};
        cache.name = std::move(name);
        cache.locale = LocaleOf(cache.name);
        cache.ready = true;
    }
    return cache;
}

const num::LocalizedNumberFormatter& FixedFormatter(CultureCache& c, int decimals) {
    auto it = c.fixed.find(decimals);
    if (it == c.fixed.end()) {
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

std::string FormatText(const num::LocalizedNumberFormatter& f, std::string_view digits) {
    UErrorCode status = U_ZERO_ERROR;
    num::FormattedNumber out = f.formatDecimal(
        icu::StringPiece(digits.data(), static_cast<int32_t>(digits.size())), status);
    if (U_FAILURE(status)) return std::string(digits);
    icu::UnicodeString text = out.toString(status);
    return U_FAILURE(status) ? std::string(digits) : Utf8(text);
}

const icu::TimeZone& Zone(std::string_view name) {
    thread_local std::map<std::string, std::unique_ptr<icu::TimeZone>, std::less<>> zones;
    std::string_view id = name.empty() ? std::string_view("Etc/UTC") : name;
    auto it = zones.find(id);
    if (it == zones.end()) {
        std::unique_ptr<icu::TimeZone> zone(
            icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(
                icu::StringPiece(id.data(), static_cast<int32_t>(id.size())))));
        if (!zone) zone.reset(icu::TimeZone::getGMT()->clone());  // out of memory only
        it = zones.emplace(std::string(id), std::move(zone)).first;
    }
    return *it->second;
}

UDate ToUDate(DateTime t) {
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
    UErrorCode status = U_ZERO_ERROR;
    num::FormattedNumber out = IntegerFormatter(c).formatInt(value, status);
    icu::UnicodeString text = out.toString(status);
    return U_FAILURE(status) ? fmt::format("{}", value) : Utf8(text);
}

std::string CultureFormat::Grouped(std::uint64_t value) {
    return FormatText(IntegerFormatter(Culture()), fmt::format("{}", value));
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
        c.dayMonthTime = std::make_unique<icu::SimpleDateFormat>(
            icu::UnicodeString(u"d MMMM - HH:mm"), c.locale, status);
        if (U_FAILURE(status)) {
            c.dayMonthTime.reset();
            return {};
        }
    }
    c.dayMonthTime->setTimeZone(Zone(zone));
    icu::UnicodeString text;
    c.dayMonthTime->format(ToUDate(instant), text);
    return Utf8(text);
}

TimeSpan CultureFormat::OffsetAtLocal(DateTime wall, std::string_view zone) {
    int32_t raw = 0;
    int32_t dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    Zone(zone).getOffset(ToUDate(wall), true, raw, dst, status);
    if (U_FAILURE(status)) return TimeSpan::zero();
    return std::chrono::milliseconds(static_cast<std::int64_t>(raw) + dst);
}

std::optional<DateTime> CultureFormat::ParseCultureDate(std::string_view text,
                                                        std::string_view zone) {
    CultureCache& c = Culture();
    if (c.parsers.empty()) {
        using F = icu::DateFormat;
        constexpr std::array<std::pair<F::EStyle, F::EStyle>, 9> kForms{{
            {F::kShort, F::kShort},
            {F::kShort, F::kMedium},
            {F::kMedium, F::kShort},
            {F::kMedium, F::kMedium},
            {F::kLong, F::kShort},
            {F::kLong, F::kMedium},
            {F::kShort, F::kNone},
            {F::kMedium, F::kNone},
            {F::kLong, F::kNone},
        }};
        for (auto [date, time] : kForms) {
            std::unique_ptr<F> f(time == F::kNone
                                     ? F::createDateInstance(date, c.locale)
                                     : F::createDateTimeInstance(date, time, c.locale));
            if (!f) continue;
            f->setLenient(false);
            c.parsers.push_back(std::move(f));
        }
    }
    icu::UnicodeString input = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    input.trim();
    if (input.isEmpty()) return std::nullopt;
    for (auto& f : c.parsers) {
        f->setTimeZone(Zone(zone));
        icu::ParsePosition pos(0);
        UDate when = f->parse(input, pos);
        if (pos.getErrorIndex() >= 0 || pos.getIndex() != input.length()) continue;
        if (!std::isfinite(when)) continue;
        double ms = std::floor(when);
        if (ms < static_cast<double>(kMinUnixSeconds) * 1000 ||
            ms > static_cast<double>(kMaxUnixSeconds) * 1000)
            continue;
        return DateTime(std::chrono::milliseconds(static_cast<std::int64_t>(ms)));
    }
    return std::nullopt;
}

}  // namespace zolt
