/*
 * Builds the redeem-code window on a panel's object and publishes it as `UICoupon::instance`.
 * `BuildWindow` switches the object off, adds the `UICoupon` component, creates the input, button,
 * status bar and reward list, and stores a pointer to each in the component before the object's
 * former state returns. `Build` supplies the panel and does nothing when there is none.
 */
#include "store/CouponScene.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "quests/EventPrizesScene.h"
#include "store/UICoupon.h"
#include "ui/MainScene.h"
#include "ui/SceneBuilding.h"
#include "ui/SceneParts.h"
#include "ui/ScriptLocalization.h"

namespace zolt {

namespace {

using sceneparts::ButtonAt;
using sceneparts::Child;
using sceneparts::LabelAt;
using sceneparts::SpriteOn;
using engine::GameObject;
namespace w = engine::widgets;

UICoupon& BuildWindow(GameObject& root) {
    // The window's fields are set before its first enabling.
    const bool wasActive = root.activeSelf();
    root.SetActive(false);
    auto* window = root.AddComponent<UICoupon>();
    LabelAt("Title", root, 0, 320, 600).SetText(ScriptLocalization::Translate("CouponTitle"));
    GameObject& field = Child("Coupon Input", root, -100, 200);
    SpriteOn(field, "input_bg", 600, 60, 4);
    field.AddComponent<w::BoxCollider>();
    auto* input = field.AddComponent<w::Input>();
    input->SetLabel(&LabelAt("Text", field, 0, 0, 580));
    input->SetDefaultText(ScriptLocalization::Translate("CouponInputHint"));
    window->couponInput = input;
    window->verifyButton = &ButtonAt("Verify", root, 320, 200, "btn_green");
    LabelAt("Label", window->verifyButton->gameObject(), 0, 0, 180, 6)
        .SetText(ScriptLocalization::Translate("CouponRedeem"));
    // The status bar's sprite and label are stored separately in the window, so its look and its
    // text can be changed independently.
    GameObject& status = Child("Status", root, 0, 110);
    auto& statusLook = SpriteOn(status, "status_bg", 700, 60, 7);
    status.AddComponent<w::BoxCollider>();
    status.AddComponent<w::Button>();
    window->verifyCouponCodeStatus = &statusLook;
    window->verifyCouponCodeStatusLabel = &LabelAt("Label", status, 0, 0, 680, 8);
    GameObject& rewards = Child("Rewards", root, 0, -120);
    window->rewardDisplay = &WidgetOn<w::Widget>(rewards, 640, 380, 3);
    auto* grid = Child("Grid", rewards, 0, 160).AddComponent<w::Grid>();
    // Rows are stacked 60 units apart, so the third row sits 120 units from the first.
    grid->SetArrangement(w::Arrangement::Vertical);
    grid->SetCellHeight(60);
    window->rewardGrid = grid;
    // The lambda captures nothing, so the window can call it long after this function has
    // returned.
    window->rewardTemplate = [](GameObject& under) { return EventPrizesScene::PrizeRow(under); };
    // Restores the state found on entry instead of forcing the window on: one that arrived hidden
    // stays hidden.
    root.SetActive(wasActive);
    return *window;
}

}  // namespace

void CouponScene::Build(GameManager& hub) {
    if (w::Panel* window = MainScene::AddWindow(hub, "Coupon"))
        UICoupon::instance = &BuildWindow(window->gameObject());
}

}  // namespace zolt
