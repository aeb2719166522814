// Memory-managed pictures: the user counts of BufferedAssetManager, sprites that load a dynamic
// atlas when shown and release it when hidden (the collection at the last release), their
// warnings, the asynchronous load, and textures shown and cleared with their widget; and the web
// asset holder.
#include "data/BufferedAssetManager.h"
#include "data/MemoryManagedUISprite.h"
#include "data/MemoryManagedUITexture.h"
#include "data/WebAssetManager.h"

#include "data/support/GraphicsFixture.h"
#include "engine/Memory.h"
#include "engine/SceneManager.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteAnimation.h"
#include "engine/widgets/Texture.h"

#include <gtest/gtest.h>

#include <memory>

namespace zolt::memory_managed_test {

using engine::Memory;
using engine::widgets::Sprite;
using engine::widgets::SpriteAnimation;
using Type = DynamicAtlases::Type;

// Resource paths carry no file extension. The last segment is what a sprite reports as its atlas
// name, such as ReportCards-HD.
const std::string kBanners = "Atlases/Dynamic Atlases/Banners/HD/Banners-HD";
const std::string kReportCards = "Atlases/Dynamic Atlases/ReportCards/HD/ReportCards-HD";

TEST(BufferedAssetManager, CountsUsersMergesFlagsAndCollectsOnceAtTheLastRelease) {
    struct Step {
        enum { Retain, Release } op;
        bool callGC = false;
        bool unloadUnused = false;
        // Both expectations hold after the step has run. The collections are counted from the
        // start of the case, not per step, which is why a surplus release still expects 1.
        int countAfter = 0;  // 0: no record
        int collectionsAfter = 0;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    // Release takes no flags, so the two values in its steps are fillers. In the third case only
    // the second user asks for a collection; the record keeps that request, and the collection
    // comes when the count drops from 1 to 0, not at the first release.
    const std::vector<Case> cases = {
        {"one user that asked",
         {{Step::Retain, true, false, 1, 0}, {Step::Release, false, false, 0, 1}}},
        {"one user that did not",
         {{Step::Retain, false, true, 1, 0}, {Step::Release, false, false, 0, 0}}},
        {"the second user's request stays",
         {{Step::Retain, false, false, 1, 0},
          {Step::Retain, true, false, 2, 0},
          {Step::Release, false, false, 1, 0},
          {Step::Release, false, false, 0, 1}}},
        {"never retained", {{Step::Release, false, false, 0, 0}}},
        {"one release too many",
         {{Step::Retain, true, false, 1, 0},
          {Step::Release, false, false, 0, 1},
          {Step::Release, false, false, 0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The records are shared by the whole process, so each case starts from an empty list.
        BufferedAssetManager::Clear();
        auto asset = std::make_shared<int>(7);
        // The counter is never reset here, so only the difference from this reading is compared.
        const std::uint64_t collections = Memory::CollectionCount();
        for (const Step& step : c.steps) {
            if (step.op == Step::Retain)
                BufferedAssetManager::Retain(asset, step.callGC, step.unloadUnused);
            else
                BufferedAssetManager::Release(asset);
            const BufferedAssetInfo* info = BufferedAssetManager::Find(asset.get());
            EXPECT_EQ(info ? info->assetReferenceCount : 0, step.countAfter);
            EXPECT_EQ(Memory::CollectionCount() - collections,
                      std::uint64_t(step.collectionsAfter));
        }
    }
    BufferedAssetManager::Clear();
    // Two objects with equal values: a lookup by value would merge them into one record.
    auto a = std::make_shared<int>(1), b = std::make_shared<int>(1);
    BufferedAssetManager::Retain(a, false, false);
    BufferedAssetManager::Retain(a, false, true);
    BufferedAssetManager::Retain(b, true, false);
    // A null asset must leave no record, so the size below stays at 2.
    BufferedAssetManager::Retain(nullptr, true, true);
    ASSERT_EQ(BufferedAssetManager::cachedAssetInfo().size(), 2u);  // one per object, by identity
    // The flags of one asset are merged over its users: false then true for unloading gives true.
    // The collection asked for b must not show up on a.
    EXPECT_TRUE(BufferedAssetManager::Find(a.get())->callUnloadUnusedAssets);
    EXPECT_FALSE(BufferedAssetManager::Find(a.get())->callGCCollect);
    BufferedAssetManager::Clear();
}

// Puts the Banners atlas in place for each test and builds objects that carry a sprite together
// with its managed sprite.
class MemoryManagedTest : public test::GraphicsTest {
protected:
    MemoryManagedTest() {
        // The list of sprites and the image bytes go under the same path, so loading the atlas
        // finds both.
        PutAtlas(kBanners, "sprite = attackWon\nsprite = attackDefeat\nsprite = flag_1\n");
        PutRaw(kBanners, test::PngBytes(256, 128));
    }

    struct Shown {
        engine::GameObject* object;
        Sprite* sprite;
        MemoryManagedUISprite* managed;
    };
    // An object with a sprite and a managed sprite, its fields set before it is shown.
    Shown MakeSprite(Type atlas, std::string name, bool callGc = true, bool async = false,
                     bool show = true) {
        engine::GameObject& object = MakeObject("Banner");
        // Showing the object is what starts the load, so it stays inactive until the fields are
        // set; otherwise the load would run with the default atlas.
        object.SetActive(false);
        Shown shown{&object, object.AddComponent<Sprite>(), nullptr};
        shown.managed = object.AddComponent<MemoryManagedUISprite>();
        shown.managed->selectedAtlas = atlas;
        shown.managed->spriteName = std::move(name);
        shown.managed->callGcOnDisable = callGc;
        shown.managed->loadAsync = async;
        // A caller that passes false can add further components first and then show the object
        // itself.
        if (show) object.SetActive(true);
        return shown;
    }
    // Gives null for a sprite without an atlas as well as for an atlas without a record, so tests
    // that dereference the result rely on a finished load.
    static const BufferedAssetInfo* RecordOf(const Shown& shown) {
        return shown.sprite->atlas() ? BufferedAssetManager::Find(shown.sprite->atlas().get())
                                     : nullptr;
    }
};

TEST_F(MemoryManagedTest, TwoSpritesOfOneAtlasCollectOnceWhenTheLastIsHidden) {
    Shown first = MakeSprite(Type::Banners, "attackWon");
    Shown second = MakeSprite(Type::Banners, "attackDefeat");
    ASSERT_NE(first.sprite->atlas(), nullptr);
    EXPECT_EQ(first.sprite->atlas(), second.sprite->atlas());  // one loaded atlas, shared
    EXPECT_EQ(first.sprite->spriteName(), "attackWon");
    EXPECT_TRUE(first.sprite->isValid());
    // Kept as a bare address for two reasons: the sprite drops its atlas when hidden, so the
    // record could not be looked up through it, and a shared pointer here would keep the atlas
    // loaded and spoil the count of 0 below.
    const void* atlas = first.sprite->atlas().get();
    ASSERT_NE(BufferedAssetManager::Find(atlas), nullptr);
    EXPECT_EQ(BufferedAssetManager::Find(atlas)->assetReferenceCount, 2);
    // The atlas's image came from its raw bytes, in 32-bit ARGB.
    ASSERT_NE(first.sprite->atlas()->mainTexture(), nullptr);
    EXPECT_EQ(first.sprite->atlas()->mainTexture()->format(), engine::TextureFormat::ARGB32);

    const std::uint64_t collections = Memory::CollectionCount();
    first.object->SetActive(false);
    EXPECT_EQ(first.sprite->atlas(), nullptr);
    EXPECT_EQ(BufferedAssetManager::Find(atlas)->assetReferenceCount, 1);
    EXPECT_EQ(Memory::CollectionCount(), collections);

    // The count goes from 2 to 1 to 0 over the two hides, and only this second step removes the
    // record and collects.
    second.object->SetActive(false);
    EXPECT_EQ(BufferedAssetManager::Find(atlas), nullptr);
    EXPECT_EQ(Memory::CollectionCount(), collections + 1);
    EXPECT_EQ(engine::Resources::LoadedCount(), 0u);  // nothing holds the atlas or its image

    first.object->SetActive(true);  // shown again: loaded again
    EXPECT_NE(first.sprite->atlas(), nullptr);
    EXPECT_EQ(RecordOf(first)->assetReferenceCount, 1);
}

TEST_F(MemoryManagedTest, WithoutTheRequestTheLastReleaseDoesNotCollect) {
    // The last argument turns the collection off: the record still goes at the last release, but
    // the counter must not move.
    Shown shown = MakeSprite(Type::Banners, "flag_1", false);
    const std::uint64_t collections = Memory::CollectionCount();
    shown.object->SetActive(false);
    EXPECT_TRUE(BufferedAssetManager::cachedAssetInfo().empty());
    EXPECT_EQ(Memory::CollectionCount(), collections);
}

TEST_F(MemoryManagedTest, SetupWhileShownKeepsOneRetainPerSprite) {
    Shown shown = MakeSprite(Type::Banners, "flag_1");
    shown.managed->spriteName = "attackWon";  // the battle report's banner
    // Setup runs a second time without a hide in between. If it retained again without giving up
    // the first retain, the count would be 2 and one hide would leave the record behind.
    shown.managed->Setup();
    EXPECT_EQ(shown.sprite->spriteName(), "attackWon");
    EXPECT_EQ(RecordOf(shown)->assetReferenceCount, 1);

    shown.managed->selectedAtlas = Type::ReportCards;  // another atlas replaces the first
    PutAtlas(kReportCards);
    shown.managed->Setup();
    EXPECT_EQ(shown.sprite->atlasName(), "ReportCards-HD");
    // A single record means that Banners was released in the switch, not merely replaced on the
    // sprite.
    ASSERT_EQ(BufferedAssetManager::cachedAssetInfo().size(), 1u);

    shown.object->SetActive(false);
    EXPECT_TRUE(BufferedAssetManager::cachedAssetInfo().empty());
}

TEST_F(MemoryManagedTest, WhatIsMissingIsWarnedAndNothingIsLoaded) {
    struct Case {
        const char* what;
        Type atlas;
        bool withSprite;
        const char* warning;
    };
    // The warning tells the cases apart: None prints its name, a value without a name prints its
    // number, and an atlas that cannot be found prints its full path.
    const std::vector<Case> cases = {
        {"no dynamic atlas chosen", Type::None, true, "Atlas empty: None"},
        {"a value outside the list", Type(8), true, "Atlas empty: 8"},
        {"an atlas not shipped", Type::Hero1, true,
         "atlas null: Atlases/Dynamic Atlases/Heros/Hero 1/HD/Hero1-HD"},
        {"no sprite on the object", Type::Banners, false, "No loaded UITexture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case expects its warning exactly once, so messages from the case before must not be
        // counted.
        log.Clear();
        engine::GameObject& object = MakeObject("Portrait");
        object.SetActive(false);
        // Without a sprite there is nothing to receive the atlas, so the managed sprite must stop
        // before it retains anything.
        Sprite* sprite = c.withSprite ? object.AddComponent<Sprite>() : nullptr;
        auto* managed = object.AddComponent<MemoryManagedUISprite>();
        managed->selectedAtlas = c.atlas;
        object.SetActive(true);
        EXPECT_EQ(log.Count(c.warning), 1u);
        if (sprite) EXPECT_EQ(sprite->atlas(), nullptr);
        EXPECT_TRUE(BufferedAssetManager::cachedAssetInfo().empty());
        object.SetActive(false);  // hiding what never loaded releases nothing
        EXPECT_TRUE(BufferedAssetManager::cachedAssetInfo().empty());
    }
}

TEST_F(MemoryManagedTest, AnAsynchronousLoadShowsTheAtlasAFrameLater) {
    Shown shown = MakeSprite(Type::Banners, "attackWon", true, true);
    EXPECT_EQ(shown.sprite->atlas(), nullptr);
    // One frame is enough for the load to finish; right after showing, the sprite still has no
    // atlas.
    Step();
    ASSERT_NE(shown.sprite->atlas(), nullptr);
    EXPECT_EQ(shown.sprite->spriteName(), "attackWon");
    EXPECT_EQ(RecordOf(shown)->assetReferenceCount, 1);

    // Hidden before its load is done: the load is dropped and nothing stays retained.
    Shown quick = MakeSprite(Type::Banners, "flag_1", true, true);
    quick.object->SetActive(false);
    // Two frames, one more than the load above needed, so a load that was not dropped would have
    // arrived by now.
    Step(2);
    EXPECT_EQ(quick.sprite->atlas(), nullptr);
    // Both sprites name the same atlas, so a late retain by the hidden one would raise this count
    // to 2.
    EXPECT_EQ(RecordOf(shown)->assetReferenceCount, 1);

    // A disabled component (object still shown) drops its load the same way.
    Shown disabled = MakeSprite(Type::Banners, "flag_1", true, true);
    disabled.managed->SetEnabled(false);
    Step(2);
    EXPECT_EQ(disabled.sprite->atlas(), nullptr);
    EXPECT_EQ(RecordOf(shown)->assetReferenceCount, 1);

    log.Clear();
    Shown missing = MakeSprite(Type::Hero1, "hero", true, true);
    Step();
    EXPECT_EQ(log.Count("atlas null"), 1u);
    // The asynchronous warning is the bare text, while the synchronous one goes on with a colon
    // and the path. The count above matches either form, so this line tells them apart.
    EXPECT_FALSE(log.Contains("atlas null:"));
    EXPECT_EQ(missing.sprite->atlas(), nullptr);
}

TEST_F(MemoryManagedTest, TheAnimationPlaysOnceLoadedAndStopsWhenHidden) {
    // Left hidden so that the animation is already on the object when the managed sprite is first
    // shown.
    Shown shown = MakeSprite(Type::Banners, "flag_1", true, false, false);
    auto* animation = shown.object->AddComponent<SpriteAnimation>();
    // Starts switched off, so finding it enabled after the show proves that the managed sprite
    // turned it on.
    animation->SetEnabled(false);
    shown.managed->playUISpriteAnimation = true;
    shown.object->SetActive(true);
    EXPECT_TRUE(animation->enabled());
    shown.object->SetActive(false);
    EXPECT_FALSE(animation->enabled());
}

// Builds objects with a texture widget and its managed counterpart. No picture is put in place
// here, so each test supplies the ones it needs.
class MemoryManagedTextureTest : public test::GraphicsTest {
protected:
    using Texture = engine::widgets::Texture;
    struct Shown {
        engine::GameObject* object;
        Texture* widget;
        MemoryManagedUITexture* managed;
    };
    Shown MakeTexture(MemoryManagedUITexture::TextureLoaded picture,
                      const std::function<void(Shown&)>& before = {}) {
        engine::GameObject& object = MakeObject("Picture");
        object.SetActive(false);
        Shown shown{&object, object.AddComponent<Texture>(), nullptr};
        shown.managed = object.AddComponent<MemoryManagedUITexture>();
        shown.managed->selectedTexture = picture;
        // Runs while the object is still hidden, the last moment at which a change to the widget
        // or the managed fields can affect the load.
        if (before) before(shown);
        object.SetActive(true);
        return shown;
    }
};

TEST_F(MemoryManagedTextureTest, EachChoiceLoadsItsPicture) {
    using P = MemoryManagedUITexture::TextureLoaded;
    const std::vector<std::pair<P, std::string>> rows = {
        {P::CityBackgroundUrban, "Textures/Compressable Textures/City Background/city_bg_urban"},
        {P::CityBackgroundRural, "Textures/Compressable Textures/City Background/city_bg_rural"},
        {P::QenLogo, "Textures/Compressable Textures/QenLogo/HD/qen_logo"},
        {P::InviteFriends, "Textures/Compressable Textures/Collect Gold/invite_friends"},
        {P::GiftFriends, "Textures/Compressable Textures/Collect Gold/gift_friends"},
    };
    for (const auto& [picture, path] : rows) {
        PutPng(path, 40, 30);
        Shown shown = MakeTexture(picture);
        ASSERT_NE(shown.widget->texture(), nullptr) << path;
        // The widget reports the last path segment as its picture: a path ending in
        // QenLogo/HD/qen_logo gives qen_logo.
        EXPECT_EQ(shown.widget->mainTexture(), path.substr(path.rfind('/') + 1));
        EXPECT_EQ(shown.widget->width(), 100);  // only the adviser takes the picture's size
    }
    // Choosing no picture is a valid state and stays silent, unlike a chosen picture that cannot
    // be found.
    Shown none = MakeTexture(P::None);
    EXPECT_FALSE(none.widget->HasTexture());
    EXPECT_FALSE(log.Contains("texture null"));
}

TEST_F(MemoryManagedTextureTest, TheAdviserTakesItsPixelSizeAndUnlocksTheAspectRatio) {
    // The side number becomes part of the file name, here 2_adviser. It has to be set before the
    // object is shown, as the picture is loaded then.
    TextureHandler::SetPlayerSideSource([] { return 2; });
    PutPng("Textures/Compressable Textures/Onboarding/Adviser/2_adviser", 320, 480);
    Shown shown =
        MakeTexture(MemoryManagedUITexture::TextureLoaded::Onboarding_Chick, [](Shown& s) {
            // Locked to the width beforehand, so the Free found at the end must come from the
            // load.
            s.widget->SetKeepAspectRatio(engine::widgets::AspectRatioSource::BasedOnWidth);
        });
    EXPECT_EQ(shown.widget->mainTexture(), "2_adviser");
    EXPECT_EQ(shown.widget->width(), 320);
    EXPECT_EQ(shown.widget->height(), 480);
    EXPECT_EQ(shown.widget->keepAspectRatio(), engine::widgets::AspectRatioSource::Free);
}

TEST_F(MemoryManagedTextureTest, AWidgetAlreadyShowingAPictureLoadsNothing) {
    // The picture does exist, so the empty texture below comes from skipping the load and not from
    // a failed one.
    PutPng("Textures/Compressable Textures/QenLogo/HD/qen_logo", 40, 30);
    Shown shown = MakeTexture(MemoryManagedUITexture::TextureLoaded::QenLogo,
                              [](Shown& s) { s.widget->SetMainTexture("splash"); });
    EXPECT_EQ(shown.widget->mainTexture(), "splash");
    EXPECT_EQ(shown.widget->texture(), nullptr);
}

TEST_F(MemoryManagedTextureTest, AMissingPictureIsWarned) {
    // Nothing was put under this picture's path, so the load comes back empty and warns once.
    Shown shown = MakeTexture(MemoryManagedUITexture::TextureLoaded::GiftFriends);
    EXPECT_EQ(log.Count("texture null"), 1u);
    EXPECT_FALSE(shown.widget->HasTexture());
}

TEST_F(MemoryManagedTextureTest, HidingClearsThePictureAndLogsTheMemoryWhenAsked) {
    PutPng("Textures/Compressable Textures/City Background/city_bg_rural", 2048, 1024);
    Shown shown = MakeTexture(MemoryManagedUITexture::TextureLoaded::CityBackgroundRural,
                              [](Shown& s) { s.managed->callGcOnDisable = true; });
    ASSERT_TRUE(shown.widget->HasTexture());
    // Read while the picture is shown, so a lower figure after the hide means that its memory was
    // really given back.
    const std::uint64_t held = engine::Texture2D::LiveBytes();
    const std::uint64_t collections = Memory::CollectionCount();
    shown.object->SetActive(false);
    EXPECT_FALSE(shown.widget->HasTexture());
    EXPECT_LT(engine::Texture2D::LiveBytes(), held);  // let go with the widget
    EXPECT_EQ(log.Count("Memory used before: "), 1u);
    EXPECT_EQ(log.Count("Memory used after: "), 1u);
    // Hiding adds two collections here, where the last release of an atlas adds one.
    EXPECT_EQ(Memory::CollectionCount(), collections + 2);

    // The lines written by the first hide would otherwise make the check for no memory output
    // fail.
    log.Clear();
    Shown kept = MakeTexture(MemoryManagedUITexture::TextureLoaded::CityBackgroundRural,
                             [](Shown& s) { s.managed->clearMainTextureOnDisable = false; });
    // With clearing turned off the widget keeps its picture while hidden, and no memory lines are
    // written.
    kept.object->SetActive(false);
    EXPECT_TRUE(kept.widget->HasTexture());
    EXPECT_FALSE(log.Contains("Memory used"));
}

TEST_F(MemoryManagedTextureTest, TheWebAssetHolderIsMadeOnceAndKeptAcrossScenes) {
    // An empty scene is enough: the test needs only the change of scene, which would remove an
    // ordinary object.
    engine::SceneManager::Register("Next", [] {});
    // The first call creates the holder and later calls return the same one, with empty addresses
    // until they are set.
    WebAssetManager* made = WebAssetManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(WebAssetManager::Instance(), made);
    EXPECT_EQ(WebAssetManager::StaticResourceBaseUrl(), "");
    // The static setters write into the holder itself, which is why the value can be read back
    // through the pointer after the scene has changed.
    WebAssetManager::SetStaticResourceBaseUrl("https://static.example/");
    WebAssetManager::SetAppBaseUrl("https://app.example/");
    engine::SceneManager::LoadScene("Next");
    Step();
    EXPECT_EQ(WebAssetManager::Instance(), made);
    EXPECT_EQ(made->staticResourceBaseUrl, "https://static.example/");
    EXPECT_EQ(WebAssetManager::AppBaseUrl(), "https://app.example/");
    // The holder survives scene changes, so it is destroyed by hand; otherwise its addresses would
    // carry over into later tests.
    engine::Object::DestroyImmediate(&made->gameObject());
}

}  // namespace zolt::memory_managed_test
