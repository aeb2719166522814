// The formatting and time rules every window shares: numbers with group separators and
// magnitude suffixes, countdown and coarse duration texts, the server-corrected now, the server's
// date form, date texts, digests, the installation code, text checks and colour conversions.
//
// Culture: texts that carry numbers or month names follow the device's current culture
// (`engine::Device::CultureName()`, "en-US" by default) through ICU, always with Latin digits, so
// the output never depends on the host's locale; the server's date form is read with the
// invariant rules. Local times use the device's time zone (`UtilsHooks::LocalTimeZone`).
//
// Threads: no state of its own (ICU formatters are cached per thread), so the number, duration,
// date, digest and clock operations run on any thread. `FormatTimeFriendly` reads the
// localization package and, like the hierarchy operations, is main-thread only.
//
// Failures are results, never exceptions: an outside value out of range saturates (durations,
// Unix seconds), a text that does not parse gives an empty optional or the documented fallback.
#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/Color32.h"
#include "data/DateTime.h"
#include "engine/Math.h"

namespace zolt::engine {
class GameObject;
namespace widgets {
class Widget;
}
class Json;
}  // namespace zolt::engine

namespace zolt {

// Query parameters in their order; a repeated name appears once per value.
using QueryParameters = std::vector<std::pair<std::string, std::string>>;

class Utils {
public:
    // --- Numbers
    // Group separators, no decimals ("n0").
    template <std::signed_integral T>
    static std::string FormatNumber(T value) {
        return FormatSigned(static_cast<std::int64_t>(value));
    }
    template <std::unsigned_integral T>
    requires(!std::same_as<T, bool>) static std::string FormatNumber(T value) {
        return FormatUnsigned(static_cast<std::uint64_t>(value));
    }
    // Group separators and exactly `decimals` decimals, midpoints away from zero ("n<decimals>").
    // More than 99 decimals are written as 99.
    static std::string FormatNumberDecimal(float value, unsigned decimals);
    // A float's plain text: the fewest digits that read back as the same float, no group
    // separators, no exponent, the culture's decimal mark (12.5 -> "12.5", 3 -> "3").
    static std::string FormatFloat(float value);
    // "9,999", "12.34k", "150k", "1.25M", "2.5B"; below 10 000 (negatives too) the whole number
    // with group separators. An unsigned amount above the signed range is taken as the largest
    // signed one.
    template <std::signed_integral T>
    static std::string FormatNumberKilo(T value) {
        return FormatKilo(static_cast<std::int64_t>(value));
    }
    template <std::unsigned_integral T>
    requires(!std::same_as<T, bool>) static std::string FormatNumberKilo(T value) {
        return FormatKilo(SaturateToSigned(static_cast<std::uint64_t>(value)));
    }
    // The magnitude without a suffix: thousands from 1 000, millions from 1 000 000, rounded.
    static std::string FormatNumberIndicator(std::int64_t value);

    // --- Durations in seconds. Whole seconds are counted in the signed 32-bit range: a longer
    // duration saturates, one that is not a number counts as 0, a negative one as 0.
    // "mm:ss", "hh:mm:ss" from an hour, "ddd hh:mm:ss" from a day (at least two digits each).
    static std::string FormatTime(float seconds);
    // The count of the next whole unit and the unit's term: "5 Minutes", "2 Hours", "1 Minute".
    static std::string FormatTimeFriendly(float seconds);
    // The same count with "D", "H" or "M": "5M", "8H".
    static std::string FormatTimeShortFriendly(float seconds);
    // The count alone.
    static std::string FormatTimeIndicator(float seconds);

    // --- Clock
    // The device's universal time from the engine clock as the frame took it (on the main thread
    // the time at the start of the frame, so every countdown read in one frame agrees; elsewhere
    // the live reading; the system clock while no App runs).
    static DateTime UtcNow();
    // The same, read live on every thread: for measuring a span inside one frame (the network
    // clock's exchange) and for what must differ on every call (installation codes).
    static DateTime LiveUtcNow();
    // The server-corrected now: the device's universal time plus the network clock offset.
    static DateTime ServerNow();
    // Whole seconds from the server-corrected now to `ExpireAt`; 0 once it has passed; at most
    // 4 294 967 295.
    static std::uint32_t GetTimeLeft(DateTime ExpireAt);
    // `finishTime` (Unix seconds) minus the whole Unix seconds of the server-corrected now;
    // negative once passed; saturates to the signed 32-bit range.
    static std::int32_t GetRemainingTime(std::int32_t finishTime);
    // The Unix epoch plus `seconds` (saturated to the years 1 to 9999).
    static DateTime FromUnixTime(std::int64_t seconds);
    // A server date "yyyy-MM-ddTHH:mm:ss.fffZ" (exactly that form, universal time). Empty for an
    // absent value or any other text.
    static std::optional<DateTime> GetDateValue(const engine::Json* value);
    static std::optional<DateTime> GetDateValue(std::string_view text);
    // The date in that same form, to the millisecond (truncated), as `GetDateValue` reads it back.
    static std::string FormatDateValue(DateTime when);

