// Atlas variants and the texture handler: the walls step and resolution, the dynamic atlas
// table, the switch of the reference atlases at start (which ones, to which variant, what a
// missing atlas or image does), single textures by path, and the adviser by the player's side.
#include "data/TextureHandler.h"

#include "data/Atlas.h"
#include "data/DynamicAtlases.h"
#include "data/support/GraphicsFixture.h"
#include "engine/QualitySettings.h"

#include <gtest/gtest.h>

#include <memory>

namespace zolt::texture_handler_test {

using engine::widgets::Atlas;  // the toolkit's; the game's is zolt::Atlas
using Type = zolt::Atlas::AtlasType;

class TextureHandlerTest : public test::GraphicsTest {
protected:
    // A reference atlas as the scene would hold it, pointed at some atlas already or not.
    static std::shared_ptr<Atlas> Reference(const std::string& name, bool pointed = true) {
        // The name of the replacement marks a reference nobody has switched: "Ref" resolves to
        // "Ref-Editor" until a handler points it at a loaded atlas. With pointed false there is no
        // replacement at all, a case the start treats differently.
        auto reference = std::make_shared<Atlas>(name);
        if (pointed) reference->SetReplacement(std::make_shared<Atlas>(name + "-Editor"));
        return reference;
    }
    // Goes through the replacement, so after a switch this is the loaded atlas's own short name,
    // such as "GameAtlas-HD", and not the name of the reference. The holder must have a reference.
    static std::string ResolvedName(const zolt::Atlas& holder) {
        return holder.Reference->Resolved().name();
    }

    // A handler made the way a scene builds it: the fields set before it awakes.
    TextureHandler& MakeHandler(bool forceHd = false, bool forceSd = false) {
        engine::GameObject& object = MakeObject("TextureHandler");
        // The object has to be inactive while the component is added, or the handler would awake
        // before its references and flags are set.
        object.SetActive(false);
        auto* handler = object.AddComponent<TextureHandler>();
        for (zolt::Atlas* holder : Holders(*handler)) holder->Reference = Reference("Ref");
        handler->forceHdAtStart = forceHd;
        handler->forceSdAtStart = forceSd;
        // Runs after the defaults are in place, so a test can override a reference or a flag, and
        // before the wake that reads them.
        setUp(*handler);
        // Wakes the handler. The atlases are already switched when this returns, so the tests look
        // at them without stepping a frame.
        object.SetActive(true);
        return *handler;
    }
    // Lists the ten holders of a handler. The last, gameAtlas2, gets a reference like the others
    // but is left alone at start, which is why nine atlases are looked up and not ten.
    static std::vector<zolt::Atlas*> Holders(TextureHandler& h) {
        return {
            &h.gameAtlas,          &h.uiAtlas,       &h.uiAnimations,        &h.kingdomMapAtlas,
            &h.kingdomMapAtlas2,   &h.researchAtlas, &h.urbanBuildingsAtlas, &h.ruralBuildingsAtlas,
            &h.heroEquipmentAtlas, &h.gameAtlas2};
    }
    // Puts an HD and an SD atlas file at each holder's paths, all naming the same 1024 by 1024
    // image. A test can then tell variants apart by atlas name, and no lookup at start fails.
    void PutEveryAtlas() {
        TextureHandler paths;  // only its holders' paths are read
        for (zolt::Atlas* holder : Holders(paths)) {
            PutAtlas(holder->HD, "texture = Images/atlas\n");
            PutAtlas(holder->SD, "texture = Images/atlas\n");
        }
        PutPng("Images/atlas", 1024, 1024);
    }

