// `DynamicAtlases`: the atlases that no scene refers to, loaded only while a widget shows them
// (hero portraits, level-up art, building scaffolds, report cards, banners). `GetDynamicAtlas`
// makes a new `Atlas` of the type (its two paths; no reference), or null for None and any value
// outside 1 to 5. The component itself has no behaviour. Pure, main thread like its callers.
#pragma once

#include "data/Atlas.h"
#include "engine/Component.h"

#include <memory>
#include <string>

namespace zolt {

class DynamicAtlases : public engine::Component {
public:
    enum class Type {
        None = 0,
        Hero1 = 1,
        HeroLevelUp = 2,
        BuildingScaffold = 3,
        ReportCards = 4,
        Banners = 5
    };

    static std::unique_ptr<Atlas> GetDynamicAtlas(Type type);
    // "None", "Hero1", ...; the number for a value outside the enumeration.
    static std::string TypeName(Type type);
};

}  // namespace zolt
