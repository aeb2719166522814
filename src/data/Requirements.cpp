/*
 * Routes each question about a level to the construction or the research table, picked by the
 * requirement type. FromConfiguration cuts one configuration into the two tables; after that the
 * getters only read. Ids and levels pass through as given, and the chosen table decides what an
 * unknown one yields.
 */
#include "data/Requirements.h"

namespace zolt {

using engine::Json;
using engine::JsonPtr;

namespace {

// The configuration's node under the key, sharing the document; null when absent.
JsonPtr Node(const JsonPtr& configuration, std::string_view key) {
    if (!configuration) return nullptr;
    const Json* node = configuration->Find(key);
    // The pointer aims at the child but shares ownership of the whole configuration, so the node
    // outlives the caller's own pointer to the document.
    return node ? JsonPtr(configuration, node) : nullptr;
}

}  // namespace

std::shared_ptr<Requirements> Requirements::FromConfiguration(const JsonPtr& configuration) {
    // Inside this class the bare type names find the accessor methods of the same name, hence the
    // zolt:: qualification here.
    zolt::ConstructionRequirements construction(Node(configuration, "buildings"));
    zolt::ResearchRequirements research(Node(configuration, "researches"));
    return std::make_shared<Requirements>(std::move(construction), std::move(research));
}

JsonPairs Requirements::getResourcesNeeded(RequirementType type, std::int32_t object,
                                           std::int32_t level) const {
    // The default branch takes None and any other integer cast to the enum.
    switch (type) {
        case RequirementType::Construction:
            return constructionRequirements.getResourcesNeeded(object, level);
        case RequirementType::Research:
            return researchRequirements.getResourcesNeeded(object, level);
        default:
            return {};
    }
}

JsonPairs Requirements::getBuildingsNeeded(RequirementType type, std::int32_t object,
                                           std::int32_t level) const {
    switch (type) {
        case RequirementType::Construction:
            return constructionRequirements.getBuildingsNeeded(object, level);
        case RequirementType::Research:
            return researchRequirements.getBuildingsNeeded(object, level);
        default:
            return {};
    }
}

JsonPairs Requirements::getRewards(RequirementType type, std::int32_t object,
                                   std::int32_t level) const {
    switch (type) {
        case RequirementType::Construction:
            return constructionRequirements.getRewards(object, level);
        case RequirementType::Research:
            return researchRequirements.getRewards(object, level);
        default:
            return {};
    }
}

JsonPairs Requirements::getBonuses(RequirementType type, std::int32_t object,
                                   std::int32_t level) const {
    switch (type) {
        case RequirementType::Construction:
            return constructionRequirements.getBonuses(object, level);
        case RequirementType::Research:
            // The research side wraps its single bonus as one pair keyed by localized text, so
            // this branch reads the ResearchTypes catalogue, unlike the other research getters
            // called here.
            return researchRequirements.getBonus(object, level);
        default:
            return {};
    }
}

const Json* Requirements::GetItemsNeeded(RequirementType type, std::int32_t object,
                                         std::int32_t level) const {
    // None and Research share the null result, so null alone does not tell a caller whether the
    // type or the level was the reason.
    if (type == RequirementType::Construction)
        return constructionRequirements.GetItems(object, level);
    return nullptr;
}

std::int32_t Requirements::getTimeNeeded(RequirementType type, std::int32_t object,
                                         std::int32_t level) const {
    switch (type) {
        case RequirementType::Construction:
            return constructionRequirements.getTimeNeeded(object, level);
        case RequirementType::Research:
            return researchRequirements.getTimeNeeded(object, level);
        default:
            // A research level without "timeToComplete" also reads as 0, so 0 does not prove that
            // a level exists and is instant.
            return 0;
    }
}

}  // namespace zolt