    // Hook for one test's changes to the handler, empty by default. It must be assigned before
    // MakeHandler is called, and it is a plain field, not GoogleTest's SetUp.
    std::function<void(TextureHandler&)> setUp = [](TextureHandler&) {};
};

TEST_F(TextureHandlerTest, TheWallsStepFollowsTheLevelAndTheResolutionTheRule) {
    // Both ends of the steps are listed. A new picture comes at 5, 10, 15 and 20, but the next
    // already at 21, so step 5 holds for level 20 alone. Levels below zero take the first step and
    // level 30 still takes the sixth.
    const std::vector<std::pair<int, char>> steps = {{-3, '1'}, {0, '1'},  {4, '1'},  {5, '2'},
                                                     {9, '2'},  {10, '3'}, {14, '3'}, {15, '4'},
                                                     {19, '4'}, {20, '5'}, {21, '6'}, {30, '6'}};
    for (auto [level, step] : steps)
        EXPECT_EQ(TextureHandler::WallsTexturePath(level),
                  std::string("Textures/Compressable Textures/Walls/HD/walls_") + step)
            << level;

    SetDevice(480, 800, 3, 30);
    // Only an SD image is put, so finding it shows that the loader left the HD folder named by
    // WallsTexturePath above for the SD one on this device.
    PutPng("Textures/Compressable Textures/Walls/SD/walls_6", 256, 128);
    auto walls = TextureHandler::GetWallsTexture(30);
    ASSERT_NE(walls, nullptr);
    EXPECT_EQ(walls->name(), "walls_6");
    EXPECT_EQ(TextureHandler::GetWallsTexture(4), nullptr);  // walls_1 is not shipped here
}

TEST_F(TextureHandlerTest, EachDynamicAtlasTypeHasItsPathsAndOthersNone) {
    const std::vector<std::pair<int, const char*>> rows = {
        {1, "Atlases/Dynamic Atlases/Heros/Hero 1/HD/Hero1-HD"},
        {2, "Atlases/Dynamic Atlases/Heros/Hero Level Up/HD/HeroLevelUpAtlas-HD"},
        {3, "Atlases/Dynamic Atlases/Building Scaffold/HD/BuildingScaffold-HD"},
        {4, "Atlases/Dynamic Atlases/ReportCards/HD/ReportCards-HD"},
        {5, "Atlases/Dynamic Atlases/Banners/HD/Banners-HD"},
    };
    for (auto [type, path] : rows) {
        auto atlas = DynamicAtlases::GetDynamicAtlas(DynamicAtlases::Type(type));
        ASSERT_NE(atlas, nullptr) << type;
        EXPECT_EQ(atlas->HD, path);
        // The two paths are equal: a dynamic atlas uses its HD file for the SD variant as well. It
        // also comes without a reference, so there is nothing to switch until a caller supplies
        // one.
        EXPECT_EQ(atlas->SD, path);
        EXPECT_EQ(atlas->Reference, nullptr);
    }
    // Numbers without a row in the table give null instead of a holder with empty paths, so a
    // caller has to check the result.
    for (int type : {0, 6, -1, 100})
        EXPECT_EQ(DynamicAtlases::GetDynamicAtlas(DynamicAtlases::Type(type)), nullptr) << type;
    EXPECT_EQ(DynamicAtlases::TypeName(DynamicAtlases::Type::None), "None");
    // A value without a name is printed as its number.
    EXPECT_EQ(DynamicAtlases::TypeName(DynamicAtlases::Type(9)), "9");
}

TEST_F(TextureHandlerTest, OnAnSdDeviceOnlyTheBuildingAtlasesTakeTheirSdFiles) {
    // The same device values made the walls load from the SD folder. Here they move just the urban
    // and rural buildings to SD; the research, game and hero equipment atlases checked below stay
    // on HD.
    SetDevice(480, 800, 3, 30);
    PutEveryAtlas();
    TextureHandler& handler = MakeHandler();

    EXPECT_EQ(TextureHandler::Instance(), &handler);
    EXPECT_EQ(engine::QualitySettings::targetFrameRate(), 60);
    EXPECT_EQ(ResolvedName(handler.urbanBuildingsAtlas), "UrbanBuildingsAtlas-SD");
    EXPECT_EQ(ResolvedName(handler.ruralBuildingsAtlas), "RuralBuildingsAtlas-SD");
    EXPECT_EQ(ResolvedName(handler.researchAtlas), "ResearchAtlas-HD");
    EXPECT_EQ(ResolvedName(handler.gameAtlas), "GameAtlas-HD");
    EXPECT_EQ(ResolvedName(handler.heroEquipmentAtlas), "HeroEquipmentAtlas2-HD");
    EXPECT_EQ(ResolvedName(handler.gameAtlas2), "Ref-Editor");  // not switched at start
    ASSERT_NE(handler.gameAtlas.Reference->Resolved().mainTexture(), nullptr);
    EXPECT_EQ(handler.gameAtlas.Reference->Resolved().mainTexture()->width(), 1024);
    EXPECT_FALSE(log.Contains("Atlas not found"));
}

TEST_F(TextureHandlerTest, TheStartFlagsForceTheVariant) {
    PutEveryAtlas();
    TextureHandler& handler = MakeHandler(false, true);
    // The handler's start flags end up in static fields of zolt::Atlas, so they apply to every
    // holder and not just to this handler's.
    EXPECT_TRUE(zolt::Atlas::forceSD);
    EXPECT_FALSE(zolt::Atlas::forceHD);
    EXPECT_EQ(ResolvedName(handler.urbanBuildingsAtlas), "UrbanBuildingsAtlas-SD");

    TextureHandler& second = MakeHandler(true, true);  // the newest handler is the instance
    EXPECT_EQ(TextureHandler::Instance(), &second);
    // With both flags set, HD wins over SD.
    EXPECT_EQ(ResolvedName(second.urbanBuildingsAtlas), "UrbanBuildingsAtlas-HD");
}

TEST_F(TextureHandlerTest, OnlyReferencesPointedAtSomeAtlasAreSwitched) {
    PutEveryAtlas();
    setUp = [](TextureHandler& h) {
        // Three references that must be left as they are: one without a replacement, one that is
        // null, and one whose own name already equals the path it would be switched to. The null
        // one must not stop the rest of the start.
        h.uiAtlas.Reference = Reference("UIAtlasRef", false);
        h.researchAtlas.Reference = nullptr;
        h.gameAtlas.Reference = Reference("Atlases/Game/HD/GameAtlas-HD");  // already the path
    };
    TextureHandler& handler = MakeHandler();
    EXPECT_EQ(handler.uiAtlas.Reference->replacement(), nullptr);
    EXPECT_EQ(ResolvedName(handler.gameAtlas), "Atlases/Game/HD/GameAtlas-HD-Editor");
    // An ordinary reference in the same handler is still switched, so the three above were skipped
    // one by one.
    EXPECT_EQ(ResolvedName(handler.uiAnimations), "UIAnimationsAtlas-HD");
}

TEST_F(TextureHandlerTest, AMissingAtlasIsLoggedAndTheReferenceKeepsItsAtlas) {
    TextureHandler& handler = MakeHandler();
    // No atlas files were put, so each of the nine lookups at start fails and logs once. A failure
    // does not end the loop.
    EXPECT_EQ(log.Count("XXXXX ---------- Atlas not found:"), 9u);
    EXPECT_TRUE(
        log.Contains("XXXXX ---------- Atlas not found:Atlases/Research/HD/ResearchAtlas-HD"));
    EXPECT_EQ(ResolvedName(handler.researchAtlas), "Ref-Editor");
}

TEST_F(TextureHandlerTest, AnAtlasWithoutTextureTakesItsImageFromTheRawBytes) {
    const std::string game = "Atlases/Game/HD/GameAtlas-HD";
    const std::string ui = "Atlases/UI/HD/UIAtlas-HD";
    // The atlas names no texture, so its image has to come from the raw bytes stored under the
    // same path. They decode to a 512 by 256 RGBA32 texture without mipmaps.
    PutAtlas(game, "sprite = icon_gold\n");
    PutRaw(game, test::PngBytes(512, 256));
    PutAtlas(ui);
    // These bytes spell "not an image", so the decoder finds no PNG in them.
    PutRaw(ui, {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'});
    TextureHandler& handler = MakeHandler();

    const Atlas& gameAtlas = handler.gameAtlas.Reference->Resolved();
    ASSERT_NE(gameAtlas.mainTexture(), nullptr);
    EXPECT_EQ(gameAtlas.mainTexture()->width(), 512);
    EXPECT_EQ(gameAtlas.mainTexture()->height(), 256);
    EXPECT_EQ(gameAtlas.mainTexture()->format(), engine::TextureFormat::RGBA32);
    EXPECT_FALSE(gameAtlas.mainTexture()->mipChain());

    // An image that does not decode is not set; the atlas is switched all the same.
    EXPECT_EQ(ResolvedName(handler.uiAtlas), "UIAtlas-HD");
    EXPECT_EQ(handler.uiAtlas.Reference->Resolved().mainTexture(), nullptr);
    EXPECT_EQ(log.Count("Atlas image \"UIAtlas-HD\" cannot be decoded: not a PNG image"), 1u);
}

TEST_F(TextureHandlerTest, ARemoteUpdateTakesTheAtlasOfABundle) {
    GameAtlas holder;
    // This reference has no replacement. The start skips such references, while the remote update
    // fills only these, so the two never compete for one reference.
    holder.Reference = std::make_shared<Atlas>("Ref");
    holder.UpdateReferenceAtlasRemote("packs", "PackAtlas");
    EXPECT_TRUE(log.Contains("Asset not found: packs | PackAtlas"));
    EXPECT_EQ(holder.Reference->replacement(), nullptr);

    // Two lookups are installed, one for the atlas and one for its raw image, each given the
    // bundle and the asset name. The atlas returned has no texture, so the 64 by 64 image from the
    // second is decoded into it.
    zolt::Atlas::SetRemoteAssets({[](std::string_view, std::string_view asset) {
                                      return std::make_shared<Atlas>(std::string(asset));
                                  },
                                  [](std::string_view, std::string_view asset) {
                                      auto raw = std::make_shared<engine::TextAsset>();
                                      raw->name = std::string(asset);
                                      raw->bytes = test::PngBytes(64, 64);
                                      return std::shared_ptr<const engine::TextAsset>(raw);
                                  }});
    holder.UpdateReferenceAtlasRemote("packs", "PackAtlas");
    ASSERT_NE(holder.Reference->replacement(), nullptr);
    EXPECT_EQ(ResolvedName(holder), "PackAtlas");
    EXPECT_EQ(holder.Reference->Resolved().mainTexture()->width(), 64);

    holder.UpdateReferenceAtlasRemote("packs", "Other");  // only a reference without one
    EXPECT_EQ(ResolvedName(holder), "PackAtlas");
}

TEST_F(TextureHandlerTest, ATextureIsTakenFromItsFileElseDecodedFromTheRawBytes) {
    PutPng("Textures/Compressable Textures/QenLogo/HD/qen_logo", 300, 100);
    // No image file is put for the splash screen, so the loader falls back to the raw bytes and
    // decodes them, here to RGB24.
    PutRaw("Textures/Splash Screen/splash_screen_mobile", test::PngBytes(1080, 1920, 2));
    // Only the first four bytes of the PNG signature, so raw data is found but decoding fails: the
    // result is null and the path is logged.
    PutRaw("Textures/Splash Screen/Korea/splash_screen_korea", {0x89, 'P', 'N', 'G'});

    auto logo = TextureHandler::GetQenLogo();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->name(), "qen_logo");
    EXPECT_EQ(logo->width(), 300);

    auto splash = TextureHandler::GetSplashScreen();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->name(), "splash_screen_mobile");
    EXPECT_EQ(splash->height(), 1920);
    EXPECT_EQ(splash->format(), engine::TextureFormat::RGB24);
    // The first texture is still held in splash, so its address cannot be reused and different
    // pointers mean different objects.
    EXPECT_NE(TextureHandler::GetSplashScreen(), splash);  // a new one on every call

    EXPECT_EQ(TextureHandler::GetSplashScreenKorea(), nullptr);
    EXPECT_TRUE(
        log.Contains("\"Textures/Splash Screen/Korea/splash_screen_korea\" cannot be decoded"));
    // Nothing was put for this one, neither file nor raw bytes, and the result is null.
    EXPECT_EQ(TextureHandler::GetInviteFriends(), nullptr);
}

TEST_F(TextureHandlerTest, TheAdviserIsPickedByThePlayersSide) {
    const std::string folder = "Textures/Compressable Textures/Onboarding/Adviser/";
    // Each image has its own width, 10 plus the side, so the checks below can tell which file was
    // loaded as well as its name.
    PutPng(folder + "0_adviser", 10, 10);
    PutPng(folder + "1_adviser", 11, 11);
    PutPng(folder + "2_adviser", 12, 12);
    EXPECT_EQ(TextureHandler::GetOnboardingChick()->name(), "0_adviser");  // no hook: None
    for (int side : {1, 2}) {
        // The side is captured by value because the hook is kept by the handler class after this
        // loop pass ends.
        TextureHandler::SetPlayerSideSource([side] { return side; });
        auto adviser = TextureHandler::GetOnboardingChick();
        ASSERT_NE(adviser, nullptr);
        EXPECT_EQ(adviser->name(), std::to_string(side) + "_adviser");
        EXPECT_EQ(adviser->width(), 10 + side);
    }
}

}  // namespace zolt::texture_handler_test
