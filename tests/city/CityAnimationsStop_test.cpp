// The stop of the city's ambient animations ends their own tweens only: the interface's fades
// started meanwhile (a modal's, a toast's) still complete while the aeroplane is disabled and the
// application pauses and resumes.
#include "city/PlaneAnimations.h"
#include "engine/Json.h"
#include "ui/UINotificationItem.h"
#include "ui/support/UIFixture.h"

#include <gtest/gtest.h>

namespace zolt::test {
namespace {

namespace w = engine::widgets;

class AmbientStopTest : public UITest {
protected:
    AmbientStopTest() {
        BuildScene();
        notifications->notificationItemGeneralTemplate = [this](GameObject& parent) {
            auto& toast = WidgetAt<w::Widget>("Toast", &parent, 0, -60, 600, 80, 5);
            toast.SetAlpha(0);
            auto* item = toast.gameObject().AddComponent<UINotificationItem>();
            item->title = &WidgetAt<w::Label>("Title", &toast.gameObject(), 0, 20, 500, 30, 6);
            item->description =
                &WidgetAt<w::Label>("Text", &toast.gameObject(), 0, -10, 500, 30, 6);
            item->icon = &WidgetAt<w::Sprite>("Icon", &toast.gameObject(), -260, 0, 60, 60, 6);
            return &toast.gameObject();
        };
    }
};

}  // namespace

TEST_F(AmbientStopTest, AModalAndAToastCompleteTheirFadesOverTheStop) {
    GameObject& o = At("Plane", uiRoot);
    auto* plane = o.AddComponent<PlaneAnimations>();
    plane->plane = &At("Aeroplane", &o);
    plane->endPos = {400, 0, 0};
    plane->SetAnimator(engine::AnimatorController::FromJson(
        engine::Json::Parse(R"({"states": [{"name": "Plane_V_Loop"}]})").value, "plane"));
    ASSERT_TRUE(engine::Tweens::IsTweening(CityMovingAnimator::kTweenId));

    const double start = app.clock().time();
    engine::Ref<GameObject> view = views["Rewards"];
    UIModal::Show(view.get(), 0);
    notifications->Show("Research Complete", "Farming II", "research_icon");
    engine::Ref<GameObject> toast = notifications->notifications().front();
    Step();  // the modal shows at the end of the frame, its fades begin
    o.SetActive(false);
    app.SendApplicationPause(true);
    app.SendApplicationPause(false);
    EXPECT_FALSE(engine::Tweens::IsTweening(CityMovingAnimator::kTweenId));

    RunFor(0.3);
    EXPECT_FLOAT_EQ(view->GetComponent<w::Panel>()->alpha(), 1);
    EXPECT_EQ(view->transform().localScale(), engine::Vector3::One());
    EXPECT_FLOAT_EQ(modals.modalOverlay->alpha(), 0.7f);
    ASSERT_TRUE(toast);
    EXPECT_FLOAT_EQ(toast->GetComponent<w::Widget>()->alpha(), 1);
    EXPECT_EQ(toast->transform().localPosition(), (engine::Vector3{0, 30, 0}));
    RunFor(start + 2.8 - app.clock().time());
    EXPECT_FALSE(toast);  // faded out and destroyed on time
}

}  // namespace zolt::test
