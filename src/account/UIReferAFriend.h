// `UIReferAFriend`: the refer-a-friend view: the player's own code with its copy and share
// actions, the entry field for the code of the friend who brought the player (or, once the login
// names a referrer, the referrer's row), and the rewards of the first table entry. The code typed
// is turned into upper case and the verify button works only with one; the server's check counts
// only 500 as a refusal, whose "errorMessage" picks the error text. A check that was not sent or
// whose connection closed (code 0) is no acceptance either: it shows the ReferralIDError text.
// Once a code is accepted the field and the button stay off for the view's lifetime. The status
// fades in (0.3 s), holds 3 s and fades out (0.3 s). The reward rows are built once; the share
// text, the referrer and the code are refreshed at every showing. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "ui/SceneTemplate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace zolt {

namespace engine {
class GameObject;
namespace widgets {
class Button;
class Grid;
class Input;
class Label;
class Sprite;
class Widget;
}  // namespace widgets
}  // namespace engine

class Timer;
class UIReferralListing;

class UIReferAFriend : public engine::Component {
public:
    static constexpr float kStatusFade = 0.3f;
    static constexpr float kStatusHold = 3.0f;
    static constexpr float kCopyFade = 0.5f;

    engine::Ref<engine::widgets::Button> shareButton;
    engine::Ref<engine::widgets::Button> copyCode;
    engine::Ref<engine::widgets::Sprite> copyConfirmation;
    engine::Ref<engine::widgets::Label> referralCode;
    engine::Ref<engine::GameObject> noReferrerState;
    engine::Ref<engine::GameObject> withReferrerState;
    engine::Ref<UIReferralListing> referrerState;
    engine::Ref<engine::widgets::Input> friendReferralCode;
    engine::Ref<engine::widgets::Button> verifyCode;
    engine::Ref<engine::widgets::Sprite> friendReferralCodeStatus;
    engine::Ref<engine::widgets::Label> friendReferralCodeStatusLabel;
    engine::Ref<engine::widgets::Label> friendReferralInfo;
    engine::Color successColor{0.4f, 0.9f, 0.3f, 1};
    engine::Color errorColor{0.95f, 0.25f, 0.2f, 1};
    engine::Ref<engine::widgets::Grid> rewardGrid;
    SceneTemplate rewardRowTemplate;  // a copy carries a UIGameEventPrizeListing
    engine::Ref<engine::widgets::Widget> rewardDisplay;
    engine::Ref<engine::widgets::Label> rewardTitle;

    // The gold line of the level-1 rewards; none until they are shown.
    std::optional<std::string> goldRewardValue;
    std::string m_shareMessage;

    void ShowFriendReferralInfo(const std::string& goldAmount);
    void ShowCastleLevelRewards(std::uint32_t level);
    void CheckInput();
    void SetReferrer();
    void ShowFriendReferralStatus(bool isError, const engine::JsonPtr& errorMessage);
    static std::string GetLocalizationForErrorMessage(const engine::JsonPtr& message);
    void CopyCodeToClipboard();
    void ShareMessage();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ISetReferrer(std::string code);
    engine::GameObject* AddRewardRow();

    engine::Tween statusFade_;
    engine::Tween copyFade_;
    std::shared_ptr<Timer> statusTimer_;
    int statusGeneration_ = 0;
};

}  // namespace zolt
