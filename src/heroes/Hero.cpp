#include "heroes/Hero.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "session/RecordField.h"

#include <charconv>
#include <string_view>

namespace zolt {

namespace {

bool ParseSkillId(std::string_view key, std::int32_t& id) {
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    return !key.empty() && error == std::errc() && end == key.data() + key.size();
}

}  // namespace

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

}  // namespace zolt
