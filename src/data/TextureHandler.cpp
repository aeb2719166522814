/*
 * Prepares the frame rate and the reference atlases when the component awakes, and turns resource
 * paths into textures. Awakening stores the handler and the two force flags first and refreshes
 * the atlases last. The picture getters are static and pass a path to one common loader, so they
 * work without a handler, although the walls path follows the atlas type in force at the moment of
 * the call. The current handler and the player-side hook live in function-local statics, built on
 * first use, so no initialization order between source files matters.
 */
#include "data/TextureHandler.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/QualitySettings.h"
#include "engine/Resources.h"

namespace zolt {

namespace {

engine::Ref<TextureHandler>& Current() {
    static engine::Ref<TextureHandler> handler;
    return handler;
}

std::function<int()>& PlayerSide() {
    static std::function<int()> source;
    return source;
}

}  // namespace

TextureHandler* TextureHandler::Instance() {
    return Current().get();
}

void TextureHandler::Awake() {
    engine::QualitySettings::SetTargetFrameRate(kFramesPerSecond);
    Current() = engine::Ref<TextureHandler>(this);
    // Both flags are overwritten, even with false, so a new handler drops what an earlier one
    // forced. This comes before the refresh so that the switch already sees the new values.
    Atlas::forceHD = forceHdAtStart;
    Atlas::forceSD = forceSdAtStart;
    UpdateAtlases();
}

void TextureHandler::UpdateAtlases() {
    // The members have different types, so the casts to the common base give the braced list a
    // single element type; without them the loop does not compile. An atlas missing from this list
    // keeps its reference.
    for (Atlas* atlas :
         {static_cast<Atlas*>(&gameAtlas), static_cast<Atlas*>(&uiAtlas),
          static_cast<Atlas*>(&uiAnimations), static_cast<Atlas*>(&kingdomMapAtlas),
          static_cast<Atlas*>(&kingdomMapAtlas2), static_cast<Atlas*>(&researchAtlas),
          static_cast<Atlas*>(&urbanBuildingsAtlas), static_cast<Atlas*>(&ruralBuildingsAtlas),
          static_cast<Atlas*>(&heroEquipmentAtlas)})
        atlas->UpdateReferenceAtlas();
}

std::string TextureHandler::WallsTexturePath(int level) {
    std::string path = "Textures/Compressable Textures/Walls/{Res}/walls_";
    // The 5 is the length of "{Res}". The placeholder stands in the literal above, so the search
    // cannot fail; an atlas type other than HD takes the SD folder.
    path.replace(path.find("{Res}"), 5,
                 Atlas::GetAtlasType() == Atlas::AtlasType::HD ? "HD" : "SD");
    // The limits are exclusive and tested in ascending order, so the first match decides: 4 gives
    // "1", 5 gives "2", 19 gives "4", 20 gives "5" and 21 gives "6". Zero and negative levels fall
    // into step "1".
    const char* step = level < 5     ? "1"
                       : level < 10  ? "2"
                       : level < 15  ? "3"
                       : level < 20  ? "4"
                       : level == 20 ? "5"
                                     : "6";
    return path + step;
}

TextureHandler::Texture TextureHandler::GetWallsTexture(int level) {
    return LoadTexture(WallsTexturePath(level));
}

TextureHandler::Texture TextureHandler::LoadTexture(std::string_view path) {
    if (Texture texture = engine::Resources::LoadTexture(path)) return texture;
    std::shared_ptr<const engine::TextAsset> raw = engine::Resources::LoadTextAsset(path);
    if (!raw) return nullptr;
    // A 1 by 1 placeholder for `LoadImage` to fill. It stays mutable here and is handed out as
    // const only once it is decoded and named.
    auto texture = std::make_shared<engine::Texture2D>(1, 1, engine::TextureFormat::RGB24, false);
    std::string why;
    if (!texture->LoadImage(raw->data(), &why)) {
        // A blank 1 by 1 picture would pass for a loaded one; the caller's "not loaded" path is
        // the honest answer.
        engine::Log::Error("Texture \"{}\" cannot be decoded: {}", path, why);
        return nullptr;
    }
    texture->SetName(raw->name);
    return texture;
}

TextureHandler::Texture TextureHandler::GetBackgroundUrbanZone() {
    return LoadTexture("Textures/Compressable Textures/City Background/city_bg_urban");
}

TextureHandler::Texture TextureHandler::GetBackgroundRuralZone() {
    return LoadTexture("Textures/Compressable Textures/City Background/city_bg_rural");
}

TextureHandler::Texture TextureHandler::GetOnboardingChick() {
    // Calling an empty `std::function` throws, so the hook is tested first. The number becomes
    // part of the file name: side 2 loads "2_adviser".
    const int side = PlayerSide() ? PlayerSide()() : 0;
    return LoadTexture("Textures/Compressable Textures/Onboarding/Adviser/" + std::to_string(side) +
                       "_adviser");
}

TextureHandler::Texture TextureHandler::GetQenLogo() {
    return LoadTexture("Textures/Compressable Textures/QenLogo/HD/qen_logo");
}

TextureHandler::Texture TextureHandler::GetInviteFriends() {
    return LoadTexture("Textures/Compressable Textures/Collect Gold/invite_friends");
}

TextureHandler::Texture TextureHandler::GetGiftFriends() {
    return LoadTexture("Textures/Compressable Textures/Collect Gold/gift_friends");
}

TextureHandler::Texture TextureHandler::GetSplashScreen() {
    return LoadTexture("Textures/Splash Screen/splash_screen_mobile");
}

TextureHandler::Texture TextureHandler::GetSplashScreenKorea() {
    return LoadTexture("Textures/Splash Screen/Korea/splash_screen_korea");
}

void TextureHandler::SetPlayerSideSource(std::function<int()> source) {
    PlayerSide() = std::move(source);
}

}  // namespace zolt
