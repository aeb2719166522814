// A friend's gold gift expires a day after it was sent; one without a readable send time counts
// as expired.
#include "account/FBGoldReceived.h"

#include "data/Utils.h"
#include "engine/Json.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace zolt {
namespace {

engine::Json Parse(const std::string& text) {
    auto parsed = engine::Json::Parse(text);
    EXPECT_TRUE(parsed.ok()) << text;
    return std::move(parsed.value);
}

using FBGoldReceivedTest = test::EngineTest;

TEST_F(FBGoldReceivedTest, AGiftExpiresADayAfterItWasSent) {
    const FBGoldReceived gift(Parse(R"({"senderId": "fb1", "timeLeft": 300,
        "sentOn": "2024-03-01T10:00:00.000Z", "collected": "yes"})"));
    EXPECT_EQ(gift.SenderId(), "fb1");
    EXPECT_EQ(gift.TimeLeft(), 300);
    EXPECT_TRUE(gift.IsCollected());
    EXPECT_EQ(gift.ExpireTime(),
              *Utils::GetDateValue(std::string_view("2024-03-02T10:00:00.000Z")));

    const FBGoldReceived unreadable(Parse(R"({"sentOn": "today", "collected": "true"})"));
    EXPECT_EQ(unreadable.ExpireTime(), kZeroDateTime);
    EXPECT_FALSE(unreadable.IsCollected());

    // A pushed gift counts from the device's clock.
    const FBGoldReceived pushed(std::string("fb2"));
    EXPECT_EQ(pushed.ExpireTime(), Utils::UtcNow() + std::chrono::hours(24));
    EXPECT_FALSE(pushed.IsCollected());
}

}  // namespace
}  // namespace zolt
