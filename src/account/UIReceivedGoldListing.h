// `UIReceivedGoldListing`: one row of the collect-gold window: a gift a friend sent, with the
// friend's name and picture (asked of the social network's graph by the sender's id, at most
// two repeats after a failure) and a countdown to the gift's expiry; it turns to "EXPIRED" or
// "Gold Collected!" at half opacity. The row is transparent until the sender's details arrive.
// The friend's name is shown as written (escaped). Main thread only; widgets set by the scene.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zolt {

namespace engine::widgets {
class Label;
class Sprite;
class Texture;
class Widget;
}  // namespace engine::widgets

class FBGoldReceived;
class UICollectGold;

class UIReceivedGoldListing : public engine::Component {
public:
    engine::Ref<engine::widgets::Widget> row;  // the row's own widget, faded in and out
    engine::Ref<engine::widgets::Texture> avatar;
    engine::Ref<engine::widgets::Label> title;
    engine::Ref<engine::widgets::Label> expireStatus;
    engine::Ref<engine::widgets::Sprite> collectStatus;  // disabled until collected
    engine::Ref<UICollectGold> window;                   // set by the window

    std::shared_ptr<FBGoldReceived> currentGoldReceived;
    std::string queryFriend;
    std::int32_t currentRetries = 0;

    void Set(std::shared_ptr<FBGoldReceived> gift);
    void StartTimer();
    void GetPlayerInfo(const std::string& userId);
    void UpdateTimer();
    void SetExpired();
    void SetCollected();

private:
    void SendQuery();
    bool Expired() const;
};

}  // namespace zolt
