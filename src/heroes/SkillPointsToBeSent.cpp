/*
 * Keeps the waiting skill points in one static set that the methods reach through `Set`. `Add`
 * nets changes into it, `Take` hands it over, and `LayOn` applies it to a hero record without
 * emptying it.
 */
#include "heroes/SkillPointsToBeSent.h"

#include "engine/Preferences.h"
#include "heroes/Hero.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

namespace zolt {

namespace {

constexpr std::string_view kPresetIndex = "PresetIndex";

std::int32_t Clamped(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::shared_ptr<engine::Json>& SkillPointsToBeSent::Set() {
    static std::shared_ptr<engine::Json> set =
        std::make_shared<engine::Json>(engine::Json::Object());
    return set;
}

const engine::Json& SkillPointsToBeSent::Current() {
    return *Set();
}

// The whole text must parse: "12" gives 12, while "12a", an empty text, "-3" and a number beyond
// 32 bits give 0.
std::int32_t SkillPointsToBeSent::PointsOf(const engine::Json& value) {
    const std::string& text = value.Text();
    std::int32_t points = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), points);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return 0;
    return std::max(points, 0);
}

void SkillPointsToBeSent::Add(std::int32_t skillId, std::int32_t value) {
    engine::Json& set = *Set();
    const std::string key = std::to_string(skillId);
    const engine::Json* old = set.Find(key);
    // Summed in 64 bits so that large values cannot wrap. With 3 waiting, adding -3 gives 0 and
    // the key disappears.
    const std::int64_t total = std::int64_t{old ? PointsOf(*old) : 0} + value;
    set.Remove(key);
    if (total <= 0) return;
    set.Set(key, engine::Json::String(std::to_string(Clamped(total))));
    if (engine::Preferences::HasKey(kPresetIndex)) engine::Preferences::DeleteKey(kPresetIndex);
}

std::shared_ptr<engine::Json> SkillPointsToBeSent::Take() {
    // The move leaves the static pointer null and `Current` dereferences it, so the new set has to
    // follow at once.
    auto taken = std::move(Set());
    Set() = std::make_shared<engine::Json>(engine::Json::Object());
    return taken;
}

void SkillPointsToBeSent::Clear() {
    Set() = std::make_shared<engine::Json>(engine::Json::Object());
}

void SkillPointsToBeSent::LayOn(Hero& hero, bool pushHadSkills) {
    for (const auto& member : Current().Members()) {
        std::int32_t skillId = 0;
        if (!Hero::ParseSkillId(member.key, skillId)) continue;
        const std::int32_t points = PointsOf(member.value);
        if (points < 1) continue;
        // Without skills in the push the levels already include these points, and adding them
        // would count them twice.
        if (pushHadSkills) {
            std::int32_t& level = hero.SkillsCurrentLevel[skillId];
            level = Clamped(std::int64_t{level} + points);
        }
        hero.AvailableSkillPoints = Clamped(std::int64_t{hero.AvailableSkillPoints} - points);
    }
}

}  // namespace zolt
