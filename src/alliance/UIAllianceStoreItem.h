// `UIAllianceStoreItem`: one row of the alliance store: the item's name, icon and price in
// alliance points, a time holder (a speed-up's duration in whole units, a boost's value), and a
// colour scheme by the item's kind. The row's button opens the store's buy overlay for at most
// the amount the player's points (or, for bookmark slots, the free bookmark capacity) allow.
//
// A purchase runs on the hub, unblocked, so a store rebuilt or closed meanwhile still gets its
// answer. Code 500 and code 0 (not sent, or cut off) show the error toast and rebuild nothing;
// any other code is a purchase: the confirmation toast, then the store's rows are built again.
// Points and items change only by the server's pushes. Main thread only; the widgets are set by
// the scene and may be absent.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace zolt {

namespace engine::widgets {
class Button;
class Label;
class Sprite;
}  // namespace engine::widgets

class Item;
class UIAllianceStore;

// The sprites a colour scheme paints.
struct UIAllianceStoreItemStyle {
    engine::Ref<engine::widgets::Sprite> firstBackground;
    engine::Ref<engine::widgets::Sprite> secondBackground;
    engine::Ref<engine::widgets::Sprite> firstLight;
    engine::Ref<engine::widgets::Sprite> secondLight;
};

// The five schemes, each: first background, second background, lights.
struct UIAllianceStoreItemColors {
    using Scheme = std::array<engine::Color, 3>;
    Scheme yellow{{{0.98f, 0.80f, 0.20f, 1}, {0.86f, 0.64f, 0.10f, 1}, {1, 0.93f, 0.55f, 1}}};
    Scheme blue{{{0.20f, 0.50f, 0.90f, 1}, {0.12f, 0.34f, 0.72f, 1}, {0.60f, 0.82f, 1, 1}}};
    Scheme orange{{{0.95f, 0.52f, 0.15f, 1}, {0.78f, 0.36f, 0.08f, 1}, {1, 0.78f, 0.45f, 1}}};
    Scheme green{{{0.30f, 0.75f, 0.25f, 1}, {0.18f, 0.55f, 0.15f, 1}, {0.70f, 1, 0.60f, 1}}};
    Scheme purple{{{0.62f, 0.30f, 0.85f, 1}, {0.45f, 0.18f, 0.66f, 1}, {0.85f, 0.65f, 1, 1}}};
};

class UIAllianceStoreItem : public engine::Component {
public:
    enum class ColorTint : std::int32_t { Yellow = 0, Blue = 1, Orange = 2, Green = 3, Purple = 4 };

    engine::Ref<engine::widgets::Label> priceLabel;
    engine::Ref<engine::widgets::Label> nameLabel;
    engine::Ref<engine::widgets::Label> timeLabel;
    engine::Ref<engine::widgets::Sprite> icon;
    engine::Ref<engine::GameObject> timeHolder;
    engine::Ref<engine::widgets::Button> button;
    ColorTint colorTint = ColorTint::Orange;
    UIAllianceStoreItemStyle itemStyle;
    UIAllianceStoreItemColors itemColors;
    engine::Ref<UIAllianceStore> store;
    std::shared_ptr<Item> item;
    engine::Color defaultPriceColor{1, 0.95686275f, 0.72156864f, 1};
    // From the last fill: what the buy overlay offers at most, and whether the points fall short.
    std::uint32_t maxAmount = 0;
    bool noneAvailable = true;

    // Fills the row from the item and the player's points now.
    void SetItem(std::shared_ptr<Item> storeItem, UIAllianceStore* allianceStore);
    // Seconds as minutes up to an hour, hours up to a day, else days; whole units, no unit name.
    static std::string FormatTimeDisplay(std::uint32_t seconds);
    // The scheme of the item's kind (or of `colorTint`), painted.
    void SetColor(const Item* storeItem);
    void ChangeItemColor(const UIAllianceStoreItemColors::Scheme& scheme);
    // The button: the store's buy overlay for this row.
    void OpenBuyOverlay();
    // The overlay's action: buys `amount` (nothing for 0).
    void GetItemAllianceStore(std::uint32_t amount);

    // What a purchase's answer shows; `rebuild` is the store's, when it still stands.
    static void ShowPurchaseOutcome(int code, const Item& bought, std::uint32_t amount,
                                    const engine::Ref<UIAllianceStore>& rebuild);

protected:
    void Start() override;
};

}  // namespace zolt
