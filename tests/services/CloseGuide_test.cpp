// A tap on a quest guide's tap area closes the holder's current guide; a tap elsewhere does not.
#include "core/GameManager.h"
#include "engine/Camera.h"
#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/widgets/BoxCollider.h"
#include "quests/UIQuestGuide.h"
#include "services/CloseGuide.h"
#include "services/UIOnboardingHolder.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace zolt::test {
namespace {

using engine::GameObject;

// Fixes the screen at 1000 by 2000, so that the pointer positions in the cases have a known
// meaning, and clears the static guide flag afterwards, even when an assertion ends the test
// early.
class CloseGuideTest : public EngineTest {
protected:
    CloseGuideTest() { engine::Device::SetScreenSize(1000, 2000); }
    ~CloseGuideTest() override {
        engine::Device::Reset();
        GameManager::isGuideActive = false;
    }
};

TEST_F(CloseGuideTest, ATapOnTheAreaClosesTheCurrentGuide) {
    struct Case {
        const char* name;
        engine::Vector2 pointer;
        bool closed;
    };
    // On this screen (500, 1000) is the exact centre, where the area lies, and (20, 20) is near a
    // corner, well outside it.
    const Case cases[] = {
        {"on the area", {500, 1000}, true},
        {"beside it", {20, 20}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& camera = MakeObject("Camera");
        camera.SetTag(std::string(engine::Camera::kMainCameraTag));
        camera.AddComponent<engine::Camera>()->orthographic = true;
        // The camera stands back from the origin, where the tap area is left by default, so the
        // centre of the screen falls on it.
        camera.transform().SetLocalPosition({0, 0, -10});
        auto* holder = MakeObject("Holder").AddComponent<UIOnboardingHolder>();
        GameObject& guideObject = MakeObject("Build Quest Guide", &holder->gameObject());
        auto* guide = guideObject.AddComponent<UIQuestGuide>();
        holder->currentGuide = guide;
        GameObject& area = MakeObject("Guide Tap Area", &guideObject);
        area.AddComponent<engine::widgets::BoxCollider>()->SetSize({2, 2, 1});
        area.AddComponent<CloseGuide>()->holder = holder;
        // The guide raises the active flag during its first frame, so the tap must come after it.
        Step();
        ASSERT_TRUE(GameManager::isGuideActive);

        engine::Input::MoveMouse(c.pointer);
        engine::Input::PressMouseButton(0);
        // The button is held down for a whole frame so that the press is seen.
        Step();
        engine::Input::ReleaseMouseButton(0);
        EXPECT_EQ(!guideObject.activeSelf(), c.closed);
        EXPECT_EQ(!GameManager::isGuideActive, c.closed);
        // The guide and its area are children of the holder and go with it.
        engine::Object::DestroyImmediate(&holder->gameObject());
        engine::Object::DestroyImmediate(&camera);
        // In the missed-tap case the guide was never closed, so the flag is lowered by hand;
        // otherwise the next case could not tell that its own guide raised it.
        GameManager::isGuideActive = false;
    }
}

}  // namespace
}  // namespace zolt::test
