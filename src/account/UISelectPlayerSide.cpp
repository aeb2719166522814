/*
 * Lets the player pick a side, or change it by spending an item, and then moves on to the next
 * screen. OnEnable lays out the window from the user's current side and looks up the change item,
 * which HandleUseItem spends later. Both side buttons end in ChooseSide, which sends a free choice
 * to the hub or turns to the item when a side is already held. A free choice and a skip meet in
 * OnSetPlayerSide, which runs the follow-up and leaves the window. Work that has to wait for the
 * end of the frame runs as routines on the hub.
 */
#include "account/UISelectPlayerSide.h"

#include "account/UISelectPlayerSideButton.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/User.h"
#include "data/ActionExtensions.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Toggle.h"
#include "items/ItemChangePlayerSide.h"
#include "items/ItemsHandler.h"
#include "items/UIItems.h"
#include "quests/UIRecommendedQuest.h"
#include "services/MetricsEvents.h"
#include "services/MetricsManager.h"
#include "services/UIOnboarding.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <utility>

namespace zolt {

namespace {

using engine::widgets::AnchoredRect;

// The names are sent to the metrics as they stand; any value but North and South is reported as
// "None".
const char* SideName(PlayerSide side) {
    switch (side) {
        case PlayerSide::North: return "North";
        case PlayerSide::South: return "South";
        default: return "None";
    }
}

// A missing user reads as None, so callers handle it like a player who hasn't chosen yet.
PlayerSide CurrentSide() {
    const auto& user = Game::Instance().User;
    return user ? user->PlayerSide() : PlayerSide::None;
}

// One button's rectangle in a slot of the target: from its left plus `left` (relative `l`) to
// `r` plus `right`, 40 to 440 below its top.
void Place(UISelectPlayerSideButton* button, engine::GameObject* target, float l, int left,
           float r, int right) {
    if (!button || !target) return;
    auto* rect = button->gameObject().GetComponent<AnchoredRect>();
    if (!rect) return;
    rect->leftAnchor.Set(target, l, left);
    rect->rightAnchor.Set(target, r, right);
    // The relative value 1 is the target's top edge, so the offsets are negated to go down. The
    // slot is 440 - 40 = 400 units high.
    rect->topAnchor.Set(target, 1, -UISelectPlayerSide::kSlotTop);
    rect->bottomAnchor.Set(target, 1, -UISelectPlayerSide::kSlotBottom);
    // Applied once all four sides are set, so the rectangle isn't computed from a mix of old and
    // new anchors.
    rect->UpdateAnchors();
}

// Switches the items window to its store side, then scrolls its special items to `title` and
// shows it on a clean history. On the hub: the side window is gone by then.
engine::Routine IOpenItemsStore(std::string title) {
    GameManager* hub = GameManager::Instance();
    UIItems* items = hub && hub->uiScripts ? hub->uiScripts->uiItems.get() : nullptr;
    if (items && items->storeToggle && items->myItemsToggle) {
        // Both toggles may be off for the length of the swap, so neither setter is held back by
        // the rule that one must stay on. The rule is restored right after.
        items->storeToggle->SetOptionCanBeNone(true);
        items->myItemsToggle->SetOptionCanBeNone(true);
        items->storeToggle->SetValue(true);
        items->myItemsToggle->SetValue(false);
        items->storeToggle->SetOptionCanBeNone(false);
        items->myItemsToggle->SetOptionCanBeNone(false);
    }
    co_await engine::EndOfFrame();
    // The hub and its windows may have gone during the wait, so the pointers taken before it
    // aren't reused.
    hub = GameManager::Instance();
    items = hub && hub->uiScripts ? hub->uiScripts->uiItems.get() : nullptr;
    engine::GameObject* special =
        items && items->storeItems ? items->storeItems->specialItems.get() : nullptr;
    // Inactive children are searched too, because the items window is shown only after the scroll
    // and its list may still be inactive here.
    if (auto* list = special ? special->GetComponentInChildren<UIItemsTabContent>(
                                   engine::Inactive::Include)
                             : nullptr)
        list->ScrollToItem(std::move(title));
    if (hub && hub->uiWindows) UIWindow::ShowClean(hub->uiWindows->items.get(), true);
}

// OnSetPlayerSide calls GoBackClean just after this routine is started. Waiting for the end of the
// frame lets that finish first, so the modal is raised afterwards, on a cleared window history.
engine::Routine IShowDailyRewardClean() {
    co_await engine::EndOfFrame();
    UIWindow::ShowClean(nullptr, true);
    if (GameManager* hub = GameManager::Instance()) hub->ShowDailyRewardModal();
}

}  // namespace

void UISelectPlayerSide::Awake() {
    engine::Ref<UISelectPlayerSide> self(this);
    // Taking a member function pointer lets both sides share one handler. The Ref is checked at
    // each click, so a button that outlives this component calls nothing.
    const auto bind = [self](UISelectPlayerSideButton* side, void (UISelectPlayerSide::*call)()) {
        if (side && side->button)
            side->button->onClick.Add([self, call] {
                if (self) (self.get()->*call)();
            });
    };
    bind(chooseNorthSide.get(), &UISelectPlayerSide::SetPlayerSideNorth);
    bind(chooseSouthSide.get(), &UISelectPlayerSide::SetPlayerSideSouth);
    if (skipProcess)
        skipProcess->onClick.Add([self] {
            if (self) self->SkipProcess();
        });
}

void UISelectPlayerSide::OnEnable() {
    const auto& user = Game::Instance().User;
    // Id 10 gives remainder 0 and swaps the buttons, id 7 doesn't. Without a user they aren't
    // swapped and North stays on the left.
    SwitchSelectAdviserPositions(user && user->Id() % 2 == 0);
    const bool hasSide = CurrentSide() != PlayerSide::None;
    if (changeStateHolder) changeStateHolder->SetActive(hasSide);
    if (initialStateHolder) initialStateHolder->SetActive(!hasSide);
    if (hasSide) {
        SetActiveSide();
    } else {
        if (chooseNorthSide) chooseNorthSide->SetActive();
        if (chooseSouthSide) chooseSouthSide->SetActive();
    }
    // The call also refreshes `changePlayerSideItem`, so it has to run at every showing, before a
    // side button can be pressed.
    if (CheckAvailableChangeSideItems()) {
        if (useItemInfo) {
            useItemInfo->SetText(ScriptLocalization::ChangePlayerSideUseItemInfo());
            useItemInfo->SetColor({1, 1, 1, 1});
        }
        if (buyItemButton) buyItemButton->gameObject().SetActive(false);
    } else {
        if (buyItemButton) {
            engine::Ref<UISelectPlayerSide> self(this);
            // Set is used where Awake uses Add because this runs at every showing, and handlers
            // must not pile up on the button.
            buyItemButton->onClick.Set([self] {
                if (self) self->ShowBuyItem();
            });
            buyItemButton->gameObject().SetActive(true);
        }
        if (useItemInfo) {
            useItemInfo->SetText(ScriptLocalization::ChangePlayerSideItemMissing());
            useItemInfo->SetColor({1.0f, 116.0f / 255, 116.0f / 255, 1});
        }
    }
    if (closeButton) closeButton->SetActive(openFromUserProfile);
}

// The side is read from the user at the moment of hiding, not from a click, so closing the window
// without a choice logs "None".
void UISelectPlayerSide::OnDisable() {
    MetricsManager::LogEvent(std::string(MetricsEvents::kSelectUserSide),
                             {{"Player Side", SideName(CurrentSide())}});
}

void UISelectPlayerSide::SwitchSelectAdviserPositions(bool shouldSwitch) {
    engine::GameObject* target = buttonsTarget.get();
    UISelectPlayerSideButton* right = shouldSwitch ? chooseNorthSide.get() : chooseSouthSide.get();
    UISelectPlayerSideButton* left = shouldSwitch ? chooseSouthSide.get() : chooseNorthSide.get();
    // The halves mirror each other around the centre. In a target 1000 wide the right button spans
    // 508 to 969 and the left one 31 to 492, so both are 461 wide with 16 between them.
    Place(right, target, 0.5f, kSlotGap, 1, -kSlotEdge);
    Place(left, target, 0, kSlotEdge, 0.5f, -kSlotGap);
}

// Meant for a player who has a side: anything but North is taken as South, so None would grey the
// South button.
void UISelectPlayerSide::SetActiveSide() {
    const bool north = CurrentSide() == PlayerSide::North;
    UISelectPlayerSideButton* own = north ? chooseNorthSide.get() : chooseSouthSide.get();
    UISelectPlayerSideButton* other = north ? chooseSouthSide.get() : chooseNorthSide.get();
    if (own) own->SetSelected();
    if (other) other->SetActive();
}

bool UISelectPlayerSide::CheckAvailableChangeSideItems() {
    // Cleared first, so an item found at an earlier showing isn't kept once the player no longer
    // has one.
    changePlayerSideItem = nullptr;
    const auto& handler = Game::Instance().Items;
    if (!handler) return false;
    for (const auto& item : handler->GetMyItems(ItemsHandler::ItemCategory::Special)) {
        // The item is recognised by its class, and the first match is enough because one use
        // spends a single item.
        if (auto side = std::dynamic_pointer_cast<ItemChangePlayerSide>(item)) {
            changePlayerSideItem = std::move(side);
            return true;
        }
    }
    return false;
}

void UISelectPlayerSide::SetPlayerSideNorth() {
    ChooseSide(1);
}

void UISelectPlayerSide::SetPlayerSideSouth() {
    ChooseSide(2);
}

void UISelectPlayerSide::ChooseSide(int side) {
    // With a side already set the argument isn't used: the own side's button takes no clicks, so a
    // press means the other side, and the item does the change.
    if (CurrentSide() != PlayerSide::None) {
        HandleUseItem();
        return;
    }
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    engine::Ref<UISelectPlayerSide> self(this);
    hub->SetPlayerSide(side, [self](bool success) {
        if (self) self->OnSetPlayerSide(success);
    });
}

// Without an item the press leads to the store. With one, the window is hidden right after UseItem
// is called, without waiting here for its outcome.
void UISelectPlayerSide::HandleUseItem() {
    if (!changePlayerSideItem) {
        ShowBuyItem();
        return;
    }
    GameManager* hub = GameManager::Instance();
    if (hub) hub->UseItem(changePlayerSideItem, 1, nullptr, std::nullopt);
    if (hub && hub->uiWindows) UIWindow::Hide(hub->uiWindows->selectPlayerSide.get());
}

void UISelectPlayerSide::ShowBuyItem() {
    if (GameManager* hub = GameManager::Instance())
        hub->StartRoutine(IOpenItemsStore(ScriptLocalization::ChangePlayerSideItemName()));
}

void UISelectPlayerSide::SkipProcess() {
    // The flag is saved to the device before the flow goes on. The success path is then reused
    // although no side was sent, so the user may still have none in AfterProcess.
    engine::Preferences::SetString(GameManager::kSideSelectionDisplayedKey, "true");
    engine::Preferences::Save();
    OnSetPlayerSide(true);
}

void UISelectPlayerSide::OnSetPlayerSide(bool success) {
    if (success) {
        AfterProcess();
    } else if (GameManager* hub = GameManager::Instance()) {
        hub->ShowGeneralModal(ScriptLocalization::Error(), "", ScriptLocalization::Error(), true);
    }
    // The window is left after a refusal as well as after a success.
    UIWindow::GoBackClean();
}

void UISelectPlayerSide::AfterProcess() {
    UpdateGraphics();
    GameManager* hub = GameManager::Instance();
    // Either condition is enough for the daily reward. A player who has completed no onboarding
    // and didn't come from the profile goes on to the tutorial below.
    if (UIOnboarding::IsOnboardCompleted() || openFromUserProfile) {
        if (hub) hub->StartRoutine(IShowDailyRewardClean());
        return;
    }
    ActionExtensions::Fire(HubHooks::ActivateOnboarding);
    // Raised after the event, so handlers that run inside Fire still see the earlier value.
    GameManager::isOnboardingActive = true;
}

// The pictures are computed from the stored user, so the new side must be in it before this is
// called. Each target is checked by itself, and a missing one doesn't stop the others.
void UISelectPlayerSide::UpdateGraphics() {
    GameManager* hub = GameManager::Instance();
    const auto& user = Game::Instance().User;
    if (hub && hub->uiScripts)
        if (UIRecommendedQuest* adviser = hub->uiScripts->uiRecommendedQuestAdviser.get())
            adviser->UpdateAdviser();
    if (user && hub && hub->uiComponents && hub->uiComponents->userAvatar)
        hub->uiComponents->userAvatar->SetSpriteName(user->ComputeAvatarSpriteName());
    SetCityPlayerSideFlag();
}

void UISelectPlayerSide::SetCityPlayerSideFlag() {
    if (cityPlayerSideFlag) cityPlayerSideFlag->gameObject().SetActive(false);
}

}  // namespace zolt
