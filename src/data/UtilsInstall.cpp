// The installation code.
#include "data/Utils.h"

#include <string_view>

#include "engine/Device.h"
#include "engine/Md5.h"

namespace zolt {

namespace {

constexpr std::string_view kAlphabet =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!@#";
// Ticks from 0001-01-01 to the Unix epoch.
constexpr std::int64_t kTicksTo1970 = 621'355'968'000'000'000;

}  // namespace

std::string Utils::UniqueCodeCharacters(std::int64_t ticks) {
    const std::string digits = std::to_string(ticks < 0 ? 0 : ticks);
    std::string out;
    // The pairs are walked up to the alphabet's length, not the digits': a longer count would
    // still stop there, and a count has 19 digits at most.
    for (std::size_t i = 0; i < kAlphabet.size(); i += 2) {
        if (i + 1 >= digits.size()) break;
        const int first = digits[i] - '0';
        const int second = digits[i + 1] - '0';
        const int n = first * 10 + second;
        if (n < static_cast<int>(kAlphabet.size())) {
            out.push_back(kAlphabet[n]);
        } else {
            out.push_back(kAlphabet[first]);
            out.push_back(kAlphabet[second]);
        }
    }
    return out;
}

std::string Utils::GenerateUniqueCode() {
    const std::int64_t ticks = LiveUtcNow().time_since_epoch().count() + kTicksTo1970;
    return GenerateMD5(UniqueCodeCharacters(ticks) + engine::Device::UniqueIdentifier());
}

std::string Utils::GenerateMD5(std::string_view text) {
    std::string hex = engine::Md5::HexOf(text);
    for (char& c : hex)
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    return hex;
}

}  // namespace zolt
