// The 16:9 band of tall screens on the cameras (in the game scene as it is built, too), the
// canvas sized to the toolkit's screen, and the canvas panel's blocking box.
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/support/ModelFixture.h"
#include "engine/Camera.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/widgets/BoxCollider.h"
#include "ui/BlockCollider.h"
#include "ui/FillPanels.h"
#include "ui/MainScene.h"
#include "ui/ResizeCameraRect.h"
#include "ui/ResizeCanvasRect.h"
#include "ui/UIComponents.h"
#include "ui/UIHooks.h"

#include <gtest/gtest.h>

namespace zolt::test {
namespace {

using engine::Camera;
using engine::Device;
using engine::GameObject;
using engine::Rect;
using engine::Vector2;

// Compares the four values of a viewport one by one with a small tolerance, because the expected
// fractions are rounded to seven places and an exact comparison would fail.
void ExpectViewport(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.xMin, expected.xMin, 1e-6);
    EXPECT_NEAR(actual.yMin, expected.yMin, 1e-6);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-6);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-6);
}

// For a width of 1080 the band is 1080 x 16 / 9 = 1920 high. The remaining 420 is halved: 210 /
// 2340 = 0.0897436 for the offset and 1920 / 2340 = 0.8205128 for the height.
const Rect kBand = Rect::FromSize(0, 0.0897436f, 1, 0.8205128f);  // 1920 of 2340, 210 from each end
const Rect kWhole = Rect::FromSize(0, 0, 1, 1);

// Sets a screen size, creates the fitting components and reads the results from cameras, canvas
// and collider after a frame. One test builds the whole game scene, which fills the hooks and the
// game manager's static state.
class ScreenFitTest : public ModelTest {
protected:
    // These values are static and outlive the test's objects. Left as they are, they would reach
    // the next test, with hooks that lead to a scene no longer there.
    ~ScreenFitTest() override {
        Device::Reset();
        HubHooks::Reset();
        UIHooks::Reset();
        GameManager::isUIBlocked = false;
        GameManager::inCityView = true;
        GameManager::activeView = nullptr;
        GameManager::TaskQueue().Clear();
    }
};

}  // namespace

TEST_F(ScreenFitTest, OnlyScreensTallerThan16To9GetABand) {
    struct Case {
        int width, height;
        bool resize;
        // In pixels, unlike the fractions a camera's viewport uses; empty when the screen gets no
        // band.
        Rect zone;
    };
    // Exactly 16:9 is not taller and gets nothing, and neither does the same tall screen turned on
    // its side.
    for (const Case& c :
         {Case{1080, 1920, false, {}}, Case{1080, 2340, true, Rect::FromSize(0, 210, 1080, 1920)},
          Case{2340, 1080, false, {}}}) {
        Device::SetScreenSize(c.width, c.height);
        GameObject& o = MakeObject("FillPanels");
        auto* fill = o.AddComponent<FillPanels>();
        EXPECT_EQ(fill->ResizeOnAndroid(), c.resize) << c.width << "x" << c.height;
        EXPECT_EQ(fill->AndroidSafeZone(), c.zone) << c.width << "x" << c.height;
        // Removed at once, so that each screen size meets a component of its own.
        engine::Object::DestroyImmediate(&o);
    }
}

// Outside the game scene only the toolkit's camera is letterboxed; the event still runs.
TEST_F(ScreenFitTest, ACameraDrawsIntoTheBandAndTheChangeIsAnnounced) {
    Device::SetScreenSize(1080, 2340);
    MakeObject("FillPanels").AddComponent<FillPanels>();
    auto* ui = MakeObject("UI Camera").AddComponent<Camera>();
    auto* other = MakeObject("Other Camera").AddComponent<Camera>();
    auto* fit = ui->gameObject().AddComponent<ResizeCameraRect>();
    // Set before the first Step, because the camera is fitted when the component starts. The one
    // without a camera below has to get through the same start.
    fit->mCamera = ui;
    int changed = 0;
    fit->OnCameraRectChanged.Add([&] { ++changed; });
    auto* idle = MakeObject("Unset").AddComponent<ResizeCameraRect>();  // no camera: nothing
    (void)idle;
    Step();
    ExpectViewport(ui->rect(), kBand);
    // A camera without the component keeps the whole screen, even though a FillPanels is in the
    // scene.
    ExpectViewport(other->rect(), kWhole);
    EXPECT_EQ(changed, 1);
    Step(3);
    EXPECT_EQ(changed, 1);  // once, when it starts
}

