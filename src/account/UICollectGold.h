// `UICollectGold`: the collect-gold window (`uiWindows.collectGold`, opened by the city's
// collect-gold button) in three steps: 1 collect the gifts friends sent (one
// `UIReceivedGoldListing` per gift still valid), 2 gift gold back to every playing friend who can
// receive it, 3 invite friends who don't play yet. At its first opening it asks the social
// network for the playing friends (at most two repeats after failures over the window's life);
// every opening asks the server which friends were gifted recently and keeps the preloader
// until that reply. While shown, a per-frame check decides the collect-all button and the
// description from the gold mine and the collected count against the limit. A gift-all that the
// server refuses or that never got its answer shows the "Ooops" toast and stays in step 2.
// Hiding destroys the rows and goes back to step 1; the friends, the collected count, the
// retries and the collect-all flag survive. Main thread only; widgets set by the scene.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/SceneTemplate.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zolt {

namespace engine {
class GameObject;
class Json;
namespace widgets {
class Button;
class Grid;
class Label;
class Panel;
class ScrollView;
class Sprite;
}  // namespace widgets
}  // namespace engine

class FBGoldReceived;
class FBUser;
class UIReceivedGoldListing;

class UICollectGold : public engine::Component {
public:
    using Label = engine::widgets::Label;

    engine::Ref<engine::widgets::Grid> grid;
    SceneTemplate rowTemplate;  // a copy carries a `UIReceivedGoldListing`
    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::Ref<engine::widgets::Button> collectAllButton, giftAllButton, inviteFriendsButton;
    engine::Ref<Label> step1, step2, step3, sectionTitle, sectionDescription, collectLimit,
        goldRewardAmount;
    engine::Ref<engine::GameObject> preloader;
    engine::Ref<engine::widgets::Sprite> bigPreloader;
    engine::Ref<engine::GameObject> stepImagesHolder, step2image, step3image;
    engine::Color inactiveColor{0.5f, 0.5f, 0.5f, 1};
    engine::Color activeColor = engine::Color::White();

    std::vector<std::shared_ptr<FBUser>> playingFriends;
    std::map<std::string, std::int32_t> sentGold;
    std::vector<engine::Ref<UIReceivedGoldListing>> receivedGoldListings;
    std::int32_t collectedCount = 0;
    bool shouldCollectButtonBeEnabled = true;
    std::int32_t currentRetries = 0;

    void GetFBPlayingFriends();
    void CheckCollectButtonStatus();
    void GetFBGoldReceived();
    void AddListing(const std::shared_ptr<FBGoldReceived>& gift);
    void UpdateFriendList();
    // The buttons.
    void CollectGoldReceived();
    void GiftAll();
    void OpenFriendsNotPlaying();
    void MarkAsCollected(std::int32_t count);
    void ResetState();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SendFriendsQuery();
    engine::Routine Check();
    engine::Routine IGetGoldSent();
    engine::Routine ICollectGoldReceived();
    engine::Routine ISendGold(engine::Json users);
    void ShowStep(int step);
};

}  // namespace zolt