    // --- Date texts, all "d MMMM - HH:mm" in the current culture
    // A date text (ISO 8601 forms, or the culture's own date and time forms) shown in local time:
    // a text that names universal time or an offset is converted; one that names no zone is
    // taken as local already. A text that does not parse shows the local now.
    static std::string FormatTimeToLocalFromString(std::string_view text);
    // The same date, converted to universal time (a text without a zone is taken as local).
    static std::string FormatTimeToUniversalFromString(std::string_view text);
    // Unix seconds shown as universal wall time, and in local time.
    static std::string FormatTimestamp(double unixSeconds);
    static std::string FormatTimestampToLocal(double unixSeconds);

    // --- Identity and digests
    // MD5 of the address lower-cased (invariant, so "I" stays "i" in every culture), UTF-8, as 32
    // lower-case hex digits: the key of the public avatar service.
    static std::string HashEmailForGravatar(std::string_view email);
    // MD5 of the file's bytes as 32 lower-case hex digits; empty when it cannot be read.
    static std::optional<std::string> GetMD5File(const std::filesystem::path& file);

    // --- Installation code (any thread, no state)
    // A new installation code: `GenerateMD5` of the characters that `UniqueCodeCharacters` makes
    // from the device's universal now, followed by the device's unique identifier. Every call
    // gives a new code, as the clock moves.
    static std::string GenerateUniqueCode();
    // The characters of an installation code for a count of 100-nanosecond ticks since
    // 0001-01-01: its decimal digits read in pairs from the left, an odd last digit unused; a
    // pair 00 to 64 picks that character of "a-zA-Z0-9!@#", a pair 65 to 99 picks the
    // characters of its two digits in turn (71 gives "hb"). A negative count counts as 0.
    static std::string UniqueCodeCharacters(std::int64_t ticks);
    // MD5 of the text's bytes (UTF-8) as 32 upper-case hex digits.
    static std::string GenerateMD5(std::string_view text);

    // --- Texts
    // Whether the text contains an e-mail address anywhere (not anchored).
    static bool IsEmailValid(std::string_view text);
    // Only ASCII letters, digits, underscore and blank (the empty text is true).
    static bool IsAlphaNumberic(std::string_view text);
    // The first character upper-cased in the current culture; the empty text stays empty.
    static std::string UppercaseFirst(std::string_view text);
    // "tradeMarchSpeed" becomes "trade march speed", or "Trade march speed".
    static std::string FormatCamelCaseStrings(std::string_view text, bool firstLetterUpperCase);
    // Whether any character lies in the Arabic blocks that chat labels right-align.
    static bool HasArabicGlyphs(std::string_view text);
    // The query parameters of a link, undecoded.
    static QueryParameters GetQueryParameters(std::string_view link);

    // --- Colours
    // Six upper-case hex digits of red, green and blue; alpha ignored.
    static std::string ColorToHex(Color32 color);
    // The first six characters as red, green, blue hex pairs, alpha 1; characters beyond are
    // ignored. Empty when the text is shorter or has another character among the first six.
    static std::optional<engine::Color> HexToColor(std::string_view hex);

    // --- Object hierarchy, main thread only
    // The first object named exactly `name` among `parent` itself and all its descendants,
    // inactive ones included, depth first with the parent first; null when none matches.
    static engine::GameObject* GetTransform(std::string_view name, engine::GameObject* parent);
    // The direct children whose own active flag is set.
    static int CountActiveChild(const engine::GameObject& node);
    // Hides every child, detaches it at once and destroys it at the end of the frame, first
    // child first. Does nothing while the application quits (`GameManager.isShuttingDown`).
    static void ClearChildren(engine::GameObject* node);
    // Orders rows named by decimal integers: -1, 0 or 1 as the numbers compare, ascending, and
    // its exact reverse. A name that is not an integer sorts after every number, by its text; a
    // null object after everything.
    static int SortById(const engine::GameObject* a, const engine::GameObject* b);
    static int SortByIdReversed(const engine::GameObject* a, const engine::GameObject* b);
    // Opens the link in the platform's browser.
    static void OpenUrl(std::string_view link);
    // Ties the widget's left and right edges to `parent` (relative 0 and 1) with these pixel
    // offsets and applies its anchors at once: list rows stretched to their list's width.
    static void StretchWidget(engine::widgets::Widget* widget, engine::GameObject* parent,
                              int leftAbsolute, int rightAbsolute);
    // A list row: a copy of `rowTemplate` made the last child of `list`, its widget's sides held
    // to `stretchTo` when given. Null without a list or a template (or when the copy failed).
    static engine::GameObject* AddStretchedRow(
        const std::function<engine::GameObject*(engine::GameObject&)>& rowTemplate,
        engine::GameObject* list, engine::GameObject* stretchTo);

private:
    static std::string FormatSigned(std::int64_t value);
    static std::string FormatUnsigned(std::uint64_t value);
    static std::string FormatKilo(std::int64_t value);
    static constexpr std::int64_t SaturateToSigned(std::uint64_t value) {
        return value > static_cast<std::uint64_t>(INT64_MAX) ? INT64_MAX
                                                             : static_cast<std::int64_t>(value);
    }
};

}  // namespace zolt
