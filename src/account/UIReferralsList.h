// `UIReferralsList`: the players this player has referred, asked of the server at every showing
// (a preloader meanwhile) and destroyed at every hiding; an empty answer, one without
// "referrals", or a failed one shows the no-referrals holder. A refusal (500), or a request that
// was not sent or whose connection closed (0), also shows the ActionNotCompleted toast. Main
// thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/SceneTemplate.h"

namespace zolt {

namespace engine {
class GameObject;
namespace widgets {
class Grid;
class Label;
class ScrollView;
}  // namespace widgets
}  // namespace engine

class UIReferAFriend;

class UIReferralsList : public engine::Component {
public:
    engine::Ref<engine::widgets::Grid> grid;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    SceneTemplate rowTemplate;  // a copy carries a UIReferralListing
    engine::Ref<engine::GameObject> preloader;
    engine::Ref<engine::GameObject> noReferrals;
    engine::Ref<engine::widgets::Label> noReferralsMessage;
    engine::Ref<UIReferAFriend> uiReferAFriend;

    // One row per element of the array, in order; returns how many rows were made.
    int DisplayReferrals(const engine::Json& referrals);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine IGetReferrals();
};

}  // namespace zolt
