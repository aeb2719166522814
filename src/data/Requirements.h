// The requirements front: the construction and the research tables of one configuration, and
// the questions both answer, chosen by a requirement type, so that one window code path serves
// a building level and a research level alike.
//
// `FromConfiguration` builds both tables over the configuration's "buildings" and "researches"
// nodes (sharing the document; a missing node gives an empty table). A type other than
// Construction or Research answers null (0 for the time). The model root keeps the front of
// the current configuration as `Game.Requirements`; a new configuration replaces the whole
// front. Read-only after creation, like its tables.
#pragma once

#include <cstdint>
#include <memory>

#include "data/ConstructionRequirements.h"
#include "data/JsonPairs.h"
#include "data/ResearchRequirements.h"
#include "engine/Json.h"

namespace zolt {

class Requirements {
public:
    enum class RequirementType : std::int32_t { None = 0, Construction = 1, Research = 2 };

    Requirements() = default;
    Requirements(zolt::ConstructionRequirements construction, zolt::ResearchRequirements research)
        : constructionRequirements(std::move(construction)),
          researchRequirements(std::move(research)) {}
    // The tables over the configuration's "buildings" and "researches"; a null or partial
    // configuration gives empty tables.
    static std::shared_ptr<Requirements> FromConfiguration(const engine::JsonPtr& configuration);

    const zolt::ConstructionRequirements& ConstructionRequirements() const {
        return constructionRequirements;
    }
    const zolt::ResearchRequirements& ResearchRequirements() const { return researchRequirements; }

    // `object` is a building kind (Construction) or a research id (Research).
    JsonPairs getResourcesNeeded(RequirementType type, std::int32_t object,
                                 std::int32_t level) const;
    JsonPairs getBuildingsNeeded(RequirementType type, std::int32_t object,
                                 std::int32_t level) const;
    JsonPairs getRewards(RequirementType type, std::int32_t object, std::int32_t level) const;
    // A building level's "bonuses" (null when missing); a research level's one bonus pair
    // (empty, never null, when missing).
    JsonPairs getBonuses(RequirementType type, std::int32_t object, std::int32_t level) const;
    // A building level's items; researches need none (null).
    const engine::Json* GetItemsNeeded(RequirementType type, std::int32_t object,
                                       std::int32_t level) const;
    std::int32_t getTimeNeeded(RequirementType type, std::int32_t object, std::int32_t level) const;

private:
    zolt::ConstructionRequirements constructionRequirements;
    zolt::ResearchRequirements researchRequirements;
};

}  // namespace zolt
