// `TextureHandler`: at creation it asks the engine for 60 frames a second, becomes `Instance()`
// (the last handler created), copies its start flags to `Atlas::forceHD` / `forceSD` and points
// nine of its ten reference atlases at the variant the resolution rule picks (`gameAtlas2` is
// not switched). The switch holds until the next handler is created or a caller switches again.
//
// It also loads single textures by resource path, anew on every call (no cache of its own; the
// engine shares a picture that is still held): the walls by level (HD or SD by the rule), the
// city backgrounds, the adviser by the player's side, the splash screens and a few pictures.
// `LoadTexture` takes a texture resource, else decodes the raw data asset of the same path; a
// missing or undecodable picture gives null and the caller decides.
//
// The player's side comes from a hook that the model root fills when the game starts (the
// `PlayerSide` of `Game`'s user: None 0, North 1, South 2); unset, the side is None. The
// reference atlases and flags are set where the scene is built, before the handler awakes.
// Main thread only.
#pragma once

#include "data/Atlas.h"
#include "engine/Component.h"
#include "engine/Texture2D.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zolt {

class TextureHandler : public engine::Component {
public:
    GameAtlas gameAtlas;
    UIGameAtlas uiAtlas;
    UIGameAnimations uiAnimations;
    KingdomMapAtlas kingdomMapAtlas;
    KingdomMapAtlas2 kingdomMapAtlas2;
    ResearchAtlas researchAtlas;
    UrbanBuildingsAtlas urbanBuildingsAtlas;
    RuralBuildingsAtlas ruralBuildingsAtlas;
    HeroEquipmentAtlas heroEquipmentAtlas;
    GameAtlas2 gameAtlas2;
    bool forceHdAtStart = false;
    bool forceSdAtStart = false;

    static constexpr int kFramesPerSecond = 60;

    // The last handler created; null once it is destroyed.
    static TextureHandler* Instance();

    void UpdateAtlases();

    using Texture = std::shared_ptr<const engine::Texture2D>;
    // The walls picture of a walls level: step 1 below 5, 2 below 10, 3 below 15, 4 below 20,
    // 5 at 20, 6 above.
    static Texture GetWallsTexture(int level);
    static std::string WallsTexturePath(int level);
    static Texture LoadTexture(std::string_view path);
    static Texture GetBackgroundUrbanZone();
    static Texture GetBackgroundRuralZone();
    static Texture GetOnboardingChick();
    static Texture GetQenLogo();
    static Texture GetInviteFriends();
    static Texture GetGiftFriends();
    static Texture GetSplashScreen();
    static Texture GetSplashScreenKorea();

    // Filled by the model root: the player's side as a number.
    static void SetPlayerSideSource(std::function<int()> source);

protected:
    void Awake() override;
};

}  // namespace zolt
