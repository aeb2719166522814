/*
 * Turns an atlas type into a newly built object or into its name, keeping no state between calls.
 * `GetDynamicAtlas` hands ownership to the caller, so two calls with the same type give two
 * separate objects.
 */
#include "data/DynamicAtlases.h"

namespace zolt {

std::unique_ptr<Atlas> DynamicAtlases::GetDynamicAtlas(Type type) {
    switch (type) {
        case Type::Hero1:
            return std::make_unique<Hero1Atlas>();
        case Type::HeroLevelUp:
            return std::make_unique<HeroLevelUpAtlas>();
        case Type::BuildingScaffold:
            return std::make_unique<BuildingScaffoldAtlas>();
        case Type::ReportCards:
            return std::make_unique<ReportCardsAtlas>();
        case Type::Banners:
            return std::make_unique<BannersAtlas>();
        // None ends in the same null as a value outside the enumeration, which matches no case.
        case Type::None:
            break;
    }
    return nullptr;
}

std::string DynamicAtlases::TypeName(Type type) {
    switch (type) {
        case Type::None:
            return "None";
        case Type::Hero1:
            return "Hero1";
        case Type::HeroLevelUp:
            return "HeroLevelUp";
        case Type::BuildingScaffold:
            return "BuildingScaffold";
        case Type::ReportCards:
            return "ReportCards";
        case Type::Banners:
            return "Banners";
    }
    // Reached only by a value outside the enumeration: 9 gives "9".
    return std::to_string(static_cast<int>(type));
}

}  // namespace zolt