TEST_F(ScreenFitTest, TheGameSceneLetterboxesItsToolkitAndCanvasCameras) {
    Device::SetScreenSize(1080, 2340);
    engine::SceneManager::Register("Main", [] { MainScene::Build(); });
    engine::SceneManager::LoadScene("Main");
    // Gives the load and the start of the scene's components their frames; the viewports are set
    // after that.
    Step(2);
    ASSERT_EQ(engine::SceneManager::GetActiveSceneName(), "Main");
    const UIComponents& c = *UIHooks::Hub()->uiComponents;
    ExpectViewport(c.widgetCamera->GetComponent<Camera>()->rect(), kBand);
    ExpectViewport(c.canvasCamera->GetComponent<Camera>()->rect(), kBand);
    // The city is drawn over the full height, so it also fills the strips above and below the
    // band.
    ExpectViewport(c.cityCamera->GetComponent<Camera>()->rect(), kWhole);
    // The right-to-left mirror goes to the toolkit's camera, the main one.
    ASSERT_TRUE(HubHooks::SetCameraMirrored);
    HubHooks::SetCameraMirrored(true);
    EXPECT_TRUE(c.widgetCamera->GetComponent<Camera>()->projectionMirrored());
    EXPECT_FALSE(c.canvasCamera->GetComponent<Camera>()->projectionMirrored());
}

TEST_F(ScreenFitTest, TheCanvasTakesTheToolkitsScreenSize) {
    // A measuring canvas in front of a camera that shows 3.84 units on 1920 pixels: scale 0.002.
    Device::SetScreenSize(1080, 1920);
    auto* camera = MakeObject("Canvas Camera").AddComponent<Camera>();
    camera->orthographic = true;
    // Half the visible height: 2 x 1.92 = 3.84 units on 1920 pixels gives 3.84 / 1920 = 0.002 for
    // each pixel.
    camera->orthographicSize = 1.92f;
    GameObject& dummy = MakeObject("Measure");
    auto* measure = dummy.AddComponent<engine::canvas::Canvas>();
    measure->renderMode = engine::canvas::RenderMode::ScreenSpaceCamera;
    measure->worldCamera = camera;
    // Starts switched off: the resize component turns the measuring canvas on for as long as it
    // needs it.
    dummy.SetActive(false);
    GameObject& root = MakeObject("UI Root");
    root.transform().SetLocalScale({0.001f, 0.001f, 0.001f});
    GameObject& target = MakeObject("Canvas Rect");
    auto* rect = target.AddComponent<engine::canvas::RectTransform>();

    auto* resize = MakeObject("Resize").AddComponent<ResizeCanvasRect>();
    resize->widgetRoot = &root;
    resize->dummyCanvas = dummy.GetComponent<engine::canvas::RectTransform>();
    resize->canvasRect = rect;
    Step();
    EXPECT_TRUE(dummy.activeSelf());  // measured, and off again at the next frame's end
    EXPECT_NEAR(resize->scaleCanvas, 0.002f, 1e-7);
    // The canvas scale is 0.002 and the root's 0.001, a ratio of 2, so 1080 x 1920 pixels become
    // 2160 x 3840 in the root's units.
    EXPECT_NEAR(rect->size().x, 2160, 1e-2);
    EXPECT_NEAR(rect->size().y, 3840, 1e-2);
    Step();
    EXPECT_FALSE(dummy.activeSelf());

    // A root scale of 0 would be the divisor of that ratio. The odd size of 5 x 5 set next shows
    // that the rectangle is left alone, and the log names the reason.
    root.transform().SetLocalScale({0, 0, 0});
    rect->SetSize({5, 5});
    engine::LogCapture log;
    resize->UpdateCanvas();
    // Two frames, as above: one to measure and one to switch the measuring canvas off again.
    Step(2);
    EXPECT_EQ(rect->size(), (Vector2{5, 5}));
    EXPECT_TRUE(log.Contains("scale 0"));
}

TEST_F(ScreenFitTest, ABlockColliderTakesThePanelsSizeAtEachEnabling) {
    GameObject& o = MakeObject("Popup");
    auto* rect = o.AddComponent<engine::canvas::RectTransform>();
    rect->SetSize({400, 300});
    auto* block = o.AddComponent<BlockCollider>();
    // Adding the component already enables it, so the box exists without a Step. ASSERT keeps the
    // lines below from using a null pointer.
    ASSERT_TRUE(block->colliderPanel);
    EXPECT_EQ(block->colliderPanel->size(), (engine::Vector3{400, 300, 1}));
    EXPECT_EQ(block->colliderPanel->center(), (engine::Vector3{}));
    rect->SetSize({100, 100});
    // The box does not follow the panel by itself: it keeps 400 x 300 until the component is
    // switched off and on, and then takes 100 x 100 with the depth still 1.
    EXPECT_EQ(block->colliderPanel->size(), (engine::Vector3{400, 300, 1}));
    block->SetEnabled(false);
    block->SetEnabled(true);
    EXPECT_EQ(block->colliderPanel->size(), (engine::Vector3{100, 100, 1}));
}

}  // namespace zolt::test
