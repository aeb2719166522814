// The forest slowdown of marches: the travel type of a straight march against the forest of its
// start's kingdom, the preview time before it is sent, and the progress of a moving march whose
// whole time the server fixed. The forest has its radius of 50 tiles.
#include "core/Game.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "marches/March.h"
#include "marches/MarchCacheResource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace zolt {
namespace {

using engine::Vector2;
using Travel = March::MarchTravelType;

class ForestSlowdownTest : public ::testing::Test {
protected:
    ForestSlowdownTest() { Game::Instance().WarZoneRadius = 50; }
};

TEST_F(ForestSlowdownTest, PreviewTimesOfTheFirstKingdomsForestAtSpeedTwo) {
    const struct {
        Vector2 start, end;
        Travel travel;
        float seconds;
    } cases[] = {
        {{256, 400}, {256, 600}, Travel::SlowedMiddle, 450},  // 31 + 400 + 19
        {{256, 600}, {256, 400}, Travel::SlowedMiddle, 450},
        {{256, 500}, {256, 600}, Travel::StartsSlow, 267},  // 62 / 0.25 + 38 / 2
        {{256, 600}, {256, 500}, Travel::EndsSlow, 267},
        {{256, 400}, {256, 450}, Travel::Default, 25},   // the chord is not on the way
        {{206, 400}, {206, 600}, Travel::Default, 100},  // touches the circle only
        {{256, 512}, {256, 512}, Travel::AllSlow, 0},
        {{250, 500}, {260, 500}, Travel::AllSlow, 40},
        // Through kingdom 0's forest and past kingdom 1's around (768, 512): only the first counts.
        {{200, 512}, {900, 512}, Travel::SlowedMiddle, 700},  // 3 + 400 + 297
        {{600, 512}, {900, 512}, Travel::SlowedMiddle, 500},  // kingdom 1 has its own forest
        {{1000, 512}, {1000, 100}, Travel::Default, 206},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.start.x << "," << c.start.y << " to " << c.end.x << "," << c.end.y);
        EXPECT_EQ(March::IntersectsForest(c.start, c.end), c.travel);
        EXPECT_NEAR(March::GetMarchTotalTimePreview(c.start, c.end, 2), c.seconds, 0.01);
    }
}

TEST_F(ForestSlowdownTest, CrossingPointsAreRelativeToTheForestCentre) {
    Vector2 p1{7, 7}, p2{7, 7};
    EXPECT_EQ(March::IntersectsForest({256, 400}, {256, 600}, p1, p2), Travel::SlowedMiddle);
    EXPECT_EQ(p1, (Vector2{0, 50}));
    EXPECT_EQ(p2, (Vector2{0, -50}));
    // Missing the circle leaves the points as they were.
    Vector2 q1{7, 7}, q2{7, 7};
    EXPECT_FALSE(March::GetZeroForestIntersectionPoints({-60, -100}, {-60, 100}, q1, q2));
    EXPECT_EQ(q1, (Vector2{7, 7}));
    EXPECT_TRUE(March::IsPointOnSegment({0, 0}, {0, 10}, {0, 10}));
    EXPECT_FALSE(March::IsPointOnSegment({0, 0}, {0, 10}, {0, 10.01f}));
}

