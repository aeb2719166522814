/*
 * Writes one offered row: its icon, name and multiplier. The three public setters differ in how
 * they pick the icon and build the multiplier text, and all end in `Fill`, which colours and
 * escapes both labels. The column setters go through `SetIcon`, which chooses between a type's
 * icon and a named sprite.
 */
#include "store/UIPromoPackItemListing.h"

#include "engine/widgets/Markup.h"
#include "store/StoreIcons.h"

namespace zolt {

// Both texts are escaped here, after the multiplier is put together, so callers pass them raw;
// escaping earlier would do it twice.
void UIPromoPackItemListing::Fill(const std::string& name, const std::string& multiplier,
                                  engine::Color textColor) {
    if (engine::widgets::Label* label = itemName.get()) {
        label->SetColor(textColor);
        label->SetText(engine::widgets::EscapeSymbols(name));
    }
    if (engine::widgets::Label* label = itemMultiplier.get()) {
        label->SetColor(textColor);
        label->SetText(engine::widgets::EscapeSymbols(multiplier));
    }
}

void UIPromoPackItemListing::SetIcon(std::int32_t id, bool isPerk, const std::string& icon) {
    engine::widgets::Sprite* sprite = itemIcon.get();
    if (!sprite) return;
    // A negative id means there is no type to look up, so the given sprite name is used. From 0
    // up, `icon` is ignored.
    if (id < 0) {
        sprite->SetSpriteName(icon);
        return;
    }
    // A type outside the tables shows no icon.
    if (!StoreIcons::ShowType(*sprite, id, isPerk)) sprite->SetSpriteName("");
}

void UIPromoPackItemListing::Set(const std::string& icon, const std::string& name,
                                 const std::string& multiplier, engine::Color textColor) {
    // The sprite name is used as given, with no type lookup.
    if (engine::widgets::Sprite* sprite = itemIcon.get()) sprite->SetSpriteName(icon);
    // A multiplier of 5 reads "5 x".
    Fill(name, multiplier + " x", textColor);
}

void UIPromoPackItemListing::SetLeftSide(std::int32_t id, bool isPerk, const std::string& icon,
                                         const std::string& name,
                                         const std::string& multiplierValue,
                                         const std::string& multiplierSign,
                                         engine::Color textColor) {
    SetIcon(id, isPerk, icon);
    // The sign is the caller's: "30" and "%" read "30 %".
    Fill(name, multiplierValue + " " + multiplierSign, textColor);
}

void UIPromoPackItemListing::SetRightSide(std::int32_t id, bool isPerk, const std::string& icon,
                                          const std::string& name, const std::string& multiplier,
                                          engine::Color textColor) {
    SetIcon(id, isPerk, icon);
    Fill(name, multiplier + " x", textColor);
}

}  // namespace zolt
