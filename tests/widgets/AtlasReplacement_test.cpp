// Reference atlases resolving through their replacement, the refusal of a cycle, and the sprite
// animation stepping through an atlas's pictures.
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteAnimation.h"

#include "engine/Log.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace zolt::atlas_replacement_test {

using engine::widgets::Atlas;
using engine::widgets::Sprite;
using engine::widgets::SpriteAnimation;

TEST(AtlasReplacement, AReferenceAnswersForItsReplacementAndRefusesACycle) {
    auto reference = std::make_shared<Atlas>("UIAtlas");
    auto hd = std::make_shared<Atlas>("UIAtlas-HD", Atlas::Names{"icon_gold"});
    auto sd = std::make_shared<Atlas>("UIAtlas-SD", Atlas::Names{"icon_food"});

    // With no replacement set, an atlas resolves to itself, so a caller can use Resolved() without
    // a null check.
    EXPECT_EQ(&reference->Resolved(), reference.get());
    EXPECT_TRUE(reference->HasSprite("anything"));  // no list: any name

    ASSERT_TRUE(reference->SetReplacement(hd));
    EXPECT_EQ(&reference->Resolved(), hd.get());
    EXPECT_TRUE(reference->HasSprite("icon_gold"));
    EXPECT_FALSE(reference->HasSprite("icon_food"));

    ASSERT_TRUE(reference->SetReplacement(sd));  // every sprite on the reference switches
    EXPECT_TRUE(reference->HasSprite("icon_food"));

    engine::LogCapture log;
    auto middle = std::make_shared<Atlas>("Middle");
    // The chain is now middle, reference, sd. Pointing reference at middle would close a loop that
    // resolving could never leave, and pointing it at itself is the shortest such loop.
    ASSERT_TRUE(middle->SetReplacement(reference));
    EXPECT_FALSE(reference->SetReplacement(middle));
    EXPECT_FALSE(reference->SetReplacement(reference));
    EXPECT_EQ(log.Count("would make a cycle"), 2u);
    EXPECT_EQ(reference->replacement(), sd);  // unchanged
    EXPECT_EQ(&middle->Resolved(), sd.get());
}

class SpriteAnimationTest : public test::EngineTest {
protected:
    SpriteAnimationTest() {
        SetFrameDelta();
        auto atlas =
            std::make_shared<Atlas>("Hero1", Atlas::Names{"walk_1", "walk_2", "walk_3", "idle"});
        sprite = object.AddComponent<Sprite>();
        sprite->SetAtlas(atlas);
        animation = object.AddComponent<SpriteAnimation>();
        animation->namePrefix = "walk_";
        animation->framesPerSecond = 8;
    }
    // One step of 0.125 s at 8 pictures a second is 0.125 * 8 = 1, so each Step() advances the
    // animation by exactly one picture.
    void SetFrameDelta() { app.SetFrameDelta(0.125); }  // exact in binary: no drift

    engine::GameObject& object = MakeObject("Portrait");
    Sprite* sprite = nullptr;
    SpriteAnimation* animation = nullptr;
};

// Of the four names, idle lacks the prefix, so the cycle is three pictures long and the fifth step
// is already in the second round.
TEST_F(SpriteAnimationTest, PlaysThePrefixedPicturesInOrderAndLoops) {
    std::vector<std::string> seen;
    for (int i = 0; i < 5; ++i) {
        Step();
        seen.push_back(sprite->spriteName());
    }
    // The first frame shows the first picture and already advances by its own delta.
    EXPECT_EQ(seen, (std::vector<std::string>{"walk_2", "walk_3", "walk_1", "walk_2", "walk_3"}));

    animation->SetEnabled(false);
    Step(3);
    EXPECT_EQ(sprite->spriteName(), "walk_3");  // paused where it was
    EXPECT_FALSE(animation->isPlaying());
}

TEST_F(SpriteAnimationTest, WithoutLoopItStopsOnTheLastPicture) {
    animation->loop = false;
    // Six steps are more than the three pictures need, so the end is passed with loop off: the
    // last picture stays and isPlaying() turns false.
    Step(6);
    EXPECT_EQ(sprite->spriteName(), "walk_3");
    EXPECT_FALSE(animation->isPlaying());
    // The reset shows walk_1 at once, without a Step(), and sets the animation playing again after
    // it ran out.
    animation->ResetToBeginning();
    EXPECT_EQ(sprite->spriteName(), "walk_1");
    EXPECT_TRUE(animation->isPlaying());
}

TEST_F(SpriteAnimationTest, AnAtlasWithoutListedNamesLeavesTheSpriteAlone) {
    // With no listed names nothing can match walk_, and the animation then writes no name at all,
    // so banner survives three frames.
    sprite->SetAtlas(std::make_shared<Atlas>("Open"));
    sprite->SetSpriteName("banner");
    Step(3);
    EXPECT_EQ(sprite->spriteName(), "banner");
}

}  // namespace zolt::atlas_replacement_test
