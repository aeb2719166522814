// The small components windows are built from: rows, toggle colours, click actions, show and hide,
// visibility mirrors, the bobbing tween and the edition switches.
#include "widgets/support/WidgetFixture.h"

#include "data/UtilsHooks.h"
#include "engine/Audio.h"
#include "engine/LocalizationManager.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"
#include "engine/canvas/Slider.h"
#include "store/IAPSettings.h"
#include "ui/AddSubstractSliderHelper.h"
#include "ui/ButtonSound.h"
#include "ui/CheckWidgetStatus.h"
#include "ui/OSContainerActiveState.h"
#include "ui/OSSpecificString.h"
#include "ui/OSSpriteSwitcher.h"
#include "ui/OpenUrlButton.h"
#include "ui/ParticleSystemOrder.h"
#include "ui/ParticleSystemSortingOrderCity.h"
#include "ui/ShowHideComponent.h"
#include "ui/TweenOnY.h"
#include "ui/UIButtonComponent.h"
#include "ui/UIDisplayAmountItem.h"
#include "ui/UIRowListing.h"
#include "ui/UIToggleButtons.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace zolt;
using zolt::engine::GameObject;
using zolt::engine::LocalizationManager;
namespace w = zolt::engine::widgets;

namespace {

// Tests build their objects by hand and wire the public fields themselves, as a scene would. Some
// of them change the store edition, the language or the hooks, which outlive a single test.
class SmallWidgetsTest : public zolt::test::WidgetTest {
protected:
    // The cleanup sits in the destructor so that it also runs after a fatal failure. A derived
    // destructor runs before that of its base, so the settings are back before WidgetTest takes
    // down its own part.
    ~SmallWidgetsTest() override {
        IAPSettings::DeployStore = DeployStores::GoogleIOS;
        LocalizationManager::Instance().SetLanguageAndCode("English", {}, true, false);
        UtilsHooks::Reset();
    }
    // A tappable object: a sprite with a collider.
    GameObject& Tappable(std::string name, GameObject* parent = nullptr) {
        auto& sprite = WidgetAt<w::Sprite>(std::move(name), parent, 0, 0, 100, 40);
        sprite.gameObject().AddComponent<w::BoxCollider>();
        return sprite.gameObject();
    }
};

// --- rows ---

TEST_F(SmallWidgetsTest, ARowListingFixesOnlyItsLeftTextForRightToLeft) {
    // Both texts are Arabic, which shows that the current language decides about the fix, not the
    // letters: under English the left text stays as given.
    GameObject& row = At("Row", nullptr);
    auto* listing = row.AddComponent<UIRowListing>();
    listing->leftLabel = &WidgetAt<w::Label>("Left", &row, 0, 0, 200, 30);
    listing->rightLabel = &WidgetAt<w::Label>("Right", &row, 0, 0, 200, 30);
    listing->icon = &WidgetAt<w::Sprite>("Icon", &row, 0, 0, 30, 30);
    const std::string left = "قوة الهجوم", right = "12 بالمئة";

    listing->Set(left, right, "icon_attack");
    EXPECT_EQ(listing->leftLabel->text(), left);
    EXPECT_EQ(listing->rightLabel->text(), right);

    // The language is switched between two calls of Set, so the second call has to look at it
    // anew.
    LocalizationManager::Instance().SetLanguageAndCode("Arabic", {}, true, false);
    auto atlas = std::make_shared<const w::Atlas>("Icons");
    // With an atlas as the fourth argument the icon changes its atlas along with its sprite.
    listing->Set(left, right, "icon_defence", atlas);
    EXPECT_EQ(listing->leftLabel->text(), LocalizationManager::ApplyRTLfix(left));
    // Guards the line above, which would also pass if the fix returned its input.
    EXPECT_NE(listing->leftLabel->text(), left);
    // The right text is shown as passed, so a caller with right-to-left text there has to prepare
    // it beforehand.
    EXPECT_EQ(listing->rightLabel->text(), right);
    EXPECT_EQ(listing->icon->atlasName(), "Icons");
    EXPECT_EQ(listing->icon->spriteName(), "icon_defence");
}

TEST_F(SmallWidgetsTest, AnAmountItemKeepsItsBorder) {
    GameObject& row = At("Item", nullptr);
    auto* item = row.AddComponent<UIDisplayAmountItem>();
    item->label = &WidgetAt<w::Label>("Name", &row, 0, 0, 100, 20);
    item->amount = &WidgetAt<w::Label>("Amount", &row, 0, 0, 100, 20);
    item->icon = &WidgetAt<w::Sprite>("Icon", &row, 0, 0, 20, 20);
    item->iconBackground = &WidgetAt<w::Sprite>("Background", &row, 0, 0, 20, 20);
    item->iconBorder = &WidgetAt<w::Sprite>("Border", &row, 0, 0, 20, 20);
    // Set before SetItem, whose last argument is then empty: an empty border name leaves the
    // present sprite in place instead of clearing it.
    item->iconBorder->SetSpriteName("border_gold");
    item->SetItem("Sword", "x3", "sword", "bg_epic", "");
    // The dump lists the children with their contents, so a text or sprite that lands in the wrong
    // slot shows up in one comparison.
    EXPECT_EQ(w::Dump(row),
              "Item\n  Name [label \"Sword\"]\n  Amount [label \"x3\"]\n  Icon [sprite \"sword\"]\n"
              "  Background [sprite \"bg_epic\"]\n  Border [sprite \"border_gold\"]\n");
}

// --- buttons ---

TEST_F(SmallWidgetsTest, ToggleButtonsColourTheHalvesByTheValue) {
    GameObject& o = Tappable("Toggle");
    auto* toggle = o.AddComponent<w::Toggle>();
    auto& on = WidgetAt<w::Sprite>("On", &o, 0, 0, 50, 40);
    auto& off = WidgetAt<w::Sprite>("Off", &o, 0, 0, 50, 40);
    auto* buttons = o.AddComponent<UIToggleButtons>();
    buttons->onState = &on;
    buttons->offState = &off;
    buttons->toggle = toggle;
    // Called by hand to colour the halves before any click. The toggle starts at false, so the off
    // half is the green one: green marks the half that matches the value, not the on half.
    buttons->CheckState();
    const engine::Color green{181 / 255.0f, 236 / 255.0f, 75 / 255.0f, 1};
    const engine::Color grey{133 / 255.0f, 133 / 255.0f, 133 / 255.0f, 1};
    // The colour channels are fractions of 255 and may differ by rounding, so they get a small
    // tolerance. Alpha is exactly 1 on both sides and is compared directly.
    auto near = [](engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 1e-6f && std::abs(a.g - b.g) < 1e-6f &&
               std::abs(a.b - b.b) < 1e-6f && a.a == b.a;
    };
    EXPECT_TRUE(near(on.color(), grey));
    EXPECT_TRUE(near(off.color(), green));
    ASSERT_EQ(w::Click(o), w::ClickResult::Clicked);  // the toggle flips, then the colours follow
    EXPECT_TRUE(toggle->value());
    EXPECT_TRUE(near(on.color(), green));
    EXPECT_TRUE(near(off.color(), grey));
}

// The steps are ordered so that the result can be told from the state before: Toggle starts from
// disabled and goes on and off again, and Enable then starts from disabled.
TEST_F(SmallWidgetsTest, AButtonComponentActsOnItsTargetAtEveryClick) {
    GameObject& o = Tappable("Button");
    auto* target = At("Target", nullptr).AddComponent<w::Widget>();
    auto* button = o.AddComponent<UIButtonComponent>();
    w::Click(o);  // no target: nothing
    button->target = target;
    // Two clicks tell the default action from a toggle, which would have enabled the target again
    // at the second one.
    for (int i = 0; i < 2; ++i) {
        w::Click(o);
        EXPECT_FALSE(target->enabled());  // the default disables every time
    }
    button->action = UIButtonComponent::Action::Toggle;
    w::Click(o);
    EXPECT_TRUE(target->enabled());
    w::Click(o);
    EXPECT_FALSE(target->enabled());
    button->action = UIButtonComponent::Action::Enable;
    w::Click(o);
    EXPECT_TRUE(target->enabled());
}

// One component goes through the types in turn, which shows that soundType is read at the click.
// BuildingPlacement and StartBuilding share a clip, so the clip name does not lead back to the
// type.
TEST_F(SmallWidgetsTest, AButtonSoundPlaysItsTypesClipOnClick) {
    using T = ButtonSound::Type;
    const std::vector<std::pair<T, std::string>> cases = {
        {T::None, ""},
        {T::Tap, "tapSound"},
        {T::AttackMarch, "attackMarchSound"},
        {T::BuildingPlacement, "startBuildingSound"},
        {T::CompleteAction, "completeActionSound"},
        {T::Notification, "notificationSound"},
        {T::Reward, "rewardSound"},
        {T::TaskCompletion, "taskCompletionSound"},
        {T::Scouting, "scoutingSound"},
        {T::SkillPoint, "skillPointSound"},
        {T::Speedup, "speedupSound"},
        {T::StartBuilding, "startBuildingSound"},
        {T::StoreAccess, "storeAccessSound"},
        {T::TroopTraining, "troopTrainingSound"},
        {T::Mail, "mailSound"},
        {T::GatherMarch, "gatherMarchSound"},
        {T::OngoingAttack, "ongoingAttackSound"},
    };
    GameObject& o = Tappable("Button");
    auto* sound = o.AddComponent<ButtonSound>();
    for (const auto& [type, clip] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        // The record of played clips grows with each click, so it is emptied before each case.
        engine::Audio::ClearPlayed();
        sound->soundType = type;
        ASSERT_EQ(w::Click(o), w::ClickResult::Clicked);
        std::vector<std::string> played;
        for (const engine::AudioPlay& p : engine::Audio::Played()) played.push_back(p.clip);
        // None must leave the record empty; an entry with an empty clip name would fail.
        EXPECT_EQ(played, clip.empty() ? std::vector<std::string>{} : std::vector{clip});
    }
}

// The address is passed on without a check, so the first click, before url is set, still reaches
// the opener with an empty text.
TEST_F(SmallWidgetsTest, AnUrlButtonOpensItsAddressEvenWhenEmpty) {
    std::vector<std::string> opened;
    // The hook takes the place of the real opener and writes to a local vector by reference, so it
    // must not be called once the test body has ended. The fixture's destructor resets the hooks.
    UtilsHooks::SetUrlOpener([&](std::string_view link) { opened.emplace_back(link); });
    GameObject& o = Tappable("Forum");
    auto* button = o.AddComponent<OpenUrlButton>();
    w::Click(o);
    button->url = "https://forum.example.com/";
    w::Click(o);
    EXPECT_EQ(opened, (std::vector<std::string>{"", "https://forum.example.com/"}));
}

TEST_F(SmallWidgetsTest, ThePlusAndMinusOfASliderStopAtItsEnds) {
    GameObject& o = At("Slider", nullptr);
    auto* slider = o.AddComponent<engine::canvas::Slider>();
    slider->SetMaxValue(10);
    slider->SetValue(9.5f);
    std::vector<float> changes;
    // Added after the starting value is set, so 9.5 is not in the list of changes.
    slider->onValueChanged.Add([&](float v) { changes.push_back(v); });
    auto* helper = o.AddComponent<AddSubstractSliderHelper>();
    EXPECT_EQ(helper->AttachedSlider(), slider);
    helper->Add();
    EXPECT_FLOAT_EQ(slider->value(), 10);
    // Already at 10, so the value stays and no change is reported.
    helper->Add();
    EXPECT_FLOAT_EQ(slider->value(), 10);
    // Steps of 4 from 10 go to 6 and 2, and the third would reach -2 but stops at 0. Together with
    // the first step to 10 that makes the four changes expected below.
    helper->deltaValue = 4;
    helper->Substract();
    helper->Substract();
    helper->Substract();
    EXPECT_FLOAT_EQ(slider->value(), 0);
    EXPECT_EQ(changes, (std::vector<float>{10, 6, 2, 0}));

    // Without a slider on its object the helper finds none, and Add has to return without touching
    // one.
    auto* bare = At("Bare", nullptr).AddComponent<AddSubstractSliderHelper>();
    bare->Add();  // no slider: nothing
    EXPECT_EQ(bare->AttachedSlider(), nullptr);
}

TEST_F(SmallWidgetsTest, ParticleEffectsTakeTheirOwnQueueAndTheCitysSortingOrder) {
    GameObject& smoke = At("Smoke", nullptr);
    auto* effect = smoke.AddComponent<engine::ParticleSystem>();
    auto* order = smoke.AddComponent<ParticleSystemOrder>();
    order->renderQueue = 3200;
    smoke.AddComponent<ParticleSystemSortingOrderCity>();
    // Taken before the first frame: afterwards the renderer has a material of its own, and the
    // shared one could no longer be reached through it.
    const std::shared_ptr<engine::Material> shared = effect->renderer()->sharedMaterial();
    Step();
    EXPECT_EQ(effect->renderer()->sharedMaterial()->renderQueue, 3200);
    EXPECT_EQ(shared->renderQueue, 3000);  // the shared material is left as it was
    // The sorting order comes from the city component, the render queue from the other one, so
    // both can sit on one effect without disturbing each other.
    EXPECT_EQ(effect->renderer()->sortingOrder, 3100);

    GameObject& sprite = At("Sprite", nullptr);
    auto* renderer = sprite.AddComponent<engine::SpriteRenderer>();
    sprite.AddComponent<ParticleSystemOrder>()->renderQueue = 2900;
    // The two bare objects have nothing to check; the frame below just has to run through with
    // them present.
    At("Bare", nullptr).AddComponent<ParticleSystemOrder>();  // no renderer: nothing to do
    At("BareCity", nullptr).AddComponent<ParticleSystemSortingOrderCity>();
    Step();
    EXPECT_EQ(renderer->sharedMaterial()->renderQueue, 2900);
}

// --- show and hide, visibility, bobbing ---

TEST_F(SmallWidgetsTest, ShowHideKeepsItsObjectActiveOnHideAndResetsOnEnabling) {
    GameObject& o = At("Popup", nullptr);
    auto* c = o.AddComponent<ShowHideComponent>();
    // The component is already on an active object here, so this value first counts when the
    // object is switched off and on further down.
    c->onEnabledState = ShowHideComponent::ShowHideState::Hidden;
    std::vector<std::string> events;
    // Notes the state at the moment of the event, which shows that listeners of onShow already see
    // the component as shown.
    c->onShow.Add([&] { events.push_back(c->IsShown() ? "show:shown" : "show:hidden"); });
    c->onHide.Add([&] { events.push_back("hide"); });
    c->Show();
    EXPECT_TRUE(c->IsShown());
    c->Hide();
    EXPECT_TRUE(o.activeSelf());
    EXPECT_FALSE(c->IsShown());
    c->Show();
    // Switching the object off and on brings the hidden state back without an onHide event;
    // otherwise the list below would hold a second "hide".
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_FALSE(c->IsShown());  // back to its enabling state
    o.SetActive(false);
    c->Show();  // activates the object first, then the state, then the event
    EXPECT_TRUE(o.activeSelf());
    EXPECT_EQ(events, (std::vector<std::string>{"show:shown", "hide", "show:shown", "show:shown"}));
}

// The checker compares the widget's visibility with lastStatus and acts only when the two differ.
// A container that starts active thus stays so until the widget has been visible once and then
// vanishes.
TEST_F(SmallWidgetsTest, CheckWidgetStatusSwitchesItsContainerOnlyOnChanges) {
    auto& widget = WidgetAt("Badge", nullptr, 0, 0, 10, 10);
    widget.SetAlpha(0);
    GameObject& container = At("Container", nullptr);
    auto* check = At("Checker", nullptr).AddComponent<CheckWidgetStatus>();
    check->widget = &widget;
    check->container = &container;
    Step(2);
    EXPECT_TRUE(container.activeSelf());  // never visible yet: left alone
    widget.SetAlpha(1);
    Step();
    EXPECT_TRUE(container.activeSelf());
    EXPECT_TRUE(check->lastStatus);
    widget.SetAlpha(0);
    Step();
    EXPECT_FALSE(container.activeSelf());
    // A disabled checker does not follow the widget, so lastStatus stays at false while the alpha
    // goes back to 1. Once enabled again it sees the difference at the next frame and shows the
    // container.
    check->SetEnabled(false);
    widget.SetAlpha(1);
    Step();
    EXPECT_FALSE(container.activeSelf());
    check->SetEnabled(true);
    Step();
    EXPECT_TRUE(container.activeSelf());
}

TEST_F(SmallWidgetsTest, TweenOnYBobsFromWhereItIsWhenEnabledAndStopsWhereItIs) {
    GameObject& o = At("Arrow", nullptr, 5, 10);
    o.AddComponent<w::Widget>();
    auto* bob = o.AddComponent<TweenOnY>();
    bob->toY = 30;
    bob->time = 0.5f;
    Step(3);  // three ends of frames before the sequence
    // The tween is looked up by an id constant of the class, not by the object.
    EXPECT_TRUE(engine::Tweens::IsTweening(TweenOnY::kTweenId));
    // One way takes time, 0.5 s: up from 10 to 30, then the same again back to 10. The tolerance
    // of 0.5 leaves room for a frame that does not end exactly at the turn.
    RunFor(0.5);
    EXPECT_NEAR(o.transform().localPosition().y, 30, 0.5);
    RunFor(0.5);
    EXPECT_NEAR(o.transform().localPosition().y, 10, 0.5);
    // Stops in the middle of a rise, so the height is neither of the two ends and a jump to either
    // would be noticed.
    RunFor(0.25);
    const float stopped = o.transform().localPosition().y;
    bob->SetEnabled(false);
    EXPECT_FALSE(engine::Tweens::IsTweening(TweenOnY::kTweenId));
    RunFor(0.5);
    EXPECT_FLOAT_EQ(o.transform().localPosition().y, stopped);

    bob->SetEnabled(true);  // measured again from here: up to 30 and back to `stopped`
    Step(3);
    RunFor(0.5);
    EXPECT_NEAR(o.transform().localPosition().y, 30, 0.5);
    RunFor(0.5);
    EXPECT_NEAR(o.transform().localPosition().y, stopped, 0.5);
    // The bobbing moves y only; x keeps the 5 it was placed at.
    EXPECT_FLOAT_EQ(o.transform().localPosition().x, 5);
}

// --- edition switches ---

struct EditionCase {
    // The value written to IAPSettings::DeployStore for this round.
    DeployStores edition;
    // Whether a container whose NAVER switch is off is still shown in this edition.
    bool shownWithNaverOff;
    const char* text;  // of ("default", "google", "ios", "", "korea")
};

// In each round the edition is set first and the objects are woken afterwards, since the switches
// choose on being enabled. OneStore and NAVER both end up with the default text, while the two
// Google editions show their own.
TEST_F(SmallWidgetsTest, EditionSwitchesFollowTheBuildsStoreEdition) {
    const OSSpecificString texts("default", "google", "ios", "", "korea");
    for (const EditionCase& c : {EditionCase{DeployStores::GoogleIOS, true, "google"},
                                 EditionCase{DeployStores::OneStore, true, "default"},
                                 EditionCase{DeployStores::NAVER, false, "default"},
                                 EditionCase{DeployStores::GoogleKoreea, true, "korea"}}) {
        SCOPED_TRACE(static_cast<int>(c.edition));
        IAPSettings::DeployStore = c.edition;
        EXPECT_EQ(texts.ActiveStoreText(), c.text);

        GameObject& holder = At("Holder", nullptr);
        GameObject& container = At("Container", &holder);
        // The holder is inactive while the components are added and their fields set. Otherwise
        // they would be enabled with their default values, before NAVER and isAndroidActive are
        // turned off.
        holder.SetActive(false);
        auto* naverOff = holder.AddComponent<OSContainerActiveState>();
        naverOff->container = &container;
        naverOff->NAVER = false;
        // Gets no container, so the switch falls back to the object it sits on.
        auto* notAndroid = At("Own", &holder).AddComponent<OSContainerActiveState>();
        notAndroid->isAndroidActive = false;
        holder.SetActive(true);
        EXPECT_EQ(container.activeSelf(), c.shownWithNaverOff);
        EXPECT_FALSE(notAndroid->gameObject().activeSelf());  // its own object, in every edition
        // Destroyed at once so that the next edition starts with a fresh holder and not with a
        // second one of the same name.
        engine::Object::DestroyImmediate(&holder);
    }
}

TEST_F(SmallWidgetsTest, ASpriteSwitcherShowsTheAndroidPicture) {
    auto& sprite = WidgetAt<w::Sprite>("Badge", nullptr, 0, 0, 10, 10);
    // Switched off until both names are set, because the switcher picks the picture when its
    // object becomes active.
    sprite.gameObject().SetActive(false);
    auto* switcher = sprite.gameObject().AddComponent<OSSpriteSwitcher>();
    switcher->androidSpriteName = "google_play_badge";
    switcher->iOSSpriteName = "app_store_badge";
    sprite.gameObject().SetActive(true);
    EXPECT_EQ(sprite.spriteName(), "google_play_badge");
    At("Bare", nullptr).AddComponent<OSSpriteSwitcher>();  // no sprite: nothing to do
}

}  // namespace
