/*
 * Reads a quest object into a fixed table of reward slots plus a cloned requirement, and builds
 * its texts from the quest id. Copies clone the requirement again, while moves are defaulted.
 */
#include "quests/CityQuest.h"

#include "engine/LocalizationManager.h"
#include "engine/RecordField.h"

namespace zolt {

namespace {

constexpr int kShortDescriptionLineLength = 50;

std::size_t Slot(CityQuest::Reward reward) {
    return static_cast<std::size_t>(reward);
}

// The description terms are translated without the fix: the short one gets its own line length.
std::string QuestTerm(std::string_view prefix, std::int32_t questId) {
    return engine::LocalizationManager::Instance().GetTranslation(
        std::string(prefix) + std::to_string(questId), /*fixForRTL=*/false);
}

}  // namespace

CityQuest::CityQuest(const engine::Json& node, Category category) : _category(category) {
    ReadField(node, "id", ID);
    ReadField(node, "isSkippable", m_isSkippable);
    if (const engine::Json* requirement = node.Find("requirement"))
        m_Requirements = requirement->Clone();

    const engine::Json* reward = node.Find("rewards");
    // Leaving early keeps the zeros of the table. This works because the id, the flag and the
    // requirement are read before the rewards.
    if (!reward || !reward->IsObject()) return;
    ReadField(*reward, "power", rewards[Slot(Reward::Power)]);
    ReadField(*reward, "xp", rewards[Slot(Reward::Experience)]);
    ReadField(*reward, "gold", rewards[Slot(Reward::Gold)]);
    const engine::Json* resources = reward->Find("resources");
    if (!resources || !resources->IsObject()) return;
    ReadField(*resources, "food", rewards[Slot(Reward::Food)]);
    ReadField(*resources, "stone", rewards[Slot(Reward::Stone)]);
    ReadField(*resources, "iron", rewards[Slot(Reward::Iron)]);
    ReadField(*resources, "wood", rewards[Slot(Reward::Wood)]);
    ReadField(*resources, "silver", rewards[Slot(Reward::Silver)]);
}

// Written by hand because the requirement is to be cloned; a new member has to be added here too,
// or copies will lack it.
CityQuest::CityQuest(const CityQuest& other)
    : _category(other._category),
      ID(other.ID),
      rewards(other.rewards),
      m_Requirements(other.m_Requirements.Clone()),
      m_isSkippable(other.m_isSkippable) {}

CityQuest& CityQuest::operator=(const CityQuest& other) {
    // The temporary is an rvalue, so this picks the defaulted move assignment and doesn't call
    // itself.
    if (this != &other) *this = CityQuest(other);
    return *this;
}

std::int32_t CityQuest::GetRewardValue(Reward reward) const {
    const std::size_t slot = Slot(reward);
    // Slots that the constructor doesn't fill, such as Loyalty, read as 0.
    return slot < rewards.size() ? rewards[slot] : 0;
}

std::string CityQuest::GetShortDescription(std::int32_t questId) {
    std::string text = QuestTerm("QuestShortDescription", questId);
    if (!engine::LocalizationManager::Instance().IsRight2Left()) return text;
    // QuestTerm fetched the text unfixed, so the fix is applied once, with this line length.
    return engine::LocalizationManager::ApplyRTLfix(text, kShortDescriptionLineLength);
}

std::string CityQuest::GetLongDescription() const {
    // Returns before any lookup, so callers must cope with an empty text.
    if (engine::LocalizationManager::Instance().IsRight2Left()) return {};
    return QuestTerm("QuestLongDescription", ID);
}

}  // namespace zolt
