// An item row with every control a row template may carry, each on an object of its own (the
// cost label inside a "Cost" block), and a test kind whose tier, use follow-up and fillings the
// test chooses.
#pragma once

#include "engine/GameObject.h"
#include "engine/widgets/Widget.h"
#include "items/Item.h"
#include "items/UIItem.h"
#include "session/Response.h"

#include <functional>
#include <memory>
#include <string>

namespace zolt::test {

inline UIItem& MakeItemRow(engine::GameObject* parent = nullptr, int height = 120) {
    using namespace engine::widgets;
    engine::GameObject& object = engine::GameObject::Create("Item Row", parent);
    object.AddComponent<Widget>()->SetHeight(height);
    auto* row = object.AddComponent<UIItem>();
    const auto child = [&object](const char* name) -> engine::GameObject& {
        return object.AddChild(name);
    };
    row->title = child("Title").AddComponent<Label>();
    row->description = child("Description").AddComponent<Label>();
    row->amount = child("Amount").AddComponent<Label>();
    row->useButton = child("Use").AddComponent<Button>();
    row->purchaseButton = child("Purchase").AddComponent<Button>();
    row->infoButton = child("Info").AddComponent<Button>();
    row->goToStoreButton = child("GoToStore").AddComponent<Button>();
    row->icon = child("Icon").AddComponent<Sprite>();
    row->iconBackground = child("Icon Background").AddComponent<Sprite>();
    row->specialLabel = child("Special").AddComponent<Label>();
    row->specialLabelBig = child("Special Big").AddComponent<Label>();
    row->itemCost = child("Cost").AddChild("Cost Label").AddComponent<Label>();
    row->extraItemsContainer = &child("Extra Items");
    auto& multi = child("Multi");
    row->multiSpeedUpButton = multi.AddComponent<Button>();
    row->multiSpeedUpLabel = multi.AddChild("Caption").AddComponent<Label>();
    return *row;
}

// A kind of the test's own.
class TestItem : public Item {
public:
    ItemTier tier = ItemTier::Normal;
    int afterUses = 0;
    std::uint32_t lastAmount = 0;
    std::function<void()> onAfterUse;

    ItemTier GetItemTier() const override { return tier; }
    std::string GetTitle() const override { return "Test Item"; }
    std::string GetIconSpriteName() const override { return "test_icon"; }
    void AfterUseItem(Item& item, std::uint32_t amount, const Response& response) override {
        (void)item;
        (void)response;
        ++afterUses;
        lastAmount = amount;
        if (onAfterUse) onAfterUse();
    }
};

}  // namespace zolt::test
