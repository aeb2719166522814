/*
 * Builds the quick search and the top menu of the map as game objects and joins their parts by
 * callbacks. The button comes before the popup, because the popup subscribes to two of the
 * button's events. A tap on an element travels through the element to the search popup, which
 * opens the level popup for it. The callbacks keep a `Ref` to their component and test it first,
 * so a callback whose component is gone does nothing. A second `Build` finds the button's and the
 * menu's components in place and adds nothing more.
 */
#include "map/MapSearchScene.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/GraphicRaycaster.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "map/UICoordinatesNotification.h"
#include "map/UIKingdomViewTopMenu.h"
#include "map/UISearchMapButton.h"
#include "map/UISearchMapElement.h"
#include "map/UISearchMapPopup.h"
#include "map/UISearchMapSliderPopup.h"
#include "ui/SceneBuilding.h"
#include "ui/UIComponents.h"
#include "ui/UIHooks.h"
#include "ui/UIScripts.h"

#include <functional>
#include <string>
#include <utility>

namespace zolt {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using engine::canvas::CanvasGroup;
using engine::canvas::Image;
using engine::canvas::RectTransform;
using ResourceType = MapCacheResource::ResourceType;

// One element takes 120 + 20 = 140 units of the row, so the eight kinds make a content 1120 wide
// inside a view of 600.
constexpr float kElementSize = 120;
constexpr float kElementGap = 20;

// `name` goes only into the name of the scene object, while `description` becomes the element's
// localization key. The two may differ: the fort's object is "Fort Element" and its key is
// "MonsterFort".
struct Kind {
    ResourceType type;
    const char* name;
    const char* description;
};

// The searchable kinds, in the order the popup shows them.
constexpr Kind kKinds[] = {
    {ResourceType::Monster, "Monster", "Monster"},
    {ResourceType::Fort, "Fort", "MonsterFort"},
    {ResourceType::Food, "Food", "FoodResource"},
    {ResourceType::Wood, "Wood", "WoodResource"},
    {ResourceType::Stone, "Stone", "StoneResource"},
    {ResourceType::Iron, "Iron", "IronResource"},
    {ResourceType::Silver, "Silver", "SilverResource"},
    {ResourceType::GoldKvK, "Gold", "Gold"},
};

// Works on new objects and on those of the layout: an existing rect is kept, but its size and
// local position are overwritten.
RectTransform& Rect(GameObject& o, Vector2 size, Vector2 at = {}) {
    auto* rect = o.GetComponent<RectTransform>();
    if (!rect) rect = o.AddComponent<RectTransform>();
    rect->SetSize(size);
    o.transform().SetLocalPosition({at.x, at.y, 0});
    return *rect;
}

// The rect is sized before the graphic is added, so the graphic never sits on an object without
// one. Labels pass `Text` as `G`.
template <typename G = Image>
G& GraphicAt(GameObject& parent, std::string name, Vector2 size, Vector2 at) {
    GameObject& o = parent.AddChild(std::move(name));
    Rect(o, size, at);
    return *o.AddComponent<G>();
}

// An image the object already has stays as it is. The button itself is added unconditionally, so
// call this once per object.
engine::canvas::Button& CanvasButton(GameObject& o, std::function<void()> action) {
    if (!o.GetComponent<Image>()) o.AddComponent<Image>();
    auto* button = o.AddComponent<engine::canvas::Button>();
    button->onClick.Add(std::move(action));
    return *button;
}

// The hide animation of a popup: a fade out of its group, then its object goes inactive, unless
// it was shown again meanwhile.
void WireHide(ShowHideComponent& popup) {
    const Ref<ShowHideComponent> self(&popup);
    popup.onHide.Add([self] {
        if (!self) return;
        auto* group = self->GetComponent<CanvasGroup>();
        // With no group there is nothing to fade, and under an inactive parent a fade would not be
        // seen. The object's own flag is cleared at once, so the popup does not come back when its
        // parent is activated again.
        if (!group || !self->gameObject().activeInHierarchy()) {
            self->gameObject().SetActive(false);
            return;
        }
        // A fade still running on this group ends first, so that two tweens do not drive the same
        // alpha.
        engine::Tweens::Kill(*group);
        engine::Tweens::AlphaTo(*group, 0, MapSearchScene::kHideSeconds).OnComplete([self] {
            // The state is read when the fade ends, not when it starts. A popup hidden at 0 s and
            // shown again at 0.1 s is shown when a fade still running completes at 0.2 s, and so
            // stays active.
            if (self && !self->IsShown()) self->gameObject().SetActive(false);
        });
    });
}

// A canvas made here is stored in `mainUI_Canvas`, so the next call returns the same one instead
// of making another.
GameObject& MainCanvas(UIComponents& c) {
    if (GameObject* o = c.mainUI_Canvas.get()) return *o;
    GameObject& o = GameObject::Create("Main UI Canvas", c.uiRoot.get());
    o.AddComponent<engine::canvas::Canvas>();
    o.AddComponent<engine::canvas::GraphicRaycaster>();
    o.AddComponent<CanvasGroup>();
    c.mainUI_Canvas = &o;
    return o;
}

UISearchMapSliderPopup& BuildSlider(GameObject& popup) {
    GameObject& o = popup.AddChild("Slider Popup");
    Rect(o, {600, 160}, {0, -140});
    o.AddComponent<CanvasGroup>();
    auto* sliderPopup = o.AddComponent<UISearchMapSliderPopup>();
    Image& track = GraphicAt(o, "Level Slider", {400, 40}, {0, -30});
    auto* slider = track.gameObject().AddComponent<engine::canvas::Slider>();
    // Levels are whole steps from 1 to 6, starting at 1. The listener is attached further down,
    // after the popup's labels and arrow are set, so setting up the slider does not reach
    // `OnSliderValueChanged`.
    slider->SetWholeNumbers(true);
    slider->SetMinValue(1);
    slider->SetMaxValue(6);
    slider->SetValueWithoutNotify(1);
    sliderPopup->slider = slider;
    sliderPopup->sliderValueTxt =
        &GraphicAt<engine::canvas::Text>(o, "Level Text", {200, 40}, {0, 20});
    sliderPopup->searchElementDescription =
        &GraphicAt<engine::canvas::Text>(o, "Description", {560, 40}, {0, 60});
    GameObject& arrow = o.AddChild("Arrow");
    sliderPopup->arrowRect = &Rect(arrow, {40, 20}, {0, -90});
    const Ref<UISearchMapSliderPopup> self(sliderPopup);
    slider->onValueChanged.Add([self](float v) {
        if (self) self->OnSliderValueChanged(v);
    });
    WireHide(*sliderPopup);
    o.SetActive(false);
    return *sliderPopup;
}

// Adds its components without looking for earlier ones, apart from the group. It relies on
// `BuildSearch` to call it once, with a button that already has its component.
void BuildPopup(GameObject& o, UISearchMapButton& button) {
    Rect(o, {800, 400}, {0, -200});
    if (!o.GetComponent<CanvasGroup>()) o.AddComponent<CanvasGroup>();
    auto* popup = o.AddComponent<UISearchMapPopup>();
    const Ref<UISearchMapPopup> self(popup);

    UISearchMapSliderPopup& slider = BuildSlider(o);
    popup->slider = &slider;

    // The elements, side by side in a scroll view narrower than their row.
    Image& view = GraphicAt(o, "Elements", {600, kElementSize}, {0, -300});
    auto* scroll = view.gameObject().AddComponent<engine::canvas::ScrollRect>();
    constexpr auto kCount = static_cast<float>(std::size(kKinds));
    GameObject& content = view.gameObject().AddChild("Content");
    RectTransform& contentRect =
        Rect(content, {kCount * (kElementSize + kElementGap), kElementSize}, {-300, 0});
    // With the pivot on the left edge, the content's x of -300, half the view's width of 600,
    // marks where the row starts, so the first element shows at the left of the view.
    contentRect.pivot = {0, 0.5f};
    scroll->content = &contentRect;
    slider.scrollRect = scroll;
    const Ref<UISearchMapSliderPopup> sliderRef(&slider);
    // The level popup is told of the scrolling, since it holds the arrow and the scroll view.
    scroll->onValueChanged.Add([sliderRef](Vector2 p) {
        if (sliderRef) sliderRef->OnElementsScroll(p);
    });
    // Half a gap is left at both ends of the row: the first centre is at 10 + 60 = 70, the eighth
    // at 70 + 7 * 140 = 1050, and its right edge at 1110 of 1120.
    float x = kElementGap / 2 + kElementSize / 2;
    for (const Kind& kind : kKinds) {
        GameObject& e = content.AddChild(std::string(kind.name) + " Element");
        Rect(e, {kElementSize, kElementSize}, {x, 0});
        x += kElementSize + kElementGap;
        auto* element = e.AddComponent<UISearchMapElement>();
        element->type = kind.type;
        element->descriptionLocalizeKey = kind.description;
        const Ref<UISearchMapElement> elem(element);
        CanvasButton(e, [elem] {
            if (elem) elem->OnClickElement();
        });
        // The event hands over the clicked element, so one handler serves every kind and the popup
        // reads the type from the element.
        element->OnClick.Add([self](UISearchMapElement* clicked) {
            if (self) self->ShowSlider(clicked);
        });
    }

    GameObject& search = o.AddChild("Search Button");
    Rect(search, {200, 60}, {300, -140});
    CanvasButton(search, [self] {
        if (self) self->OnClickedSearch();
    });

    GameObject& notFound = o.AddChild("Search Not Found");
    Rect(notFound, {600, 60}, {0, 60});
    notFound.AddComponent<CanvasGroup>();
    popup->searchNotFoundLabel = notFound.AddComponent<engine::canvas::Text>();
    popup->searchNotFound = &notFound;
    notFound.SetActive(false);

    popup->onShow.Add([self] {
        if (self) self->OnOpen();
    });
    WireHide(*popup);
    button.showSearchMapPopup.Add([self] {
        if (self) self->Show();
    });
    // The check keeps `Hide` from a popup that is already inactive. While the popup fades out its
    // object is still active, so `Hide` can be called again then.
    button.showBottomBarPopup.Add([self] {
        if (self && self->gameObject().activeSelf()) self->Hide();
    });
}

UISearchMapButton& BuildButton(GameObject& o) {
    Rect(o, {120, 120}, {-560, -280});
    if (!o.GetComponent<CanvasGroup>()) o.AddComponent<CanvasGroup>();
    auto* button = o.AddComponent<UISearchMapButton>();
    const Ref<UISearchMapButton> self(button);
    CanvasButton(o, [self] {
        if (self) self->OnTap();
    });
    WireHide(*button);
    // Comes last, so that whatever it sets off finds the group, the tap handler and the fade in
    // place.
    button->ObserveInitData();
    return *button;
}

void BuildSearch(UIComponents& c) {
    GameObject* buttonObject = c.quickSearchOnMapButton.get();
    GameObject* popupObject = c.quickSearchOnMapPopup.get();
    // Both layout objects are needed: with one missing, nothing is built, not even the canvas. The
    // component on the button is the mark that the search exists.
    if (!buttonObject || !popupObject || buttonObject->GetComponent<UISearchMapButton>()) return;
    GameObject& canvas = MainCanvas(c);
    // The move to the canvas comes before the parts are placed, because `Rect` sets positions
    // local to the parent.
    buttonObject->SetParent(&canvas);
    popupObject->SetParent(&canvas);
    UISearchMapButton& button = BuildButton(*buttonObject);
    BuildPopup(*popupObject, button);
    const Ref<UISearchMapButton> ref(&button);
    UIHooks::SetMapSearchSwitchView([ref] {
        if (ref) ref->OnSwitchView();
    });
}

// Made of widgets with a collider, unlike the canvas buttons of the search. The button is returned
// so that a caller can add a second action to it.
engine::widgets::Button& MenuButton(GameObject& parent, std::string name, float x,
                                    std::function<void()> action) {
    GameObject& o = parent.AddChild(std::move(name));
    o.transform().SetLocalPosition({x, 0, 0});
    WidgetOn<engine::widgets::Sprite>(o, 90, 90, 4).SetSpriteName("btn_blue");
    o.AddComponent<engine::widgets::BoxCollider>();
    auto* button = o.AddComponent<engine::widgets::Button>();
    button->onClick.Add(std::move(action));
    return *button;
}

void BuildTopMenu(GameManager& hub) {
    UIComponents& c = *hub.uiComponents;
    GameObject* o = c.kingdomViewTopMenu.get();
    if (!o || o->GetComponent<UIKingdomViewTopMenu>()) return;
    auto* menu = o->AddComponent<UIKingdomViewTopMenu>();
    const Ref<UIKingdomViewTopMenu> self(menu);
    GameObject& background = o->AddChild("Background");
    WidgetOn<engine::widgets::Sprite>(background, 1280, 110, 1).SetSpriteName("top_menu_bg");
    menu->backgroundHolder = &background;
    menu->jumpToKvKButton = c.jumpToKvKButton;
    // The notification stays inactive until it is used, so the search has to include inactive
    // objects. It must exist under the map view by now, or the field is left empty.
    if (GameObject* view = c.kingdomView.get())
        menu->coordinatesNotification =
            view->GetComponentInChildren<UICoordinatesNotification>(engine::Inactive::Include);
    // Turns a method of the menu into a guarded callback. The inner lambda copies `self` and `op`,
    // so it stays valid after this function returns.
    auto call = [self](void (UIKingdomViewTopMenu::*op)()) {
        return [self, op] {
            if (self) (self.get()->*op)();
        };
    };
    MenuButton(*o, "Castle Button", -400, call(&UIKingdomViewTopMenu::CenterOnCastle));
    MenuButton(*o, "Landmark Button", -280, call(&UIKingdomViewTopMenu::JumpToLandmark));
    MenuButton(*o, "War Zone Button", -160, call(&UIKingdomViewTopMenu::JumpToWarZone));
    MenuButton(*o, "KvK Wonder Button", -40, call(&UIKingdomViewTopMenu::JumpToKvkWonder));
    MenuButton(*o, "Bookmarks Button", 80, call(&UIKingdomViewTopMenu::OpenBookmarksWindow));
    // The player's own choice of full screen ends the automatic one.
    engine::widgets::Button& fullScreen =
        MenuButton(*o, "Fullscreen Button", 400, call(&UIKingdomViewTopMenu::ManualOverride));
    // The same tap runs both actions: the override was registered with the button, the toggle is
    // added after it.
    fullScreen.onClick.Add(call(&UIKingdomViewTopMenu::ToggleFullScreenMode));
    menu->fullscreenButtonSprite = fullScreen.gameObject().GetComponent<engine::widgets::Sprite>();
    // Replaces the "btn_blue" that `MenuButton` has just set.
    menu->fullscreenButtonSprite->SetSpriteName(UIKingdomViewTopMenu::kFullscreenOnSprite);
    if (hub.uiScripts) hub.uiScripts->uiKingdomViewTopMenu = menu;

    // Uses the scroll object that exists at this moment, which is why the map's own objects must
    // be built before.
    if (GameObject* scroll = c.kindomScrollView.get())
        if (auto* drag = scroll->GetComponent<engine::widgets::ScrollView>()) {
            drag->onDragStarted.Add(call(&UIKingdomViewTopMenu::OnDragStartedKingdomScrollView));
            drag->onDragFinished.Add(call(&UIKingdomViewTopMenu::OnStopDragKingdomScrollView));
        }
    // With the menu gone, the answers are those of a resting interface: no fade is running and the
    // main interface is visible.
    UIHooks::SetMapTopMenu(
        [self] { return self && self->IsAnimatingFade(); },
        [self] { return !self || self->IsMainUiVisible(); },
        [self] {
            if (self) self->InstantToggleFullScreen();
        });
}

}  // namespace

// The two parts do not depend on each other: a layout without the search objects still gets its
// top menu.
void MapSearchScene::Build(GameManager& hub) {
    if (!hub.uiComponents) return;
    BuildSearch(*hub.uiComponents);
    BuildTopMenu(hub);
}

}  // namespace zolt
