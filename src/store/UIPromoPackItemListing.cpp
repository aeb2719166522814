#include "store/UIPromoPackItemListing.h"

#include "core/Bonuses.h"
#include "core/Perks.h"
#include "data/TextureHandler.h"
#include "engine/widgets/Markup.h"

namespace zolt {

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
    if (id < 0) {
        sprite->SetSpriteName(icon);
        return;
    }
    const BonusImageDetails* image =
        isPerk ? Perks::GetPerkImageDetails(id) : Bonuses::GetBonusImageDetails(id);
    sprite->SetSpriteName(image ? std::string(image->imageName) : std::string());
    if (const TextureHandler* textures = TextureHandler::Instance(); textures && image)
        sprite->SetAtlas(image->atlas == BonusImageDetails::Atlas::Research
                             ? textures->researchAtlas.Reference
                             : textures->gameAtlas.Reference);
}

void UIPromoPackItemListing::Set(const std::string& icon, const std::string& name,
                                 const std::string& multiplier, engine::Color textColor) {
    if (engine::widgets::Sprite* sprite = itemIcon.get()) sprite->SetSpriteName(icon);
    Fill(name, multiplier + " x", textColor);
}

void UIPromoPackItemListing::SetLeftSide(std::int32_t id, bool isPerk, const std::string& icon,
                                         const std::string& name,
                                         const std::string& multiplierValue,
                                         const std::string& multiplierSign,
                                         engine::Color textColor) {
    SetIcon(id, isPerk, icon);
    Fill(name, multiplierValue + " " + multiplierSign, textColor);
}

void UIPromoPackItemListing::SetRightSide(std::int32_t id, bool isPerk, const std::string& icon,
                                          const std::string& name, const std::string& multiplier,
                                          engine::Color textColor) {
    SetIcon(id, isPerk, icon);
    Fill(name, multiplier + " x", textColor);
}

}  // namespace zolt
