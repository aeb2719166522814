// The sound player: made once under the hub's object, one clip per role on the effects source.
#include "services/SoundManager.h"

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace zolt::test {
namespace {

using engine::Audio;

class SoundManagerTest : public EngineTest {
protected:
    ~SoundManagerTest() override { SoundManager::Template = nullptr; }
};

TEST_F(SoundManagerTest, IsMadeOnceUnderTheHubObjectOrAtTheRoot) {
    {
        engine::GameObject& hub = MakeObject(std::string(SoundManager::kParentName));
        SoundManager* player = SoundManager::Instance();
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->gameObject().name(), "_SoundManager");
        EXPECT_EQ(player->gameObject().parent(), &hub);
        EXPECT_EQ(SoundManager::Instance(), player);
        EXPECT_EQ(hub.childCount(), 1u);
        engine::Object::DestroyImmediate(&hub);
    }
    // Gone with its parent; without a hub object the next one stands at the scene's root.
    SoundManager* player = SoundManager::Instance();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->gameObject().parent(), nullptr);
}

TEST_F(SoundManagerTest, EachRolePlaysItsOwnClipOnceOnTheEffectsSource) {
    const std::vector<std::pair<void (SoundManager::*)(), std::string>> roles = {
        {&SoundManager::PlayTapSound, "tapSound"},
        {&SoundManager::PlayAttackMarchSound, "attackMarchSound"},
        {&SoundManager::PlayStartBuildingSound, "startBuildingSound"},
        {&SoundManager::PlayCompleteActionSound, "completeActionSound"},
        {&SoundManager::PlayNotificationSound, "notificationSound"},
        {&SoundManager::PlayRewardSound, "rewardSound"},
        {&SoundManager::PlayTaskCompletionSound, "taskCompletionSound"},
        {&SoundManager::PlayScoutingSound, "scoutingSound"},
        {&SoundManager::PlaySkillPointSound, "skillPointSound"},
        {&SoundManager::PlaySpeedupSound, "speedupSound"},
        {&SoundManager::PlayStoreAccessSound, "storeAccessSound"},
        {&SoundManager::PlayTroopsTrainingSound, "troopTrainingSound"},
        {&SoundManager::PlayMailSound, "mailSound"},
        {&SoundManager::PlayGatherMarchSound, "gatherMarchSound"},
        {&SoundManager::PlayOngoingAttackSound, "ongoingAttackSound"},
    };
    SoundManager* player = SoundManager::Instance();
    ASSERT_NE(player, nullptr);
    for (const auto& [play, clip] : roles) {
        SCOPED_TRACE(clip);
        Audio::ClearPlayed();
        (player->*play)();
        ASSERT_EQ(Audio::Played().size(), 1u);
        EXPECT_EQ(Audio::Played()[0].clip, clip);
        EXPECT_EQ(Audio::Played()[0].kind, engine::AudioPlayKind::OneShot);
        EXPECT_EQ(Audio::Played()[0].source, "SFX");
    }
    // Two in one frame both sound.
    Audio::ClearPlayed();
    player->PlayTapSound();
    player->PlayTapSound();
    EXPECT_EQ(Audio::CountPlayed("tapSound"), 2);
}

TEST_F(SoundManagerTest, NoOrASwitchedOffEffectsSourceMakesNoSound) {
    SoundManager* player = SoundManager::Instance();
    ASSERT_NE(player, nullptr);
    player->audioSourceSFX->SetEnabled(false);
    player->PlayMailSound();
    EXPECT_EQ(Audio::CountPlayed("mailSound"), 0);
    engine::Object::DestroyImmediate(player->audioSourceSFX.get());
    player->PlayMailSound();
    EXPECT_EQ(Audio::CountPlayed("mailSound"), 0);
}

TEST_F(SoundManagerTest, TheScenesTemplateIsUsed) {
    std::vector<engine::GameObject*> parents;
    SoundManager::Template = [&](engine::GameObject* parent) {
        parents.push_back(parent);
        engine::GameObject& object = engine::GameObject::Create("Sounds", parent);
        auto* player = object.AddComponent<SoundManager>();
        player->audioSourceSFX = object.AddComponent<engine::AudioSource>();
        player->mailSound = {"ding", 0.5};
        return &object;
    };
    SoundManager* player = SoundManager::Instance();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(SoundManager::Instance(), player);
    EXPECT_EQ(parents, std::vector<engine::GameObject*>{nullptr});
    player->PlayMailSound();
    EXPECT_EQ(Audio::CountPlayed("ding"), 1);
}

}  // namespace
}  // namespace zolt::test
