/*
 * Draws one portrait's selection state and sends its avatar type when pressed. The press itself
 * changes no mark: once the hub reports success, the profile's pictures are redrawn and the
 * enclosing grid marks its portraits again from the stored user.
 */
#include "account/UIUserAvatar.h"

#include "account/UISelectUserAvatar.h"
#include "account/UIUserProfile.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "engine/GameObject.h"
#include "engine/widgets/Sprite.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"

namespace zolt {

namespace {

constexpr float kOtherAlpha = 0.7f;

}  // namespace

void UIUserAvatar::SetSelected(bool selected) {
    if (avatarSprite) avatarSprite->SetAlpha(selected ? 1.0f : kOtherAlpha);
    if (selectSprite) selectSprite->gameObject().SetActive(selected);
}

void UIUserAvatar::OnClick() {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    const auto& user = Game::Instance().User;
    const bool hasSide = user && user->PlayerSide() != PlayerSide::None;
    // A missing user counts as having no side. Such a player gets the explanation for Type2 and
    // sends nothing, while Type1 goes on to the request.
    if (!hasSide && selectedAvatar != User::AvatarType::Type1) {
        hub->ShowGeneralModal(ScriptLocalization::ChangePlayerSideWindowTitle(), "",
                              ScriptLocalization::UnlockMoreAvatarsInfo(), true);
        return;
    }
    engine::Ref<UIUserAvatar> self(this);
    hub->ChangeUserAvatar(static_cast<std::int32_t>(selectedAvatar), [self](bool taken) {
        // The answer comes later, so the hub is looked up again instead of reusing the pointer
        // from the click.
        GameManager* running = GameManager::Instance();
        if (!taken) {
            if (running)
                running->ShowGeneralModal(ScriptLocalization::Error(), "",
                                          ScriptLocalization::Error(), false);
            return;
        }
        // Done even when this portrait is gone by now, since the profile doesn't depend on it.
        if (running && running->uiScripts)
            if (UIUserProfile* profile = running->uiScripts->userProfile.get())
                profile->UpdateAvatars();
        // Climbs from the portrait's parent to the nearest object with the grid component and
        // stops there. If the portrait was destroyed, the loop starts at null and does nothing.
        for (engine::GameObject* up = self ? self->gameObject().parent() : nullptr; up;
             up = up->parent())
            if (auto* grid = up->GetComponent<UISelectUserAvatar>()) {
                grid->UpdateAvatars();
                break;
            }
    });
}

}  // namespace zolt
