/*
 * Builds item rows as small trees of child objects and stores the parts in the fields of the row's
 * component, where the code that fills the row finds them. Owned and store rows begin with the
 * local `ItemRow`, which adds the parts common to item rows, and then receive their own buttons
 * and labels. The chest sub-row, the free speed-up row and the video row start from a bare
 * `RowObject` and add only what they need. Several buttons and labels are created hidden, so they
 * stay unseen until other code activates them.
 */
#include "items/ItemRowTemplates.h"

#include "engine/GameObject.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "items/UIItem.h"
#include "items/UIVideoAdItem.h"
#include "ui/ScriptLocalization.h"

#include <string>
#include <utility>

namespace zolt {

namespace {

using engine::GameObject;
using namespace engine::widgets;

// Serves the free functions below; inside the member functions the unqualified name finds the
// class's own `Add` first.
template <typename T>
T* Add(GameObject& parent, const char* name) {
    return ItemRowTemplates::Add<T>(parent, name);
}

GameObject& RowObject(GameObject& parent, const char* name, int height) {
    return ItemRowTemplates::RowObject(parent, name, height);
}

// The `UIItem` has to be on the object before the parts are built, because `ItemRowParts` reaches
// the object through it.
UIItem& ItemRow(GameObject& parent, const char* name) {
    GameObject& object = RowObject(parent, name, ItemRowTemplates::kRowHeight);
    auto* row = object.AddComponent<UIItem>();
    ItemRowTemplates::ItemRowParts(*row);
    return *row;
}

}  // namespace

void ItemRowTemplates::ItemRowParts(UIItem& row) {
    GameObject& object = row.gameObject();
    row.title = Add<Label>(object, "Title");
    row.description = Add<Label>(object, "Description");
    row.icon = Add<Sprite>(object, "Icon");
    row.iconBackground = Add<Sprite>(object, "Icon Background");
    // Shown by the item's special texts only.
    row.specialLabel = Add<Label>(object, "Special Label");
    row.specialLabel->gameObject().SetActive(false);
    row.specialLabelBig = Add<Label>(object, "Special Label Big");
    row.specialLabelBig->gameObject().SetActive(false);
    // No caption is passed, so the button's label starts empty.
    row.infoButton = ItemRowTemplates::CaptionedButton(object, "Info");
    row.infoButton->gameObject().SetActive(false);
    // Starts without children. With three contents a chest row grows from 160 to 160 + 3 * 55 + 30
    // = 355.
    GameObject& extra = object.AddChild("Extra Items");
    extra.AddComponent<Grid>()->SetArrangement(Arrangement::Vertical);
    row.extraItemsContainer = &extra;
}

Button* ItemRowTemplates::CaptionedButton(GameObject& parent, const char* name,
                                          std::string caption) {
    // The caption sits on a child of the button, so hiding the button's object hides its text too.
    Button* button = ButtonOn(parent, name);
    Add<Label>(button->gameObject(), "Label")->SetText(std::move(caption));
    return button;
}

GameObject& ItemRowTemplates::RowObject(GameObject& parent, const char* name, int height) {
    GameObject& object = parent.AddChild(name);
    object.AddComponent<Widget>()->SetHeight(height);
    return object;
}

Button* ItemRowTemplates::ButtonOn(GameObject& parent, const char* name) {
    GameObject& object = parent.AddChild(name);
    object.AddComponent<Sprite>();
    object.AddComponent<BoxCollider>();
    return object.AddComponent<Button>();
}

GameObject* ItemRowTemplates::MyItemRow(GameObject& parent) {
    UIItem& row = ItemRow(parent, "My Item");
    GameObject& object = row.gameObject();
    row.amount = Add<Label>(object, "Amount");
    row.useButton = CaptionedButton(object, "Use", ScriptLocalization::Use());
    row.multiSpeedUpButton = CaptionedButton(object, "Multi Speed Up");
    // `CaptionedButton` returns only the button, so its label is fetched from the children;
    // including inactive ones keeps the lookup independent of whether the row is shown.
    row.multiSpeedUpLabel = row.multiSpeedUpButton->gameObject().GetComponentInChildren<Label>(
        engine::Inactive::Include);
    row.multiSpeedUpButton->gameObject().SetActive(false);
    return &object;
}

namespace {

// With `ownedCount` false `row.amount` is never assigned, so code filling such a row can't count
// on that label. Of the buttons, only the purchase one starts visible.
UIItem& StoreRow(GameObject& parent, bool ownedCount) {
    UIItem& row = ItemRow(parent, "Store Item");
    GameObject& object = row.gameObject();
    if (ownedCount) row.amount = Add<Label>(object, "Amount");
    // Its caption is the gold price.
    row.purchaseButton = ItemRowTemplates::ButtonOn(object, "Purchase");
    row.itemCost = Add<Label>(row.purchaseButton->gameObject(), "Cost");
    row.useButton = ItemRowTemplates::CaptionedButton(object, "Use", ScriptLocalization::Use());
    row.useButton->gameObject().SetActive(false);
    row.goToStoreButton =
        ItemRowTemplates::CaptionedButton(object, "Go To Store", ScriptLocalization::Store());
    row.goToStoreButton->gameObject().SetActive(false);
    return row;
}

}  // namespace

GameObject* ItemRowTemplates::StoreItemRow(GameObject& parent) {
    return &StoreRow(parent, true).gameObject();
}

GameObject* ItemRowTemplates::BuyAndUseRow(GameObject& parent) {
    return &StoreRow(parent, false).gameObject();
}

GameObject* ItemRowTemplates::ResourcePackRow(GameObject& parent) {
    // The height has to agree with the 55 a chest row grows by for each content, or the list no
    // longer fits its row. No component keeps these parts, so whoever fills the sub-row has to
    // look them up among its children.
    GameObject& object = RowObject(parent, "Resource Pack Row", kSubRowHeight);
    Add<Label>(object, "Amount");
    Add<Label>(object, "Label");
    Add<Sprite>(object, "Icon");
    return &object;
}

GameObject* ItemRowTemplates::FreeSpeedUpRow(GameObject& parent) {
    GameObject& object = RowObject(parent, "Free Speed Up", kRowHeight);
    // `ItemRowParts` is not run here: the special labels, icon background, info button and extra
    // items container stay unassigned, so an item's own row set-up can't rely on them.
    auto* row = object.AddComponent<UIItem>();
    // Its title and caption are fixed; the window writes its description.
    row->title = Add<Label>(object, "Title");
    row->title->SetText(ScriptLocalization::FreeSpeedUp());
    row->description = Add<Label>(object, "Description");
    row->icon = Add<Sprite>(object, "Icon");
    row->icon->SetSpriteName("free_speedup_button");
    row->useButton = CaptionedButton(object, "Free", ScriptLocalization::Free());
    return &object;
}

GameObject* ItemRowTemplates::VideoRow(GameObject& parent) {
    GameObject& object = RowObject(parent, "Video", kRowHeight);
    auto* row = object.AddComponent<UIVideoAdItem>();
    row->title = Add<Label>(object, "Title");
    row->description = Add<Label>(object, "Description");
    // Both buttons start visible and without a caption; nothing here chooses between them.
    row->normalButton = CaptionedButton(object, "Watch");
    row->freeButton = CaptionedButton(object, "Watch Free");
    return &object;
}

}  // namespace zolt
