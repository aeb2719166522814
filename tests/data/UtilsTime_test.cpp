/*
 * Checks the date and time helpers of Utils against a fixed clock, time zone and culture. The
 * engine's clock supplies the device's now, a network offset from UtilsHooks turns it into server
 * time, and the culture from the device settings decides how texts are read and how months are
 * named. Server dates are parsed strictly and yield nothing when wrong, while the text formatters
 * are lenient and fall back to now. These settings are shared by the process, so the fixture sets
 * them before each test and resets them after.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "data/Utils.h"
#include "data/UtilsHooks.h"
#include "engine/Device.h"
#include "engine/Json.h"
#include "support/EngineFixture.h"

using namespace std::chrono_literals;
using zolt::DateTime;
using zolt::TimeSpan;
using zolt::Utils;
using zolt::UtilsHooks;
using zolt::engine::Device;
using zolt::engine::DeviceSettings;
using zolt::engine::Json;

namespace {

// Turns a server date into a DateTime for the tests. A bad date is reported as a failure and the
// Unix epoch is returned, so the test goes on; ASSERT cannot be used in a function that returns a
// value.
DateTime At(std::string_view serverDate) {
    auto value = Utils::GetDateValue(serverDate);
    EXPECT_TRUE(value) << serverDate;
    return value.value_or(DateTime{});
}

// A fixed device clock (the engine's manual clock), time zone and culture for each test.
class UtilsTimeTest : public zolt::test::EngineTest {
protected:
    void SetUp() override {
        // Just short of the next second: the 0.9 shows whether a helper drops the fraction or
        // rounds it up.
        SetNow(At("2019-03-05T14:07:09.900Z"));
        // Rome is one hour ahead of universal time in March and two in July, so both offsets can
        // be tested in one zone.
        UtilsHooks::SetLocalTimeZone("Europe/Rome");
        SetCulture("en-US");
    }
    void TearDown() override {
        UtilsHooks::Reset();
        Device::Reset();
    }
    void SetNow(DateTime now) {
        // A copy is kept so that expected values can be worked out from the moment the clock was
        // set to. It does not follow the clock when that is advanced.
        now_ = now;
        clock.SetUtcNow(std::chrono::time_point_cast<std::chrono::system_clock::duration>(now));
    }
    static void SetCulture(std::string name) {
        DeviceSettings settings;
        settings.cultureName = std::move(name);
        // Replaces the device settings as a whole; all but the culture go back to their defaults.
        Device::Configure(settings);
    }

    DateTime now_;
};

}  // namespace

TEST_F(UtilsTimeTest, ServerNowAddsTheNetworkOffsetToTheEngineClock) {
    EXPECT_EQ(Utils::UtcNow(), now_);
    EXPECT_EQ(Utils::ServerNow(), now_);
    clock.Advance(24 * 3600.0);
    EXPECT_EQ(Utils::UtcNow(), now_ + 24h);
    // The clock moved on by itself, so the copy has to be moved by hand before the next
    // comparison.
    now_ += 24h;
    UtilsHooks::SetTimeOffset(-90s);
    EXPECT_EQ(Utils::ServerNow(), now_ - 90s);
}

TEST_F(UtilsTimeTest, TimeLeftCountsWholeSecondsToTheExpiry) {
    struct Case {
        TimeSpan fromNow;
        TimeSpan offset;
        std::uint32_t left;
    };
    // The time left is the expiry minus device time plus offset, cut to whole seconds: 1500 ms
    // gives 1, and 100 s with the server 60 s ahead gives 40. Past expiries give 0 because the
    // result is unsigned. Two hundred years are 6,307,200,000 s, more than 32 bits hold, so the
    // largest value is returned.
    const Case cases[] = {
        {-10s, 0s, 0},
        {0s, 0s, 0},
        {900ms, 0s, 0},
        {1500ms, 0s, 1},
        {24h, 0s, 86400},
        {100s, 60s, 40},  // the server is a minute ahead of the device
        {100s, -60s, 160},
        {100s, 200s, 0},
        {24h * 365 * 200, 0s, 4294967295u},  // saturates
    };
    for (const auto& c : cases) {
        // Set for every case, zero included, because the offset stays in force until it is
        // changed.
        UtilsHooks::SetTimeOffset(c.offset);
        EXPECT_EQ(Utils::GetTimeLeft(now_ + c.fromNow), c.left)
            << c.fromNow.count() << " offset " << c.offset.count();
    }
}

TEST_F(UtilsTimeTest, RemainingTimeAgainstUnixSeconds) {
    const std::int32_t now = 1'551'794'829;  // 14:07:09.9, the fraction dropped
    struct Case {
        std::int32_t finish;
        TimeSpan offset;
        std::int32_t remaining;
    };
    // The clock is cut to whole seconds before the subtraction. With now at 829.9 and the finish
    // at 839 the true gap is 9.1 s, yet 10 is returned. Unlike GetTimeLeft, a finish in the past
    // gives a negative number.
    const Case cases[] = {
        {now + 10, 0s, 10},         {now, 0s, 0}, {now - 30, 0s, -30}, {now + 10, 5s, 5},
        {INT32_MIN, 0s, INT32_MIN},  // saturates instead of wrapping
    };
    for (const auto& c : cases) {
        UtilsHooks::SetTimeOffset(c.offset);
        EXPECT_EQ(Utils::GetRemainingTime(c.finish), c.remaining) << c.finish;
    }
}

TEST_F(UtilsTimeTest, FromUnixTime) {
    EXPECT_EQ(Utils::FromUnixTime(0), DateTime{});
    EXPECT_EQ(Utils::FromUnixTime(1'551'794'829), At("2019-03-05T14:07:09.000Z"));
    EXPECT_EQ(Utils::FromUnixTime(-86'400), At("1969-12-31T00:00:00.000Z"));
    // Values beyond the calendar are clamped to its last and first second, years 9999 and 0001,
    // instead of overflowing.
    EXPECT_EQ(Utils::FromUnixTime(INT64_MAX), At("9999-12-31T23:59:59.000Z"));
    EXPECT_EQ(Utils::FromUnixTime(INT64_MIN), At("0001-01-01T00:00:00.000Z"));
}

TEST_F(UtilsTimeTest, ServerDatesInTheExactFormOnly) {
    auto value = Utils::GetDateValue("2019-03-05T14:07:09.123Z");
    ASSERT_TRUE(value);
    // The milliseconds are kept: 1,551,794,829 s and 123 ms.
    EXPECT_EQ(value->time_since_epoch(), 1'551'794'829'123ms);
    EXPECT_TRUE(Utils::GetDateValue("2020-02-29T23:59:59.999Z"));  // a leap day

    // Each text breaks the form in one place. The fraction must have exactly three digits, the
    // zone must be a capital Z, blanks are not trimmed, and a sign may not stand in for a digit.
    // Fields are also checked against the calendar, so hour 24, second 60 and year 0 are refused.
    for (const char* bad : {
             "2019-03-05T14:07:09Z",  // no fraction
             "2019-03-05T14:07:09.123+00:00",
             "2019-03-05T14:07:09.12Z",
             "2019-03-05T14:07:09.1234Z",
             "2019-03-05T14:07:09.123z",
             " 2019-03-05T14:07:09.123Z",
             "2019-03-05T14:07:09.123Z ",
             "2019-03-05 14:07:09.123Z",
             "2019-3-05T14:07:09.123Z",
             "2019-13-05T14:07:09.123Z",
             "2019-02-29T14:07:09.123Z",  // not a leap year
             "2019-04-31T14:07:09.123Z",
             "2019-03-05T24:00:00.000Z",
             "2019-03-05T14:60:09.123Z",
             "2019-03-05T14:07:60.123Z",
             "0000-01-01T00:00:00.000Z",
             "+019-03-05T14:07:09.123Z",
             "",
         })
        EXPECT_FALSE(Utils::GetDateValue(bad)) << bad;
}

TEST_F(UtilsTimeTest, ServerDatesFromJsonValues) {
    // A missing JSON value, a JSON null and a number all give no date; the number is not read as
    // Unix seconds, though it would be a valid timestamp.
    EXPECT_FALSE(Utils::GetDateValue(static_cast<const Json*>(nullptr)));
    Json text = Json::String("2019-03-05T14:07:09.123Z");
    EXPECT_EQ(Utils::GetDateValue(&text), Utils::GetDateValue("2019-03-05T14:07:09.123Z"));
    Json null;
    EXPECT_FALSE(Utils::GetDateValue(&null));
    Json number = Json::Number(1551794829);
    EXPECT_FALSE(Utils::GetDateValue(&number));
}

TEST_F(UtilsTimeTest, DateTextsInLocalAndUniversalTime) {
    struct Case {
        const char* text;
        const char* local;
        const char* universal;
    };
    // A text with a zone is moved to universal time first: 14:07 at +05:30 is 08:37 there and
    // 09:37 in Rome. At -02:00, 23:30 becomes 01:30 of the next day. A date without a time means
    // local midnight, so in universal time it falls on the day before. Fractions may be longer
    // here than in the strict server form.
    const Case cases[] = {
        // Server form: universal time, shown an hour later in Rome in winter.
        {"2019-03-05T14:07:09.123Z", "5 March - 15:07", "5 March - 14:07"},
        // No zone: already local (summer time, two hours ahead of universal time).
        {"2019-07-05 14:07:09", "5 July - 14:07", "5 July - 12:07"},
        {"2019-07-05T14:07", "5 July - 14:07", "5 July - 12:07"},
        {"2019-07-05", "5 July - 00:00", "4 July - 22:00"},
        {"2019-03-05T14:07:09+05:30", "5 March - 09:37", "5 March - 08:37"},
        {"2019-03-05T23:30:00.1234567-02:00", "6 March - 02:30", "6 March - 01:30"},
        {"2019-03-05 14:07:09 GMT", "5 March - 15:07", "5 March - 14:07"},
        // The culture's own forms.
        {"3/5/19, 2:07\u202fPM", "5 March - 14:07", "5 March - 13:07"},
        {"March 5, 2019", "5 March - 00:00", "4 March - 23:00"},
        // Not a date: the device's now (14:07:09 universal time).
        {"not a date", "5 March - 15:07", "5 March - 14:07"},
        {"2019-02-30T10:00:00Z", "5 March - 15:07", "5 March - 14:07"},
        {"", "5 March - 15:07", "5 March - 14:07"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::FormatTimeToLocalFromString(c.text), c.local) << c.text;
        EXPECT_EQ(Utils::FormatTimeToUniversalFromString(c.text), c.universal) << c.text;
    }
}

TEST_F(UtilsTimeTest, DateTextsInTheCulturesOwnFormsParseLeniently) {
    // Local wall times in Rome (an hour ahead of universal time in March, two in July).
    struct Case {
        const char* culture;
        const char* text;
        const char* universal;  // "now" (14:07 universal time) when the text does not parse
    };
    // The texts are local, so 2:07 PM in March reads 13:07 when it parses and 14:07 when the
    // formatter falls back to now; the hour tells the two apart. The culture decides the order of
    // day and month: 3/5 is 5 March in en-US and 05/03 is the same day in en-GB. Extra or no-break
    // spaces are accepted, extra words are not.
    const Case cases[] = {
        {"en-US", "3/5/2019 2:07:09 PM", "5 March - 13:07"},
        {"en-US", "3/5/2019, 2:07:09 PM", "5 March - 13:07"},
        {"en-US", "3/5/19 2:07 pm", "5 March - 13:07"},
        {"en-US", "03/05/2019 02:07 PM", "5 March - 13:07"},
        {"en-US", "3/5/2019 14:07", "5 March - 13:07"},
        {"en-US", "7/5/2019 9:30:00 AM", "5 July - 07:30"},
        {"en-US", "Mar 5, 2019 2:07:09 PM", "5 March - 13:07"},
        {"en-US", "March 5, 2019 at 2:07 PM", "5 March - 13:07"},
        {"en-US", "3/5/2019", "4 March - 23:00"},
        {"en-US", "  3/5/2019\u00a02:07\u202fPM ", "5 March - 13:07"},
        {"en-GB", "05/03/2019 14:07:09", "5 March - 13:07"},
        {"en-GB", "5 Mar 2019 14:07", "5 March - 13:07"},
        {"de-DE", "5.3.2019 14:07", "5 März - 13:07"},
        {"de-DE", "05.03.2019 14:07:09", "5 März - 13:07"},
        {"de-DE", "5. März 2019 um 14:07", "5 März - 13:07"},
        {"fr-FR", "05/03/2019 14:07", "5 mars - 13:07"},
        {"ja-JP", "2019/03/05 14:07:09", "5 3月 - 13:07"},
        // Not dates of the culture, or no such day: now.
        {"en-US", "2/30/2019 2:07 PM", "5 March - 14:07"},
        {"en-US", "13/5/2019", "5 March - 14:07"},
        {"en-US", "3/5/2019 2:07:09 PM tomorrow", "5 March - 14:07"},
        {"en-US", "3/5/2019 25:07", "5 March - 14:07"},
        {"de-DE", "32.3.2019", "5 März - 14:07"},
    };
    for (const auto& c : cases) {
        // The culture affects both sides: how the text is read and, even for the fallback, the
        // month name in the result.
        SetCulture(c.culture);
        EXPECT_EQ(Utils::FormatTimeToUniversalFromString(c.text), c.universal)
            << c.culture << " " << c.text;
    }
}

TEST_F(UtilsTimeTest, MonthNamesFollowTheCulture) {
    struct Case {
        const char* culture;
        const char* text;
        const char* local;
    };
    // The server form reads the same under every culture here; only the month name changes.
    // Russian uses the form that goes with a day number, "марта". The German text has no zone, so
    // its 14:07 is already Rome time and stays as it is.
    const Case cases[] = {
        {"de-DE", "2019-03-05T14:07:09.123Z", "5 März - 15:07"},
        {"ru-RU", "2019-03-05T14:07:09.123Z", "5 марта - 15:07"},
        {"es-ES", "2019-03-05T14:07:09.123Z", "5 marzo - 15:07"},
        {"de-DE", "05.03.2019, 14:07", "5 März - 14:07"},  // German date and time form
        {"", "2019-03-05T14:07:09.123Z", "5 March - 15:07"},
    };
    for (const auto& c : cases) {
        SetCulture(c.culture);
        EXPECT_EQ(Utils::FormatTimeToLocalFromString(c.text), c.local) << c.culture;
    }
}

TEST_F(UtilsTimeTest, UnixTimestampsAsText) {
    EXPECT_EQ(Utils::FormatTimestamp(1551794829.0), "5 March - 14:07");
    EXPECT_EQ(Utils::FormatTimestampToLocal(1551794829.0), "5 March - 15:07");
    EXPECT_EQ(Utils::FormatTimestamp(0.0), "1 January - 00:00");
    // Not-a-number gives the epoch, and a huge value the last minute of the calendar. Converting
    // such doubles straight to an integer is undefined in C++, so they have to be caught before
    // that.
    EXPECT_EQ(Utils::FormatTimestamp(std::nan("")), "1 January - 00:00");
    EXPECT_EQ(Utils::FormatTimestamp(1e300), "31 December - 23:59");
}
