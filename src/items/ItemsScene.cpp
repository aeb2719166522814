#include "items/ItemsScene.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Widget.h"
#include "items/UIBuyUseItemOverlay.h"
#include "items/UIMoreItemsSlider.h"
#include "ui/UIComponents.h"
#include "ui/UIScripts.h"

namespace zolt {

namespace {

using engine::GameObject;
using namespace engine::widgets;

template <typename T>
T* Add(GameObject& parent, const char* name) {
    return parent.AddChild(name).AddComponent<T>();
}

Button* ButtonOn(GameObject& parent, const char* name) {
    GameObject& object = parent.AddChild(name);
    object.AddComponent<Sprite>();
    object.AddComponent<BoxCollider>();
    return object.AddComponent<Button>();
}

}  // namespace

UIBuyUseItemOverlay& ItemsScene::BuildOverlay(GameObject* parent) {
    GameObject& root = GameObject::Create("Buy Use Item Overlay", parent);
    auto* overlay = root.AddComponent<UIBuyUseItemOverlay>();
    GameObject& sliderObject = root.AddChild("More Items Slider");
    auto* more = sliderObject.AddComponent<UIMoreItemsSlider>();
    overlay->moreItemsSlider = more;

    more->getItemButton = ButtonOn(sliderObject, "Get Item");
    more->getItemButtonBackground = more->getItemButton->gameObject().GetComponent<Sprite>();
    more->buttonGetLabel = Add<Label>(more->getItemButton->gameObject(), "Label");
    GameObject& bar = sliderObject.AddChild("Slider");
    bar.AddComponent<Widget>()->SetWidth(400);
    bar.AddComponent<BoxCollider>();
    auto* slider = bar.AddComponent<Slider>();
    GameObject& background = bar.AddChild("Background");
    auto* backgroundSprite = background.AddComponent<Sprite>();
    backgroundSprite->SetWidth(400);
    background.AddComponent<BoxCollider>();
    GameObject& thumb = bar.AddChild("Thumb");
    auto* thumbSprite = thumb.AddComponent<Sprite>();
    thumb.AddComponent<BoxCollider>();
    slider->SetBackgroundWidget(backgroundSprite);
    slider->SetForegroundWidget(thumbSprite);
    more->slider = slider;
    more->minusButton = ButtonOn(sliderObject, "Minus");
    more->plusButton = ButtonOn(sliderObject, "Plus");
    GameObject& inputObject = sliderObject.AddChild("Value Input");
    inputObject.AddComponent<BoxCollider>();
    auto* input = inputObject.AddComponent<Input>();
    input->SetLabel(Add<Label>(inputObject, "Label"));
    more->valueInput = input;

    more->iconA = Add<Sprite>(sliderObject, "Icon");
    more->itemNameA = Add<Label>(sliderObject, "Item Name");
    more->descriptionLabelA = Add<Label>(sliderObject, "Description");
    GameObject& unitCost = sliderObject.AddChild("Unit Cost");
    more->costItemParent = &unitCost;
    more->costIcon = Add<Sprite>(unitCost, "Icon");
    more->unitCostLabel = Add<Label>(unitCost, "Label");
    GameObject& totalCost = sliderObject.AddChild("Total Cost");
    more->totalCostParent = &totalCost;
    more->totalCostIcon = Add<Sprite>(totalCost, "Icon");
    more->totalCostLabel = Add<Label>(totalCost, "Label");
    more->extraDetailsLabel = Add<Label>(sliderObject, "Extra Details");
    root.SetActive(false);
    return *overlay;
}

void ItemsScene::Build(GameManager& hub) {
    GameObject* root = hub.uiComponents ? hub.uiComponents->uiRoot.get() : nullptr;
    if (!root || !hub.uiScripts) return;
    hub.uiScripts->uiBuyUserItemOverlay = &BuildOverlay(root);
}

}  // namespace zolt
