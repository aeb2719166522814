/*
 * Lets the player type a new name and pays for it with one rename item, owned or bought on the
 * spot. Each showing fills in the current name and settles which item will pay; `SubmitName`
 * relies on that choice and hands the stripped name to the hub. The outcome arrives through
 * `GameManager::UpdateUserName`, which is listened to only while the modal is enabled.
 * `strippedText` carries the submitted name from the request to that answer.
 */
#include "account/UIModalChangeName.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/User.h"
#include "data/ActionExtensions.h"
#include "data/Utils.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Sprite.h"
#include "items/Item.h"
#include "items/ItemChangeName.h"
#include "items/ItemsHandler.h"
#include "services/AppsFlyerManager.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModal.h"

#include <string>

namespace zolt {

namespace w = engine::widgets;
using L = ScriptLocalization;

namespace {

// Channels run from 0 to 1, so 0.2745 is 70 of 255. The first two tint the button, the third
// colours the info text.
constexpr engine::Color kWithItem{0.2745f, 0.5529f, 0.5647f, 1};
constexpr engine::Color kWithoutItem{0.8471f, 0.4353f, 0.1373f, 1};
constexpr engine::Color kMissingText{1, 0.4549f, 0.4549f, 1};

// Empty when no user is loaded or the user has no name, so callers need no null check.
std::string CurrentName() {
    const auto& user = Game::Instance().User;
    return user && user->Name() ? *user->Name() : std::string();
}

// Colours the sprite on the button's own object; a button without one keeps its look.
void TintButton(w::Button* button, engine::Color color) {
    if (!button) return;
    if (auto* sprite = button->gameObject().GetComponent<w::Sprite>()) sprite->SetColor(color);
}

}  // namespace

void UIModalChangeName::OnEnable() {
    if (nameInput) {
        const std::string name = CurrentName();
        nameInput->SetDefaultText(name);
        nameInput->SetValue(name);
        nameInput->SetSelected(true);
    }
    // Paired with the removal in `OnDisable`; without it each further showing would add another
    // handler.
    GameManager::UpdateUserName.Add(this, &UIModalChangeName::OnUpdateUserName);
    UpdateCharsLeft();
    ChooseItem();
}

void UIModalChangeName::OnDisable() {
    GameManager::UpdateUserName.Remove(this, &UIModalChangeName::OnUpdateUserName);
}

void UIModalChangeName::OnValueChanged() {
    UpdateCharsLeft();
}

// Counts code points, not bytes: "Zoë" takes four bytes in UTF-8 but shows as 3/12. The raw input
// is counted, before markup is stripped. This only displays the limit and does not enforce it.
void UIModalChangeName::UpdateCharsLeft() {
    if (!charsLeftLabel) return;
    const std::size_t length = nameInput ? w::CodePointCount(nameInput->value()) : 0;
    charsLeftLabel->SetText(std::to_string(length) + "/" + std::to_string(kMaxNameLength));
}

// An owned item wins over the store's, so gold is asked for only when the inventory has none. The
// earlier choice is cleared first, because the item may have been spent since the last showing.
void UIModalChangeName::ChooseItem() {
    changePlayerNameItem = nullptr;
    userHasItem = false;
    if (const auto& items = Game::Instance().Items) {
        for (const auto& item : items->GetMyItems(ItemsHandler::ItemCategory::Special))
            if (dynamic_cast<const ItemChangeName*>(item.get())) {
                changePlayerNameItem = item;
                userHasItem = true;
                break;
            }
        if (!changePlayerNameItem) changePlayerNameItem = items->GetChangeNameStoreItem();
    }
    if (changeNameButton) changeNameButton->SetIsEnabled(changePlayerNameItem != nullptr);
    // Must return before the price text below, which reads `GoldCost` from the item.
    if (!changePlayerNameItem) {
        if (infoLabel) infoLabel->SetText("");
        return;
    }
    if (userHasItem) {
        if (infoLabel) {
            infoLabel->SetText(L::ChangePlayerNameUseItemInfo());
            infoLabel->SetColor(engine::Color::White());
        }
        if (changeNameButtonLabel) changeNameButtonLabel->SetText(L::Change());
        TintButton(changeNameButton.get(), kWithItem);
        return;
    }
    if (infoLabel) {
        // The inner call fills in the amount, the outer one the price; the amount is fixed at one
        // because a rename uses a single item.
        infoLabel->SetText(L::Replace(L::Replace(L::ChangePlayerNameItemMissing(), "{AMOUNT}", "1"),
                                      "{GOLD_COST}",
                                      Utils::FormatNumber(changePlayerNameItem->GoldCost)));
        infoLabel->SetColor(kMissingText);
    }
    if (changeNameButtonLabel) changeNameButtonLabel->SetText(L::BuyAndUse());
    TintButton(changeNameButton.get(), kWithoutItem);
}

void UIModalChangeName::SubmitName() {
    if (!nameInput) return;
    // Stripped before the checks, so input made only of markup counts as empty. Kept in the member
    // because the success handler needs it after the request has gone out.
    strippedText = w::StripSymbols(nameInput->value());
    if (strippedText.empty() || strippedText == CurrentName()) return;
    GameManager* hub = GameManager::Instance();
    if (hub && changePlayerNameItem) {
        // Follows the choice made when the modal opened. Buying goes ahead only if the gold check
        // passes.
        if (userHasItem) {
            hub->UseItem(changePlayerNameItem, 1, nullptr, strippedText);
        } else if (GameManager::CheckIfEnoughGoldAvailable(changePlayerNameItem->GoldCost)) {
            hub->BuyAndUseItem(changePlayerNameItem, 1, nullptr, strippedText);
        }
    }
    AppsFlyerManager::TrackEvent(AppsFlyerEvent::EventName::changeName);
}

// A refusal leaves the modal open with the typed text, so the player can try another name. The
// labels and the closing are for success alone.
void UIModalChangeName::OnUpdateUserName(bool valid) {
    if (!valid) {
        if (infoLabel) {
            engine::Color red;
            w::ParseHexColor("D8004CFF", red);
            infoLabel->SetColor(red);
            infoLabel->SetText(L::ChangeNameErrorMessage());
        }
        return;
    }
    // Escaped for display only; the request carried the unescaped text.
    const std::string shown = w::EscapeSymbols(strippedText);
    if (profileNameLabel) profileNameLabel->SetText(shown);
    if (heroNameLabel) heroNameLabel->SetText(L::LordOfPlayerName() + " " + shown);
    UIModal::HideAll();
    ActionExtensions::Fire(HubHooks::ShowNotification, L::ConfirmationGetItemTitle(),
                           L::ChangeNameSuccessMessage(), std::string("advisor_circle"));
}

}  // namespace zolt
