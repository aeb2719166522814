// The engine's named object pools, objects made from a template at a place, a sprite's native
// size and a collider scaled with its object.
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Sprite.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace zolt::engine {

namespace {

// Counts the template's calls, which tells a reused object from a newly made one.
int made = 0;

// The position and scale set here are deliberately not the defaults. Spawn must reset them, while
// Instantiate must replace the position with the one it is given.
GameObject* Make(GameObject& parent) {
    ++made;
    GameObject& o = parent.AddChild("Made");
    o.transform().SetLocalPosition({5, 6, 7});
    o.transform().SetLocalScale({2, 2, 2});
    return &o;
}

// Named pools are shared by the whole program, so they are emptied after each test. This
// destructor runs before that of the base fixture.
class ObjectPools : public test::EngineTest {
protected:
    ~ObjectPools() override { ObjectPool::ResetAll(); }
};

}  // namespace

TEST_F(ObjectPools, SpawnPlacesUnderTheParentAndReusesWhatWasDespawned) {
    GameObject& parent = GameObject::Create("Parent");
    parent.SetLayer(5);
    GameObject& other = GameObject::Create("Other");
    ObjectPool& pool = ObjectPool::Named("Things");
    EXPECT_EQ(&ObjectPool::Named("Things"), &pool);
    made = 0;
    GameObject* a = pool.Spawn(&Make, parent);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->parent(), &parent);
    // Make left the object at (5, 6, 7) with scale 2; Spawn has put it at its parent's origin with
    // scale 1 and given it the parent's layer.
    EXPECT_EQ(a->transform().localPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(a->transform().localEulerAngles(), (Vector3{0, 0, 0}));
    EXPECT_EQ(a->transform().localScale(), Vector3::One());
    EXPECT_EQ(a->layer(), 5);
    pool.Despawn(*a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(pool.despawnedCount(), 1u);
    // A change made while the object lies in the pool must not survive the next Spawn.
    a->transform().SetLocalScale({3, 3, 3});
    GameObject* again = pool.Spawn(&Make, other);
    EXPECT_EQ(again, a);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->parent(), &other);
    // The layer is taken from the new parent on reuse as well, so it goes from 5 back to 0.
    EXPECT_EQ(again->layer(), 0);
    EXPECT_EQ(again->transform().localScale(), Vector3::One());
    // A destroyed object is forgotten; a template that makes nothing gives null.
    Object::DestroyImmediate(again);
    // Destroying a spawned object without despawning it must still lower the count.
    EXPECT_EQ(pool.spawnedCount(), 0u);
    EXPECT_EQ(pool.Spawn([](GameObject&) -> GameObject* { return nullptr; }, parent), nullptr);
}

TEST_F(ObjectPools, InstantiateAtAPlace) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject* o = Instantiate(&Make, parent, {0, -20, -70}, {-89, 0, 0});
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->parent(), &parent);
    EXPECT_EQ(o->transform().localPosition(), (Vector3{0, -20, -70}));
    // The angle reads back as -89 and is not wrapped to 271.
    EXPECT_EQ(o->transform().localEulerAngles(), (Vector3{-89, 0, 0}));
    // An empty template gives null instead of being called.
    EXPECT_EQ(Instantiate(ObjectTemplate{}, parent, {}, {}), nullptr);
}

TEST_F(ObjectPools, NativeSizeAndColliderScale) {
    GameObject& o = GameObject::Create("Sprite");
    auto* sprite = o.AddComponent<widgets::Sprite>();
    auto atlas = std::make_shared<widgets::Atlas>("Map");
    atlas->SetSpriteSize("map_quarry", {383.6f, 210.2f});
    sprite->SetAtlas(atlas);
    // A size unlike any in the atlas shows whether MakePixelPerfect changed it.
    sprite->SetDimensions(10, 10);
    sprite->SetSpriteName("map_grass_001");
    sprite->MakePixelPerfect();  // unknown: the size stays
    EXPECT_EQ(sprite->width(), 10);
    sprite->SetSpriteName("map_quarry");
    sprite->MakePixelPerfect();
    // Native sizes are rounded to whole units: 383.6 becomes 384 and 210.2 becomes 210.
    EXPECT_EQ(sprite->width(), 384);
    EXPECT_EQ(sprite->height(), 210);
    // A reference atlas answers with its replacement's sizes.
    auto reference = std::make_shared<widgets::Atlas>("Reference");
    reference->SetReplacement(atlas);
    EXPECT_EQ(reference->SpriteSize("map_quarry"), (Vector2{383.6f, 210.2f}));

    GameObject& c = GameObject::Create("Collider");
    auto* box = c.AddComponent<widgets::BoxCollider>();
    box->SetSize({100, 50, 0});
    // The box is centred on its object, so a width of 100 reaches 50 to each side and 150 lies
    // outside.
    EXPECT_FALSE(box->Contains({150, 0, 0}));
    c.transform().SetLocalScale({3.3f, 3.3f, 0});
    // Scaled by 3.3 the half width is 50 * 3.3 = 165, so 150 is inside and 170 is not. A zero
    // scale in depth does not matter.
    EXPECT_TRUE(box->Contains({150, 0, 0}));
    EXPECT_FALSE(box->Contains({170, 0, 0}));
}

}  // namespace zolt::engine
