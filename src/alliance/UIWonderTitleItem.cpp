/*
 * Fills one title row from a WonderTitle and handles the tap that gives the title away. Both
 * fillers start with SetCommon, which stores titleId; SetPlayer and AssignTitle read that field,
 * so a row must be filled before it is tapped. The two modes use the icon pair in opposite ways:
 * the active icon marks a held title in show mode and a free one in assign mode. A tap only opens
 * the confirmation; the request runs from callbacks that hold the dialog and copied ids, not the
 * row.
 */
#include "alliance/UIWonderTitleItem.h"

#include "alliance/AllianceSupport.h"
#include "alliance/WonderTitle.h"
#include "alliance/WonderTitleKind.h"
#include "core/Bonuses.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Tweener.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Sprite.h"
#include "map/CastleCacheResource.h"
#include "map/KingdomsHandler.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIWindow.h"

#include <memory>

namespace zolt {

namespace {

// SetPlayer's colour choice needs every honour id to stay at or below this one; NotAssigned (99)
// would fall on the red side.
constexpr std::int32_t kLastHonourTitle = static_cast<std::int32_t>(WonderTitleKind::Architect);

// The title's icon sprite: "the" followed by the kind's name.
std::string IconOf(std::int32_t id) {
    // The term starts with the three characters "The" for any id, so the cut below stays in range:
    // 2 gives "TheQueen" and then "theQueen", 42 gives "the42".
    const std::string term = WonderTitleTerm(id);
    return "the" + term.substr(3);
}

void Show(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

// Switches the object that carries the sprite, so components beside it, such as the active icon's
// tween, go with it.
void Show(const engine::Ref<engine::widgets::Sprite>& sprite, bool shown) {
    if (sprite) sprite->gameObject().SetActive(shown);
}

}  // namespace

std::string UIWonderTitleItem::GettitleBonusesString(const WonderTitle& title) {
    std::string text;
    for (const auto& [type, value] : title.BonusesList) {
        if (!text.empty()) text += ", ";
        // All resources is -1 and has no name among the bonus types, so it is told apart before
        // TypeName is asked.
        const std::string term = type == WonderTitle::kAllResources
                                     ? std::string("HeroSkillAllResources")
                                     : "HeroSkill" + std::string(Bonuses::TypeName(type));
        // The sign comes from the number alone: 10 prints as "10% " and -5 as "-5% ".
        text += std::to_string(value) + "% " + ScriptLocalization::Translate(term);
    }
    return text;
}

void UIWonderTitleItem::SetCommon(std::uint32_t id, const WonderTitle& title) {
    // Stored first, because the name and icon below and the colour in SetPlayer are derived from
    // the field.
    titleId = static_cast<std::int32_t>(id);
    if (nameLabel) nameLabel->SetText(ScriptLocalization::Translate(WonderTitleTerm(titleId)));
    if (descriptionLabel) descriptionLabel->SetText(GettitleBonusesString(title));
    const std::string icon = IconOf(titleId);
    if (activeIcon) activeIcon->SetSpriteName(icon);
    if (inactiveIcon) inactiveIcon->SetSpriteName(icon);
}

void UIWonderTitleItem::SetPlayer(const WonderTitle& title) {
    // A free title leaves the old holder's text in the label; that does not show, since both
    // callers hide playerPart then.
    if (!title.AssignedPlayer) return;
    const Player& holder = *title.AssignedPlayer;
    if (playerLabel)
        playerLabel->SetText(ScriptLocalization::WonderTitleAssignedTo() + " <" +
                             engine::widgets::EscapeSymbols(holder.AllianceAcronym) + ">" +
                             engine::widgets::EscapeSymbols(holder.UserName));
    if (playerBackground) playerBackground->SetColor(titleId > kLastHonourTitle ? red : green);
}

void UIWonderTitleItem::SetShowValues(std::uint32_t id, const WonderTitle& title) {
    SetCommon(id, title);
    const bool held = title.AssignedPlayer.has_value();
    Show(playerPart, held);
    Show(noPlayerPart, !held);
    Show(activeIcon, held);
    Show(inactiveIcon, !held);
    // The pulse belongs to assign mode; going back to its beginning before it stops keeps the icon
    // from staying at a scale halfway through.
    if (activeIconTween) {
        activeIconTween->ResetToBeginning();
        activeIconTween->SetEnabled(false);
    }
    SetPlayer(title);
}

void UIWonderTitleItem::SetAssignValues(std::uint32_t id, const WonderTitle& title) {
    SetCommon(id, title);
    const bool held = title.AssignedPlayer.has_value();
    // A free title shows neither part here: the pulsing active icon alone marks it as available.
    Show(noPlayerPart, false);
    Show(playerPart, held);
    Show(activeIcon, !held);
    Show(inactiveIcon, held);
    if (activeIconTween) {
        activeIconTween->ResetToBeginning();
        activeIconTween->SetEnabled(true);
        activeIconTween->PlayForward();
    }
    // Set before the pressed sprite is chosen from it. The flag affects the look only; AssignTitle
    // does not read it.
    colorFeedback = !held;
    if (button) button->SetPressedSprite(colorFeedback ? "title_row_pressed" : "");
    SetPlayer(title);
}

void UIWonderTitleItem::AssignTitle() {
    GameManager* hub = GameManager::Instance();
    if (!hub || !hub->uiModals) return;
    // The cast gives null when the selected tile has no resource or one that is not a castle, and
    // the tap then does nothing.
    const auto castle =
        std::dynamic_pointer_cast<CastleCacheResource>(hub->GetActiveTileCacheResource());
    if (!castle) return;
    UIGeneralModalWithConfirmation* modal = hub->uiModals->generalModalWithConfirmation.get();
    if (!modal) return;
    // Copied before the dialog opens, so a new tile selection or a rebuilt row cannot change who
    // gets which title.
    const std::int32_t kingdom = KingdomsHandler::GetRealKingdomId(castle->GridPosition());
    const std::int32_t owner = castle->OwnerID();
    const std::int32_t title = titleId;
    const engine::Ref<UIGeneralModalWithConfirmation> held(modal);
    modal->SetValues(
        [held, kingdom, owner, title] {
            // Looked up again, because the player may confirm long after the tap.
            if (GameManager* running = GameManager::Instance())
                running->AssignTitle(kingdom, owner, title, [](bool success) {
                    if (success) {
                        UIWindow::GoBack();
                        return;
                    }
                    alliance::Toast(ScriptLocalization::ActionNotCompleted(),
                                    ScriptLocalization::WonderTitleError(), alliance::kErrorIcon);
                });
            // The dialog closes as soon as the request is handed over; the reply's callback uses
            // neither the dialog nor the row.
            if (held) held->CloseModal();
        },
        [held] {
            if (held) held->CloseModal();
        },
        ScriptLocalization::AssignTitleConfirmationTitle(),
        ScriptLocalization::AssignTitleConfirmationText());
    UIModal::Show(&modal->gameObject(), 0, true);
}

}  // namespace zolt
