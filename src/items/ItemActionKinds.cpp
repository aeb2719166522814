// The texts, rows and after-use steps of the items that stand for one action each: the hero
// preset switch and reset, the march preset reset, the rename, the march recall, the skill tree
// reset and the teleports.
#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "heroes/Hero.h"
#include "heroes/HeroHandler.h"
#include "items/ItemChangeName.h"
#include "items/ItemEquipHeroPreset.h"
#include "items/ItemMarchRecall.h"
#include "items/ItemOperations.h"
#include "items/ItemResetHeroPreset.h"
#include "items/ItemResetHeroSkills.h"
#include "items/ItemResetMarchPreset.h"
#include "items/ItemTeleport.h"
#include "items/ItemTexts.h"
#include "items/UIItem.h"
#include "map/KingdomGridHandler.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIHooks.h"
#include "ui/UISwitchViewButton.h"
#include "ui/UIWindow.h"

#include <string>
#include <string_view>

namespace zolt {

namespace {

// A description term without placeholders, fixed with its line length.
std::string Fixed(std::string_view term, int lineLength) {
    // The empty list means there is nothing to replace in the text. Callers in this file pass a
    // line length of 50 for the preset and rename texts and 40 for the skill reset and teleport
    // texts.
    return ItemTexts::Format(term, {}, lineLength);
}

}  // namespace

// --- hero preset switch
std::string ItemEquipHeroPreset::GetIconSpriteName() const {
    return "useHeroPreset";
}
std::string ItemEquipHeroPreset::GetTitle() const {
    return ScriptLocalization::EquipHeroPresetItem();
}
std::string ItemEquipHeroPreset::GetDescription() const {
    return Fixed("EquipHeroPresetItemDescription", 50);
}
// The caller's wish for a use button is ignored, because `InfoDisplay` hides it and offers the
// info dialog instead. That dialog takes its description straight from `ScriptLocalization`, while
// the row's description goes through `Fixed` with length 50.
void ItemEquipHeroPreset::SetItemForDisplay(UIItem& uiItem, bool /*useButtonVisible*/) {
    InfoDisplay(uiItem, ScriptLocalization::EquipHeroPresetItem(),
                ScriptLocalization::EquipHeroPresetItemDescription());
}
// With `shown` false the purchase button's visibility is left as it was found; only its handler,
// the texts and the hidden use button are set.
void ItemEquipHeroPreset::SetItemForBuy(UIItem& uiItem) {
    BuyRow(uiItem, /*shown=*/false);
}
// Differs from the buy row in two ways: a click runs `BuyAndUseItem`, and the owned amount is not
// written.
void ItemEquipHeroPreset::SetItemForBuyAndUse(UIItem& uiItem) {
    BuyAndUseRow(uiItem, /*shown=*/false);
}

// --- hero preset reset
std::string ItemResetHeroPreset::GetIconSpriteName() const {
    return "resetHeroPreset";
}
std::string ItemResetHeroPreset::GetTitle() const {
    return ScriptLocalization::ResetHeroPresetItem();
}
std::string ItemResetHeroPreset::GetDescription() const {
    return Fixed("ResetHeroPresetItemDescription", 50);
}
void ItemResetHeroPreset::SetItemForDisplay(UIItem& uiItem, bool /*useButtonVisible*/) {
    InfoDisplay(uiItem, ScriptLocalization::ResetHeroPresetItem(),
                ScriptLocalization::ResetHeroPresetItemDescription());
}
void ItemResetHeroPreset::SetItemForBuy(UIItem& uiItem) {
    BuyRow(uiItem, /*shown=*/false);
}
void ItemResetHeroPreset::SetItemForBuyAndUse(UIItem& uiItem) {
    BuyAndUseRow(uiItem, /*shown=*/false);
}

// --- march preset reset
std::string ItemResetMarchPreset::GetIconSpriteName() const {
    return "resetMarchPreset";
}
std::string ItemResetMarchPreset::GetTitle() const {
    return ScriptLocalization::ResetMarchPresetItem();
}
std::string ItemResetMarchPreset::GetDescription() const {
    return Fixed("ResetMarchPresetItemDescription", 50);
}
void ItemResetMarchPreset::SetItemForDisplay(UIItem& uiItem, bool /*useButtonVisible*/) {
    InfoDisplay(uiItem, ScriptLocalization::ResetMarchPresetItem(),
                ScriptLocalization::ResetMarchPresetItemDescription());
}
void ItemResetMarchPreset::SetItemForBuy(UIItem& uiItem) {
    BuyRow(uiItem, /*shown=*/false);
}
void ItemResetMarchPreset::SetItemForBuyAndUse(UIItem& uiItem) {
    BuyAndUseRow(uiItem, /*shown=*/false);
}

// --- rename
std::string ItemChangeName::GetIconSpriteName() const {
    return "playerRenameItem";
}
std::string ItemChangeName::GetTitle() const {
    return ScriptLocalization::playerRenameItemName();
}
std::string ItemChangeName::GetDescription() const {
    return Fixed("playerRenameItemDescription", 50);
}
// Unlike the preset kinds, the dialog reuses the row's own title and description, so its text also
// carries the line length of 50.
void ItemChangeName::SetItemForDisplay(UIItem& uiItem, bool /*useButtonVisible*/) {
    InfoDisplay(uiItem, GetTitle(), GetDescription());
}
void ItemChangeName::SetItemForBuy(UIItem& uiItem) {
    BuyRow(uiItem, /*shown=*/false);
}
void ItemChangeName::SetItemForBuyAndUse(UIItem& uiItem) {
    BuyAndUseRow(uiItem, /*shown=*/false);
}

// --- march recall
std::string ItemMarchRecall::GetIconSpriteName() const {
    return "marchRecall";
}
std::string ItemMarchRecall::GetTitle() const {
    return ScriptLocalization::MarchRecall();
}
// Taken directly from `ScriptLocalization`, without the line length that `Fixed` would apply.
std::string ItemMarchRecall::GetDescription() const {
    return ScriptLocalization::MarchRecallDescription();
}
// The dialog has its own title and description terms here, so changing the row's texts does not
// change what the info button shows.
void ItemMarchRecall::SetItemForDisplay(UIItem& uiItem, bool /*useButtonVisible*/) {
    InfoDisplay(uiItem, ScriptLocalization::MarchRecallInfo(),
                ScriptLocalization::MarchRecallInfoDescription());
}
void ItemMarchRecall::SetItemForBuy(UIItem& uiItem) {
    BuyRow(uiItem, /*shown=*/false);
}
void ItemMarchRecall::SetItemForBuyAndUse(UIItem& uiItem) {
    BuyAndUseRow(uiItem, /*shown=*/false);
}

// --- skill tree reset

std::string ItemResetHeroSkills::GetTitle() const {
    return Fixed("ResetHeroSkillTreeItem", 40);
}

std::string ItemResetHeroSkills::GetDescription() const {
    return Fixed("ResetHeroSkillTreeItemDescription", 40);
}

namespace {

// The row's `action` behind the skill-reset confirmation.
void ConfirmResetThen(UIItem& uiItem, void (UIItem::*action)()) {
    // The callback runs after the player has answered, when the row may no longer be there, so it
    // holds a `Ref` and tests it before calling. Passing the action as a member pointer lets use
    // and buy-and-use share one dialog.
    ItemOperations::Confirm("ItemResetHeroSkills",
                            ScriptLocalization::ResetHeroSkillTreeConfirmationTitle(),
                            ScriptLocalization::ResetHeroSkillTreeConfirmationDescription(),
                            [row = engine::Ref<UIItem>(&uiItem), action] {
                                if (UIItem* r = row.get()) (r->*action)();
                            });
}

// A click goes from this handler to `CheckForConfirmationBeforeUse`, then to the dialog, and from
// there to the row's `UseItem`. The row is tested twice on that path, once at the click and once
// at the confirmation.
std::function<void()> ConfirmedUse(UIItem& uiItem) {
    return [row = engine::Ref<UIItem>(&uiItem)] {
        if (UIItem* r = row.get()) ItemResetHeroSkills::CheckForConfirmationBeforeUse(*r);
    };
}

}  // namespace

// Returns as soon as the dialog has been requested; a caller must not assume that the item has
// been used by then.
void ItemResetHeroSkills::CheckForConfirmationBeforeUse(UIItem& uiItem) {
    ConfirmResetThen(uiItem, &UIItem::UseItem);
}

// The purchase waits for the confirmation as well, so declining costs the player nothing.
void ItemResetHeroSkills::CheckForConfirmationBeforeBuyAndUse(UIItem& uiItem) {
    ConfirmResetThen(uiItem, &UIItem::BuyAndUseItem);
}

void ItemResetHeroSkills::SetItemForDisplay(UIItem& uiItem, bool useButtonVisible) {
    // The base filling has to come first, since it clears the use button's handlers; a
    // confirmation bound before it would be lost.
    Item::SetItemForDisplay(uiItem, useButtonVisible);
    uiItem.SetIconSize(92, 92);
    // Rows can be refilled, so the info button is hidden explicitly in case an earlier filling
    // left it shown.
    uiItem.SetInfoButtonState(false);
    if (auto* use = uiItem.useButton.get()) use->onClick.Add(ConfirmedUse(uiItem));
}

void ItemResetHeroSkills::SetItemForBuy(UIItem& uiItem) {
    // Only the use button asks for confirmation. The purchase button runs `BuyItem` directly,
    // which is not the reset. The handler is built before the base filling clears the buttons but
    // bound after it, so it survives.
    BuyRowWithUse(uiItem, ConfirmedUse(uiItem));
}

void ItemResetHeroSkills::SetItemForBuyAndUse(UIItem& uiItem) {
    // `BuyAndUseRow` is not used here because it would bind `BuyAndUseItem` straight to the
    // purchase button, and a click would then skip the confirmation. The steps it would do are
    // repeated with the confirming handler in its place.
    Item::SetItemForBuyAndUse(uiItem);
    if (auto* purchase = uiItem.purchaseButton.get())
        purchase->onClick.Add([row = engine::Ref<UIItem>(&uiItem)] {
            if (UIItem* r = row.get()) CheckForConfirmationBeforeBuyAndUse(*r);
        });
    uiItem.SetUseButtonState(false);
}

void ItemResetHeroSkills::AfterUseItem(Item& /*item*/, std::uint32_t /*amount*/,
                                       const Response& /*response*/) {
    // Resets the skill tree held on the client once the server has accepted the use. Without a
    // hero handler or a hero this step is skipped, but the success dialog below is still shown.
    if (HeroHandler* heroes = Game::Instance().HeroHandler.get(); heroes && heroes->Hero)
        heroes->Hero->ResetHeroSkillTree();
    if (GameManager* hub = GameManager::Instance())
        hub->ShowGeneralModal(ScriptLocalization::ResetHeroSkillTreeModalTitle(), {},
                              ScriptLocalization::ResetHeroSkillTreeModalDescriptionSuccesful(),
                              /*hideExisting=*/false);
}

// --- teleports

std::string ItemTeleport::GetIconSpriteName() const {
    // `None` leaves the switch and ends in an empty sprite name. There is no default label, so a
    // compiler that warns about unhandled enumerators can point here when a teleport type is
    // added.
    switch (m_Type) {
        case Type::Beginner:
            return "teleport_beginner";
        case Type::Advanced:
            return "teleport_advanced";
        case Type::Random:
            return "teleport_random";
        case Type::None:
            break;
    }
    return {};
}

// The title and description switches follow the icon's: a new type needs a case in each of the
// three, or its row gets an empty string.
std::string ItemTeleport::GetTitle() const {
    switch (m_Type) {
        case Type::Beginner:
            return Fixed("BeginnerTeleport", 40);
        case Type::Advanced:
            return Fixed("AdvancedTeleport", 40);
        case Type::Random:
            return Fixed("RandomTeleportTitle", 40);
        case Type::None:
            break;
    }
    return {};
}

std::string ItemTeleport::GetDescription() const {
    switch (m_Type) {
        case Type::Beginner:
            return Fixed("BeginnerTeleportDescription", 40);
        case Type::Advanced:
            return Fixed("AdvancedTeleportDescription", 40);
        case Type::Random:
            return Fixed("RandomTeleportDescription", 40);
        case Type::None:
            break;
    }
    return {};
}

void ItemTeleport::SetItemForDisplay(UIItem& uiItem, bool useButtonVisible) {
    // Set before the branch because `UseDisplay` leaves the icon size alone; `InfoDisplay` sets
    // the same 92 by 92 again.
    uiItem.SetIconSize(92, 92);
    if (m_Type == Type::Random) {
        // A random teleport needs no target, so it can be used from the row, with the use button
        // as the caller asked. The other types show the info dialog and no use button. Both
        // branches set the info button's state, so a row that changes type keeps nothing from its
        // last filling.
        UseDisplay(uiItem, useButtonVisible);
        uiItem.SetInfoButtonState(false);
    } else {
        InfoDisplay(uiItem, ScriptLocalization::TeleportInfo(),
                    ScriptLocalization::TeleportInfoDescription());
    }
}

void ItemTeleport::SetItemForBuy(UIItem& uiItem) {
    BuyRow(uiItem, /*shown=*/false);
}

// The teleport type plays no part here: a beginner, advanced or random teleport gets the same
// handler, the row's `BuyAndUseItem`.
void ItemTeleport::SetItemForBuyAndUse(UIItem& uiItem) {
    BuyAndUseRow(uiItem, /*shown=*/false);
}

void ItemTeleport::AfterUseItem(Item& /*item*/, std::uint32_t /*amount*/,
                                const Response& /*response*/) {
    // A teleport to a chosen tile is followed up by the map; only a random one lands here.
    if (m_Type != Type::Random) return;
    UIWindow::CloseAll();
    // Raised before the view is switched, so the flag is already set if opening the kingdom view
    // enables the grid.
    KingdomGridHandler::refreshOnEnable = true;
    const UIHolders* holders = UIHooks::Hub();
    // Each link may be missing: the holders, their components, the button and its view script. If
    // one is, the windows are already closed and the refresh flag stays raised, but the view does
    // not change and a warning is logged.
    engine::GameObject* button =
        holders && holders->uiComponents ? holders->uiComponents->switchViewButton.get() : nullptr;
    if (auto* view = button ? button->GetComponent<UISwitchViewButton>() : nullptr)
        view->OpenKingdomView();
    else
        engine::Log::Warning("ItemTeleport: the scene has no view switch; the city stays");
}

}  // namespace zolt
