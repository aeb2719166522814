/*
 * Turns the server's hero object into levels, points and status, and applies the local edits of
 * skill points. Both constructors share ReadCommon and differ in where the skill maps come from.
 * The point edits change the current levels or the points to spend and leave the server's copies
 * alone, while the tree reset empties both maps and takes its points from the hero handler's level
 * table.
 */
#include "heroes/Hero.h"

#include "core/Game.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "heroes/HeroHandler.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>

namespace zolt {

namespace {

// Sums arrive in 64 bits and stop at the 32-bit limits: 2147483647 plus 1 stays 2147483647 and
// does not wrap.
std::int32_t Clamped(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// Use `id` only after true: "12x" is refused, yet has already written 12.
bool Hero::ParseSkillId(std::string_view key, std::int32_t& id) {
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    return !key.empty() && error == std::errc() && end == key.data() + key.size();
}

Hero::Hero(const engine::Json& node) {
    ReadCommon(node);
    const engine::Json* skills = node.Find("skills");
    if (!skills || !skills->IsObject()) return;
    for (const engine::JsonMember& member : skills->Members()) {
        std::int32_t id = 0;
        if (!ParseSkillId(member.key, id)) {
            engine::Log::Warning("Hero: skill key \"{}\" is not a skill id; left out",
                                 std::string_view(member.key).substr(0, 64));
            continue;
        }
        std::int32_t level = 0;
        ReadValue(&member.value, "hero skill " + member.key, level);
        SkillsCurrentLevel[id] = level;
    }
    SkillsServerLevel = SkillsCurrentLevel;
}

Hero::Hero(const engine::Json& node, const SkillLevels& skillLevels)
    : SkillsCurrentLevel(skillLevels), SkillsServerLevel(skillLevels) {
    ReadCommon(node);
}

void Hero::ReadCommon(const engine::Json& node) {
    ReadField(node, "level", Level);
    ReadField(node, "xp", CurrentLevelXP);
    // The server's figure follows only when "sp" was read; otherwise both keep their defaults.
    if (ReadField(node, "sp", AvailableSkillPoints))
        AvailableServerSkillPoints = AvailableSkillPoints;
    std::string status;
    if (ReadField(node, "status", status))
        Status = status == "resting"    ? HeroStatus::Resting
                 : status == "captured" ? HeroStatus::Captured
                                        : HeroStatus::InMarch;
}

std::int32_t Hero::GetSkillCurrentLevel(std::int32_t skillId) const {
    const auto found = SkillsCurrentLevel.find(skillId);
    return found == SkillsCurrentLevel.end() ? 0 : found->second;
}

// With 10 points to spend, 3 to 5 leaves 10 + 3 - 5 = 8, and 5 to 3 leaves 12. The caller must
// pass the true old level, as it is not looked up.
void Hero::ModifySkillPoints(std::int32_t key, std::int32_t updateValue,
                             std::int32_t currentValue) {
    SkillsCurrentLevel[key] = updateValue;
    AvailableSkillPoints = Clamped(std::int64_t{AvailableSkillPoints} + currentValue - updateValue);
}

// Charges the whole of `val`, so the skill must stand at 0 beforehand.
void Hero::UpdateSkillPoints(std::int32_t key, std::int32_t val) {
    SkillsCurrentLevel[key] = val;
    AvailableSkillPoints = Clamped(std::int64_t{AvailableSkillPoints} - val);
}

void Hero::AddPoint(std::int32_t skillId) {
    std::int32_t& level = SkillsCurrentLevel[skillId];
    level = Clamped(std::int64_t{level} + 1);
    AvailableSkillPoints = Clamped(std::int64_t{AvailableSkillPoints} - 1);
}

// A skill that is absent or at 0 stays unchanged; TakeBack relies on that to stop counting points.
void Hero::RemovePointFromSkill(std::int32_t skillId) {
    const auto found = SkillsCurrentLevel.find(skillId);
    if (found != SkillsCurrentLevel.end() && found->second > 0) --found->second;
}

std::int32_t Hero::GetAssignSkillPointsCount() const {
    std::int64_t sum = 0;
    for (const auto& [id, level] : SkillsCurrentLevel) sum += level;
    return Clamped(sum);
}

std::int32_t Hero::GetAllSkillPoints() const {
    return Clamped(std::int64_t{GetAssignSkillPointsCount()} + AvailableSkillPoints);
}

void Hero::ResetHeroSkillTree() {
    SkillsCurrentLevel = {};
    SkillsServerLevel = {};
    const auto& handler = Game::Instance().HeroHandler;
    AvailableSkillPoints = handler ? handler->GetLevelSkillPoints(Level) : 0;
}

}  // namespace zolt
