/*
 * Answers research questions by walking the JSON from research id to level to named key, passing
 * null down the chain once a step is missing. Pair getters wrap the node found, numeric getters
 * convert it, and the unlock getters feed the player's current level into the same walk. That
 * level comes from one function slot shared by all tables, so replacing a table leaves it in
 * place.
 */
#include "data/ResearchRequirements.h"

#include <utility>

#include "data/ResearchTypes.h"
#include "engine/ConvertJson.h"

namespace zolt {

using engine::Json;

namespace {

// A function-local static is created on first use, so the slot can be filled at any point of
// startup. No lock guards it, so setting and reading it belong on one thread.
ResearchRequirements::ResearchLevel& LevelSlot() {
    static ResearchRequirements::ResearchLevel slot;
    return slot;
}

// Null in gives null out, which lets the lookups below nest without a test at each step.
const Json* Child(const Json* node, std::string_view key) {
    return node ? node->Find(key) : nullptr;
}

// These ids equal row positions in the ResearchTypes table (34 is Combat_AdvancedVault) and are
// also the keys looked up in the configuration, so all three must stay in step.
constexpr std::int32_t kAdvancedVault = 34;
constexpr std::int32_t kMarchSlot = 38;
constexpr std::int32_t kEquipmentSlot = 39;
constexpr std::int32_t kEquipmentSkillPreset = 40;
constexpr std::int32_t kMarchPreset = 41;
constexpr std::int32_t kWonderRallyCapacity = 45;
constexpr std::int32_t kAttackRallyCapacity = 46;

}  // namespace

void ResearchRequirements::SetResearchLevel(ResearchLevel slot) {
    LevelSlot() = std::move(slot);
}

std::uint8_t ResearchRequirements::CurrentLevel(std::int32_t research) {
    const auto& slot = LevelSlot();
    // An empty std::function would throw when called, so it is tested first.
    return slot ? slot(research) : 0;
}

const Json* ResearchRequirements::Level(std::int32_t research, std::int32_t level) const {
    if (!researchRequirements) return nullptr;
    // Research 34 at level 5 looks up "34" and then "5". Both key temporaries live until the end
    // of this full expression, so their views must not be stored for later use.
    return Child(researchRequirements->Find(DecimalKey(research).view()), DecimalKey(level).view());
}

const Json* ResearchRequirements::GetAttribute(std::int32_t research, std::int32_t level,
                                               std::string_view key) const {
    return Child(Level(research, level), key);
}

const Json* ResearchRequirements::Requirement(std::int32_t research, std::int32_t level,
                                              std::string_view key) const {
    // Prerequisites sit one object deeper, under "requirements", while rewards, bonus, time and
    // benefits hang directly on the level.
    return Child(GetAttribute(research, level, "requirements"), key);
}

JsonPairs ResearchRequirements::getResourcesNeeded(std::int32_t research,
                                                   std::int32_t level) const {
    return JsonPairs::Of(Requirement(research, level, "resources"));
}

JsonPairs ResearchRequirements::getBuildingsNeeded(std::int32_t research,
                                                   std::int32_t level) const {
    return JsonPairs::Of(Requirement(research, level, "buildings"));
}

JsonPairs ResearchRequirements::getResearchesNeeded(std::int32_t research,
                                                    std::int32_t level) const {
    return JsonPairs::Of(Requirement(research, level, "researches"));
}

JsonPairs ResearchRequirements::getRewards(std::int32_t research, std::int32_t level) const {
    return JsonPairs::Of(GetAttribute(research, level, "rewards"));
}

JsonPairs ResearchRequirements::getBonus(std::int32_t research, std::int32_t level) const {
    const Json* bonus = GetAttribute(research, level, "bonus");
    if (!bonus) return JsonPairs::Empty();
    // The raw id is cast unchecked because Details checks the range itself and gives an empty text
    // for an id outside the table.
    return JsonPairs::One(ResearchTypes::Details(static_cast<ResearchTypes::Type>(research)),
                          *bonus);
}

std::int32_t ResearchRequirements::getTimeNeeded(std::int32_t research, std::int32_t level) const {
    return ConvertJson::ToInt32(GetAttribute(research, level, "timeToComplete")).value;
}

float ResearchRequirements::getTotalBonus(std::int32_t research, std::int32_t level) const {
    return ConvertJson::ToFloat(GetAttribute(research, level, "totalBonus"));
}

float ResearchRequirements::getBenefits(std::int32_t research, std::int32_t level) const {
    return ConvertJson::ToFloat(GetAttribute(research, level, "benefits"));
}

float ResearchRequirements::getTotalBenefits(std::int32_t research, std::int32_t level) const {
    return ConvertJson::ToFloat(GetAttribute(research, level, "totalBenefits"));
}

float ResearchRequirements::TotalBenefitsNow(std::int32_t research) const {
    // An unresearched id asks for level "0"; where the table has no such entry the benefit is 0
    // and the unlock stays closed.
    return getTotalBenefits(research, CurrentLevel(research));
}

std::int32_t ResearchRequirements::GetExtraVaultCapacity() const {
    // The benefit is read as a float and then rounded, so 2.5 gives 2 and 3.5 gives 4.
    return ConvertJson::ToInt32(TotalBenefitsNow(kAdvancedVault)).value;
}

std::int32_t ResearchRequirements::GetExtraMarchSlot() const {
    return ConvertJson::ToInt32(TotalBenefitsNow(kMarchSlot)).value;
}

bool ResearchRequirements::ExtraEquipmentSlotUnlocked() const {
    // The float is compared without rounding: a benefit of 0.4 opens the slot here, though the
    // counting getters would turn it into 0.
    return TotalBenefitsNow(kEquipmentSlot) != 0;
}

std::int32_t ResearchRequirements::GetUnlockedHeroPresets() const {
    return ConvertJson::ToInt32(TotalBenefitsNow(kEquipmentSkillPreset)).value;
}

std::int32_t ResearchRequirements::GetUnlockedMarchPresets() const {
    return ConvertJson::ToInt32(TotalBenefitsNow(kMarchPreset)).value;
}

std::uint32_t ResearchRequirements::GetWonderRallyCapacity() const {
    return ConvertJson::ToUInt32(TotalBenefitsNow(kWonderRallyCapacity)).value;
}

std::uint32_t ResearchRequirements::GetAttackRallyCapacity() const {
    return ConvertJson::ToUInt32(TotalBenefitsNow(kAttackRallyCapacity)).value;
}

bool ResearchRequirements::SuppliesSlotUnlocked(std::int32_t research) {
    // The level slot alone decides, so this can be static and works before any configuration is
    // loaded.
    return CurrentLevel(research) > 0;
}

}  // namespace zolt
