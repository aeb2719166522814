/*
 * Scales numbers from one mutex-guarded generator onto integer and float ranges; threads share a
 * single sequence, so a draw on one shifts what the others get.
 */
#include "engine/Random.h"

#include <mutex>
#include <random>

namespace zolt::engine {

namespace {

struct Source {
    std::mutex mutex;
    std::mt19937 generator{std::random_device{}()};
};

Source& S() {
    static Source source;
    return source;
}

std::uint32_t Next() {
    Source& s = S();
    std::lock_guard lock(s.mutex);
    return static_cast<std::uint32_t>(s.generator());
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
    Source& s = S();
    std::lock_guard lock(s.mutex);
    s.generator.seed(seed);
}

int Random::Range(int min, int maxExclusive) {
    // An empty range uses up no draw, so the sequence stays where it was.
    if (maxExclusive <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // The draw scaled onto the span: no modulo, so no value is favoured by more than 2^-32.
    const std::uint64_t offset = (static_cast<std::uint64_t>(Next()) * span) >> 32;
    // For 10 to 13 the span is 3; a draw of 2^31 gives offset 1, hence 11.
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(offset));
}

float Random::Range(float min, float max) {
    // The largest draw divides to exactly 1, which lets `max` come out.
    const double u = static_cast<double>(Next()) / 4294967295.0;
    return static_cast<float>(min + (static_cast<double>(max) - min) * u);
}

float Random::value() {
    return Range(0.0f, 1.0f);
}

}  // namespace zolt::engine
