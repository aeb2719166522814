/*
 * Turns the asset's JSON text into the animation controllers and foliage sprites used by the city.
 * FromAsset hands its text to FromText, which parses it once and then reads it part by part
 * through two helpers that log a miss and return an empty value. One absent part therefore costs
 * only itself, while text that does not parse to an object costs the whole asset.
 */
#include "city/CityAnimationsDetailsAsset.h"

#include "engine/ConvertJson.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace zolt {

namespace {

using Controller = CityAnimationsDetailsAsset::Controller;

Controller ReadController(const engine::Json& asset, std::string_view key) {
    const engine::Json* json = asset.Find(key);
    if (!json) {
        engine::Log::Warning("City animations: the asset has no {}", key);
        return nullptr;
    }
    return engine::AnimatorController::FromJson(*json, key);
}

engine::Sprite ReadSprite(const engine::Json& asset, std::string_view key) {
    const engine::Json* json = asset.Find(key);
    // Stays null when the key is absent, when its value is not an object and when the object has
    // no name, so the single check below covers them all and `json` is known to be set after it.
    const engine::Json* name = json && json->IsObject() ? json->Find("name") : nullptr;
    if (!name || !name->IsString()) {
        engine::Log::Warning("City animations: the asset has no sprite {}", key);
        return {};
    }
    return {
        name->Text(),
        {ConvertJson::ToFloat(json->Find("width")), ConvertJson::ToFloat(json->Find("height"))}};
}

}  // namespace

std::optional<CityAnimationsDetailsAsset> CityAnimationsDetailsAsset::FromText(
    std::string_view text) {
    auto parsed = engine::Json::TryParse(text);
    if (!parsed.ok() || !parsed.value.IsObject()) {
        engine::Log::Warning("City animations: {} is not a JSON object; no animations", kAssetName);
        return std::nullopt;
    }
    const engine::Json& json = parsed.value;
    // Even the text {} gets this far: it gives an asset with seven warnings and seven empty parts,
    // not a null result.
    CityAnimationsDetailsAsset asset;
    asset.boatAnimatorController = ReadController(json, "boatAnimatorController");
    asset.heliAnimatorController = ReadController(json, "heliAnimatorController");
    asset.planeAnimatorController = ReadController(json, "planeAnimatorController");
    asset.waterAnimatorController = ReadController(json, "waterAnimatorController");
    asset.staticAnimationsController = ReadController(json, "staticAnimationsController");
    asset.foliageUrban = ReadSprite(json, "foliageUrban");
    asset.foliageRural = ReadSprite(json, "foliageRural");
    return asset;
}

std::optional<CityAnimationsDetailsAsset> CityAnimationsDetailsAsset::FromAsset(
    const engine::Asset& asset) {
    return FromText(asset.text());
}

}  // namespace zolt
