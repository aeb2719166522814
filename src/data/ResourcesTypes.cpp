/*
 * Turns numeric resource ids into display names, map tile names and icon keys. Both translated
 * tables sit in one function-local static that is filled on first access and later overwritten in
 * place, so references handed out earlier stay valid and show the new language after a refresh.
 * The icon and single-name look-ups go round those tables: one works from literals, the other asks
 * the localization accessors at the time of the call.
 */
#include "data/ResourcesTypes.h"

#include "engine/LocalizationManager.h"
#include "ui/ScriptLocalization.h"

namespace zolt {

namespace {

constexpr std::string_view kNotLocalized = "Not Localized Resource";

constexpr std::array<std::string_view, ResourcesTypes::Count> kNameTerms{
    "", "StoneResource", "WoodResource", "IronResource", "FoodResource", "SilverResource", "Gold"};

using Accessor = std::string (*)();
// Entry 0 is null, so the loop that calls through this table has to start at 1.
constexpr std::array<Accessor, ResourcesTypes::Count> kTileNames{
    nullptr,
    &ScriptLocalization::QuarryBuildingName,
    &ScriptLocalization::LumberCampBuildingName,
    &ScriptLocalization::IronMineBuildingName,
    &ScriptLocalization::FarmBuildingName,
    &ScriptLocalization::SilverResourceTile,
    &ScriptLocalization::GoldMineBuildingName,
};

struct Tables {
    ResourcesTypes::Table names;
    ResourcesTypes::Table kingdomTileNames;
};

// The names are shown in labels that do their own right-to-left layout, so they go unfixed.
void TranslateNames(ResourcesTypes::Table& names) {
    auto& package = engine::LocalizationManager::Instance();
    names[0].clear();
    for (std::size_t id = 1; id < ResourcesTypes::Count; ++id)
        names[id] = package.GetTranslation(kNameTerms[id], /*fixForRTL=*/false, 0,
                                           /*ignoreRTLnumbers=*/true, /*applyParameters=*/false);
}

void TranslateTileNames(ResourcesTypes::Table& tiles) {
    tiles[0].clear();
    for (std::size_t id = 1; id < ResourcesTypes::Count; ++id) tiles[id] = kTileNames[id]();
}

Tables& Get() {
    static Tables tables = [] {
        Tables t;
        TranslateNames(t.names);
        TranslateTileNames(t.kingdomTileNames);
        return t;
    }();
    return tables;
}

}  // namespace

const ResourcesTypes::Table& ResourcesTypes::names() {
    return Get().names;
}

const ResourcesTypes::Table& ResourcesTypes::kingdomTileNames() {
    return Get().kingdomTileNames;
}

int ResourcesTypes::GetMapGatherResourceType(int type) {
    return type >= STONE && type <= GOLDKVK ? type : 0;
}

std::string ResourcesTypes::SmallIconSprite(int type) {
    // Differs from `stringId` in its last entry: id 6 gives "goldkvk_s" here, while its key there
    // is "gold".
    static constexpr std::array<std::string_view, 7> kinds{"",     "stone",  "wood",   "iron",
                                                           "food", "silver", "goldkvk"};
    // A type such as 9 becomes 0 here, which keeps the index in range and returns an empty string
    // instead of a bare "_s".
    const int kind = GetMapGatherResourceType(type);
    return kind == 0 ? std::string() : std::string(kinds[static_cast<std::size_t>(kind)]) + "_s";
}

std::string ResourcesTypes::GetLocalizedResourceName(std::string_view key) {
    if (key == "stone") return ScriptLocalization::StoneResource();
    if (key == "food") return ScriptLocalization::FoodResource();
    if (key == "iron") return ScriptLocalization::IronResource();
    if (key == "silver") return ScriptLocalization::SilverResource();
    if (key == "wood") return ScriptLocalization::WoodResource();
    return std::string(kNotLocalized);
}

std::string ResourcesTypes::GetLocalizedResourceName(int type) {
    // The range check guards the index into `stringId`. Id 5 becomes "silver" and goes through the
    // key overload; id 6 stops here, and that overload has no branch for "gold" either.
    if (type >= STONE && type <= SILVER)
        return GetLocalizedResourceName(stringId[static_cast<std::size_t>(type)]);
    return std::string(kNotLocalized);
}

void ResourcesTypes::RefreshNames() {
    // If nothing has read the tables yet, this builds them and the two calls below translate the
    // same texts once more.
    Tables& t = Get();
    TranslateNames(t.names);
    TranslateTileNames(t.kingdomTileNames);
}

}  // namespace zolt
