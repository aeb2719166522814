// The repeating period of a promotional pack's fake timer, kept on the device: a running period
// keeps its end; one that has run out, is missing or whose stored start does not read starts
// anew now; the read-only end counts a missing or unreadable start as now.
#include "store/PromoPackTimer.h"

#include "core/support/ModelFixture.h"
#include "data/Utils.h"
#include "engine/Log.h"
#include "engine/Preferences.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

namespace zolt {
namespace {

using engine::Preferences;
using std::chrono::minutes;

class PromoPackTimerTest : public test::ModelTest {
protected:
    PromoPackTimerTest() { clock.SetUtcNow(*Utils::GetDateValue("2030-01-01T12:00:00.000Z")); }
    static DateTime Now() { return Utils::ServerNow(); }
    engine::LogCapture log;
};

TEST_F(PromoPackTimerTest, APeriodRunsItsMinutesThenStartsAnewFromThatMoment) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        minutes endsIn;  // from now, with a period of 60 minutes
        bool restarted;
    };
    const auto ago = [](int m) { return Utils::FormatDateValue(Now() - minutes(m)); };
    const Case cases[] = {
        {"none stored", std::nullopt, minutes(60), true},
        {"30 minutes old", ago(30), minutes(30), false},
        {"90 minutes old", ago(90), minutes(60), true},
        {"exactly over", ago(60), minutes(60), true},
        {"unreadable", std::string("yesterday"), minutes(60), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string key = PromoPackTimer::Key("promo_a");
        EXPECT_EQ(key, "loop_promo_a");
        Preferences::DeleteKey(key);
        if (c.stored) Preferences::SetString(key, *c.stored);
        const DateTime end = PromoPackTimer::PeriodEnd("promo_a", 60);
        EXPECT_EQ(end, Now() + c.endsIn);
        EXPECT_EQ(Preferences::GetString(key),
                  c.restarted ? Utils::FormatDateValue(Now()) : c.stored.value_or(""));
    }
    EXPECT_EQ(log.Count("Date is in wrong format."), 1u);

    // The period survives: an hour later the same start is there, over, and a new one begins.
    clock.Advance(59 * 60);
    EXPECT_EQ(PromoPackTimer::PeriodEnd("promo_a", 60), Now() + minutes(1));
    clock.Advance(60);
    EXPECT_EQ(PromoPackTimer::PeriodEnd("promo_a", 60), Now() + minutes(60));
}

TEST_F(PromoPackTimerTest, TheStoredEndReadsWithoutStartingAPeriod) {
    const std::string key = PromoPackTimer::Key("promo_b");
    EXPECT_EQ(PromoPackTimer::StoredPeriodEnd("promo_b", 30), Now() + minutes(30));
    EXPECT_FALSE(Preferences::HasKey(key));
    Preferences::SetString(key, "2030-01-01T11:00:00.000Z");
    EXPECT_EQ(PromoPackTimer::StoredPeriodEnd("promo_b", 30),
              *Utils::GetDateValue("2030-01-01T11:30:00.000Z"));
    Preferences::SetString(key, "2030-01-01 11:00");
    EXPECT_EQ(PromoPackTimer::StoredPeriodEnd("promo_b", 30), Now() + minutes(30));
    EXPECT_EQ(log.Count("Date is in wrong format."), 1u);
    EXPECT_EQ(Preferences::GetString(key), "2030-01-01 11:00");
}

}  // namespace
}  // namespace zolt
