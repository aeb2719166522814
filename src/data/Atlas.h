// `Atlas`: one UI atlas of the game in its HD and SD variants, each a resource path, with the
// reference atlas (`Reference`) that the scene's sprites point at. `UpdateReferenceAtlas` points
// the reference at the variant the resolution rule picks, so every sprite that draws from it
// switches at once; a reference that was never pointed at an atlas (no replacement) is left
// alone. The fifteen subclasses below only set the two paths.
//
// The resolution rule `GetAtlasType`, in order: `forceHD` → HD; `forceSD` → SD; a screen at most
// 850 high and 500 wide → SD; an API level below 21 → SD; no graphics manager or no applied
// setting → HD; else the applied setting's `useHDAtlas`. It is asked each time a path is picked.
//
// An atlas image whose material has no texture is taken from the raw data asset of the same path
// (`RestoreMainTexture`). Main thread only.
#pragma once

#include "engine/TextAsset.h"
#include "engine/Texture2D.h"
#include "engine/widgets/Sprite.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zolt {

class Atlas {
public:
    enum class AtlasType { SD = 0, HD = 1 };

    // Set at start from the texture handler's flags.
    static inline bool forceHD = false;
    static inline bool forceSD = false;
    static constexpr int ANDROID_SDK_LOLIPOP = 21;

    std::shared_ptr<engine::widgets::Atlas> Reference;
    std::string HD;
    std::string SD;

    Atlas() = default;
    Atlas(std::string hd, std::string sd) : HD(std::move(hd)), SD(std::move(sd)) {}
    virtual ~Atlas() = default;

    // The SD path when the rule answers SD and one is set; else the HD path.
    std::string GetAccordingQualityAtlas() const;
    void UpdateReferenceAtlas();
    // Points a reference that has no replacement yet at an atlas of a bundle of the earlier
    // bundle loader (see RemoteAssets).
    void UpdateReferenceAtlasRemote(std::string_view bundleName, std::string_view assetName);

    static AtlasType GetAtlasType();
    // The operating system's API level, as the device reports it.
    static int getSDKInt();

    // When `atlas` has no material texture: a 1 by 1 texture of `format` without mipmaps, the
    // image of `raw` decoded into it, set as the material's texture. Nothing without `raw`; an
    // image that does not decode is logged and not set. True when a texture was set.
    static bool RestoreMainTexture(engine::widgets::Atlas& atlas, const engine::TextAsset* raw,
                                   engine::TextureFormat format);

    // Where a remote update takes its atlas and the raw data asset of the same name. By default
    // the earlier bundle loader (`ObsoleteBundleManager`): the asset's bytes read as an atlas file,
    // and an asset of that name of the type "Texture2D". An empty member goes back to the default.
    struct RemoteAssets {
        std::function<std::shared_ptr<engine::widgets::Atlas>(std::string_view bundle,
                                                              std::string_view asset)>
            atlas;
        std::function<std::shared_ptr<const engine::TextAsset>(std::string_view bundle,
                                                               std::string_view asset)>
            raw;
    };
    static void SetRemoteAssets(RemoteAssets assets);
};

// The names of the two building atlases' variants; nothing reads them.
struct Atlases {
    static constexpr std::string_view RURAL_BUILDINGS_SD = "RuralBuildingsAtlas-SD";
    static constexpr std::string_view RURAL_BUILDINGS_HD = "RuralBuildingsAtlas-HD";
};

#define ZOLT_ATLAS_VARIANTS(Class, hdPath, sdPath) \
    class Class : public Atlas {                   \
    public:                                        \
        Class() : Atlas(hdPath, sdPath) {}         \
    };
#define ZOLT_ATLAS(Class, path) ZOLT_ATLAS_VARIANTS(Class, path, path)

ZOLT_ATLAS(GameAtlas, "Atlases/Game/HD/GameAtlas-HD")
ZOLT_ATLAS(UIGameAtlas, "Atlases/UI/HD/UIAtlas-HD")
ZOLT_ATLAS(UIGameAnimations, "Atlases/UIAnimations/HD/UIAnimationsAtlas-HD")
ZOLT_ATLAS(KingdomMapAtlas, "Atlases/KingdomMapAtlas/HD/KingdomMapAtlas-HD")
ZOLT_ATLAS(KingdomMapAtlas2, "Atlases/KingdomMapAtlas2/HD/KingdomMapAtlas2-HD")
ZOLT_ATLAS(ResearchAtlas, "Atlases/Research/HD/ResearchAtlas-HD")
ZOLT_ATLAS_VARIANTS(UrbanBuildingsAtlas, "Atlases/UrbanBuildings/HD/UrbanBuildingsAtlas-HD",
                    "Atlases/UrbanBuildings/SD/UrbanBuildingsAtlas-SD")
ZOLT_ATLAS_VARIANTS(RuralBuildingsAtlas, "Atlases/RuralBuildings/HD/RuralBuildingsAtlas-HD",
                    "Atlases/RuralBuildings/SD/RuralBuildingsAtlas-SD")
ZOLT_ATLAS(HeroEquipmentAtlas, "Atlases/HeroEquipment/HD/HeroEquipmentAtlas2-HD")
ZOLT_ATLAS(GameAtlas2, "Atlases/Game2/HD/GameAtlas2-HD")
ZOLT_ATLAS(Hero1Atlas, "Atlases/Dynamic Atlases/Heros/Hero 1/HD/Hero1-HD")
ZOLT_ATLAS(HeroLevelUpAtlas, "Atlases/Dynamic Atlases/Heros/Hero Level Up/HD/HeroLevelUpAtlas-HD")
ZOLT_ATLAS(BuildingScaffoldAtlas,
           "Atlases/Dynamic Atlases/Building Scaffold/HD/BuildingScaffold-HD")
ZOLT_ATLAS(ReportCardsAtlas, "Atlases/Dynamic Atlases/ReportCards/HD/ReportCards-HD")
ZOLT_ATLAS(BannersAtlas, "Atlases/Dynamic Atlases/Banners/HD/Banners-HD")

#undef ZOLT_ATLAS
#undef ZOLT_ATLAS_VARIANTS

}  // namespace zolt