TEST_F(ForestSlowdownTest, AMovingMarchSlowsDownThroughTheForest) {
    const March::MarchDetails through = March::ComputeMarchDetails({256, 400}, {256, 600}, 450);
    EXPECT_EQ(through.travelType, Travel::SlowedMiddle);
    EXPECT_NEAR(through.intersectionDistancePercent, 0.31, 1e-5);
    EXPECT_NEAR(through.secondIntersectionDistancePercent, 0.81, 1e-5);
    EXPECT_NEAR(through.intersercionTimePassed, 31, 1e-3);
    EXPECT_NEAR(through.secondIntersectionTimePassed, 431, 1e-3);
    EXPECT_EQ(through.totalTravel, (engine::Vector3{0, 200 * 96, 0}));
    const struct {
        float t, fraction;
    } progress[] = {{0, 0}, {31, 0.31f}, {231, 0.56f}, {431, 0.81f}, {450, 1}};
    for (const auto& p : progress)
        EXPECT_NEAR(March::GetTraveledFraction(through, 450, p.t), p.fraction, 1e-5) << p.t;
    EXPECT_NEAR(March::GetTraveledDistance(through, 450, 231).y, 0.56 * 19200, 0.05);

    // The same from the march record the map push sends.
    const MarchCacheResource record(
        engine::Json::Parse(
            R"({"xStart": 256, "yStart": 400, "xFinish": 256, "yFinish": 600, "real_time": 450,
            "time_left": 219})")
            .value);
    EXPECT_EQ(March::GetTimePassed(record), 231);
    EXPECT_NEAR(March::GetTraveledFraction(March::ComputeMarchDetails(record), 450,
                                           March::GetTimePassed(record)),
                0.56, 1e-5);

    // Leaving the forest: 248 s inside, then 19 s; entering it: 19 s outside, then 248 s.
    const auto out = March::ComputeMarchDetails({256, 500}, {256, 600}, 267);
    EXPECT_EQ(out.travelType, Travel::StartsSlow);
    EXPECT_NEAR(out.intersectionDistancePercent, 0.62, 1e-5);
    EXPECT_NEAR(out.intersercionTimePassed, 248, 1e-3);
    EXPECT_NEAR(March::GetTraveledFraction(out, 267, 124), 0.31, 1e-5);
    const auto in = March::ComputeMarchDetails({256, 600}, {256, 500}, 267);
    EXPECT_EQ(in.travelType, Travel::EndsSlow);
    EXPECT_NEAR(in.intersercionTimePassed, 19, 1e-3);
    EXPECT_NEAR(March::GetTraveledFraction(in, 267, 19 + 124), 0.38 + 0.31, 1e-5);

    const auto plain = March::ComputeMarchDetails({1000, 100}, {1000, 300}, 100);
    EXPECT_EQ(plain.travelType, Travel::Default);
    EXPECT_NEAR(March::GetTraveledFraction(plain, 100, 25), 0.25, 1e-6);
}

TEST_F(ForestSlowdownTest, NothingFromOutsideIsDividedByZeroOrComesOutUndefined) {
    // No whole time: complete at once, whatever the time left.
    const MarchCacheResource instant(
        engine::Json::Parse(
            R"({"xStart": 256, "yStart": 400, "xFinish": 256, "yFinish": 600, "real_time": 0,
            "time_left": 30})")
            .value);
    const auto details = March::ComputeMarchDetails(instant);
    EXPECT_EQ(details.intersercionTimePassed, 0);
    EXPECT_EQ(March::GetTraveledFraction(details, 0, March::GetTimePassed(instant)), 1);
    EXPECT_EQ(March::GetTraveledFraction(details, -5, 3), 1);
    // A time left beyond any march's: the way so far stays a number.
    const MarchCacheResource endless(
        engine::Json::Parse(
            R"({"xStart": 256, "yStart": 540, "xFinish": 255, "yFinish": 600, "real_time": 450,
            "time_left": 888888888888888888888888888888888888888888888888888888888888})")
            .value);
    const auto far = March::GetTraveledDistance(March::ComputeMarchDetails(endless), 450,
                                                March::GetTimePassed(endless) / 2);
    EXPECT_TRUE(std::isfinite(far.x) && std::isfinite(far.y));

    // Stretches of no duration are behind the march once it reaches them.
    March::MarchDetails flat;
    flat.travelType = Travel::SlowedMiddle;
    flat.intersectionDistancePercent = flat.secondIntersectionDistancePercent = 0.5f;
    flat.intersercionTimePassed = flat.secondIntersectionTimePassed = 10;
    EXPECT_EQ(March::GetTraveledFraction(flat, 10, 5), 0.25f);
    EXPECT_EQ(March::GetTraveledFraction(flat, 10, 10), 1);
    March::MarchDetails edge;
    edge.travelType = Travel::StartsSlow;  // starts on the edge: no time in the forest
    EXPECT_EQ(March::GetTraveledFraction(edge, 10, 4), 0.4f);

    engine::LogCapture log;
    EXPECT_EQ(March::GetMarchTotalTimePreview({256, 400}, {256, 600}, 0), 0);
    EXPECT_EQ(March::GetMarchTotalTimePreview({256, 400}, {256, 600}, -2), 0);
    EXPECT_EQ(log.Count("March time"), 2u);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float huge = std::numeric_limits<float>::max();
    const Vector2 wild[] = {{nan, 5}, {huge, huge}, {-huge, 3}};
    for (const Vector2 w : wild) {
        EXPECT_TRUE(std::isfinite(March::GetMarchTotalTimePreview(w, {256, 600}, 2)));
        EXPECT_TRUE(std::isfinite(March::GetMarchTotalTimePreview({256, 400}, w, nan)));
        const auto d = March::ComputeMarchDetails({256, 400}, w, 450);
        for (const float t : {0.0f, 100.0f, nan})
            EXPECT_TRUE(std::isfinite(March::GetTraveledFraction(d, 450, t)));
        EXPECT_TRUE(std::isfinite(March::GetTraveledDistance(d, 450, 100).x));
    }
}

}  // namespace
}  // namespace zolt
