/*
 * Fills the object's texture widget from `TextureHandler` when enabled and, if asked, empties it
 * when disabled. `selectedTexture` picks the getter, and the widget's own `HasTexture` is the
 * state that links the two halves: it decides whether a load is needed and whether there is
 * anything to clear.
 */
#include "data/MemoryManagedUITexture.h"

#include "data/TextureHandler.h"
#include "engine/Log.h"
#include "engine/Memory.h"

namespace zolt {

using engine::widgets::Texture;

void MemoryManagedUITexture::OnEnable() {
    loadedUITexture = GetComponent<Texture>();
    Texture* widget = loadedUITexture.get();
    // A texture already on the widget is kept, whatever `selectedTexture` says.
    if (!widget || widget->HasTexture()) return;
    TextureHandler::Texture texture;
    switch (selectedTexture) {
        case TextureLoaded::Onboarding_Chick:
            texture = TextureHandler::GetOnboardingChick();
            break;
        case TextureLoaded::CityBackgroundUrban:
            texture = TextureHandler::GetBackgroundUrbanZone();
            break;
        case TextureLoaded::CityBackgroundRural:
            texture = TextureHandler::GetBackgroundRuralZone();
            break;
        case TextureLoaded::QenLogo:
            texture = TextureHandler::GetQenLogo();
            break;
        case TextureLoaded::InviteFriends:
            texture = TextureHandler::GetInviteFriends();
            break;
        case TextureLoaded::GiftFriends:
            texture = TextureHandler::GetGiftFriends();
            break;
        case TextureLoaded::None:
        default:
            // No selection, or an unknown value, leaves the widget untouched without a warning.
            return;
    }
    if (!texture) {
        engine::Log::Warning("texture null");
        return;
    }
    // Only this picture resizes its widget to the texture's own size, which must be read before
    // the move below empties `texture`.
    if (selectedTexture == TextureLoaded::Onboarding_Chick) {
        widget->SetKeepAspectRatio(engine::widgets::AspectRatioSource::Free);
        widget->SetDimensions(texture->width(), texture->height());
    }
    widget->SetTexture(std::move(texture));
}

void MemoryManagedUITexture::OnDisable() {
    Texture* widget = loadedUITexture.get();
    // Without the clearing the widget keeps its texture, and the next `OnEnable` returns early
    // instead of fetching it again.
    if (widget && widget->HasTexture() && clearMainTextureOnDisable) widget->ClearTexture();
    if (callGcOnDisable) {
        engine::Log::Info("Memory used before: {}", engine::Memory::GetTotalMemory(true));
        engine::Log::Info("Memory used after: {}", engine::Memory::GetTotalMemory(true));
    }
}

}  // namespace zolt
