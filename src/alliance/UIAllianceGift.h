// `UIAllianceGift`: one row of the alliance gifts window: the gift's kind and what it gave, the
// gift points it is worth, who bought the pack that made it, the time left before it expires, and
// the buttons to open (collect) or clear it. A row looks available (counting down), expired or
// collected; `isAvailable` follows the look, not the gift's own flags, and the window's clear-all
// and collect-all choose rows by it.
//
// The window names the row "ActiveAllianceGift_" + (10000 - type) and `Set` puts "_" in front of
// an unopened gift's name and "Z" in front of a collected one's, so the window's name-sorted grid
// lists the unopened gifts first, each group by type from the highest down. The collect and clear
// buttons run their requests on the row without blocking the UI and apply the replies to
// `Game.PlayerAllianceGifts`; a reply other than 200 leaves the model as it was, enables the
// button again and shows the error toast. Names, the pack's name and the reward texts are
// escaped, so they show as written. Main thread only; the widgets are set by the scene and may be
// absent.
#pragma once

#include "data/DateTime.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zolt {

namespace engine::widgets {
class Button;
class Label;
class Sprite;
}  // namespace engine::widgets

class AllianceGift;
class AllianceGiftItem;

class UIAllianceGift : public engine::Component {
public:
    // The highest gift type a row's name orders by; a higher one orders as this one.
    static constexpr std::uint32_t kOrderBase = 10000;

    engine::Ref<engine::widgets::Label> nameLabel;
    engine::Ref<engine::widgets::Label> rewardLabel;
    engine::Ref<engine::widgets::Label> pointsLabel;
    engine::Ref<engine::widgets::Label> timerLabel;
    engine::Ref<engine::widgets::Label> packInfoLabel;
    engine::Ref<engine::widgets::Button> openButton;
    engine::Ref<engine::widgets::Button> clearButton;
    engine::Ref<engine::widgets::Sprite> giftIcon;
    engine::Ref<engine::widgets::Sprite> background;
    engine::Ref<engine::widgets::Sprite> statusIcon;

    std::shared_ptr<AllianceGift> gift;
    std::shared_ptr<AllianceGiftItem> giftItem;
    bool isAvailable = true;
    DateTime currentServerTime = kZeroDateTime;
    TimeSpan timeLeft{};

    // The name the window gives a row of this gift type, before `Set` adds its prefix.
    static std::string RowName(std::uint32_t type);
    // Who bought the pack that made the gift, from `Game.StorePacksInfo`; empty without a pack.
    static std::string PackText(const AllianceGift& gift);

    // Fills the row from the gift (kept) and starts the countdown of an unopened one.
    void Set(std::shared_ptr<AllianceGift> allianceGift);
    // The open and clear buttons.
    void CollectAllianceGift();
    void ClearAllianceGift();
    // Takes the row's gift out of `Game.PlayerAllianceGifts`.
    void RemoveGift();

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Countdown();
    void SetExpiredLook();
    void SetCollectedLook();
    void StopCountdown();
    // Run on the hub with the row held weakly: a list rebuilt while the request is out destroys
    // the row, and the answer must still reach the model.
    static engine::Routine ICollectAllianceGift(engine::Ref<UIAllianceGift> row,
                                                std::shared_ptr<AllianceGift> gift);
    static engine::Routine IClearAllianceGift(engine::Ref<UIAllianceGift> row,
                                              std::shared_ptr<AllianceGift> gift);
    void StartOnHub(engine::Routine routine);
};

}  // namespace zolt
