/*
 * Runs one row of the gift list, from the first display through opening or clearing to the final
 * look. Set gives the row its gift and starts the countdown, and Start, which reads that gift,
 * applies the collected or expired look and connects the buttons. Opening and clearing are
 * coroutines that normally run on the hub and share Game's PlayerAllianceGifts list with the rest
 * of the game. Because the row may vanish or change while a request is under way, they look at it
 * again after each wait.
 */
#include "alliance/UIAllianceGift.h"

#include "alliance/AllianceGift.h"
#include "alliance/AllianceGiftReplies.h"
#include "alliance/AllianceGiftItem.h"
#include "alliance/UIAllianceGifts.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/ProfileHooks.h"
#include "data/ActionExtensions.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Sprite.h"
#include "items/Item.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "session/StartSceneManager.h"
#include "store/StorePackInfo.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace zolt {

namespace {

using engine::widgets::EscapeSymbols;

// The timer's key: InvokeRepeating and CancelInvoke must use the same name, or the countdown
// couldn't be stopped.
constexpr const char* kCountdown = "Countdown";
constexpr float kDimmedBackground = 0.3f;
constexpr float kDimmedIcon = 0.7f;

// The gift types whose opened rows keep their kind's icon: the gold prize of an alliance event,
// and the starter and special pack gifts, which give a bundle rather than one item.
constexpr std::array<std::uint32_t, 4> kKeepKindIcon{AllianceGift::kAllianceEventGoldPrize, 6, 7, 8};

void SetLabel(const engine::Ref<engine::widgets::Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void SetShown(const engine::Ref<engine::widgets::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

void EnableButton(const engine::Ref<engine::widgets::Button>& button, bool enabled) {
    if (button) button->SetIsEnabled(enabled);
}

// A gift request not answered 200: the button that sent it works again, and the error toast.
bool Refused(const Response& response, const engine::Ref<engine::widgets::Button>& button) {
    // Callers must return when this gives true. The button may be null, as it is when the row has
    // gone, and the toast is shown all the same.
    if (response.Code == Response::OK) return false;
    EnableButton(button, true);
    UIAllianceGifts::ShowFailure();
    return true;
}

void SetAlpha(const engine::Ref<engine::widgets::Sprite>& sprite, float alpha) {
    if (sprite) sprite->SetAlpha(alpha);
}

// Compares the pointers, not the gift IDs, so it removes just this very object. A gift that isn't
// in the list leaves it unchanged.
void EraseGift(const std::shared_ptr<AllianceGift>& gift) {
    auto& gifts = Game::Instance().PlayerAllianceGifts;
    gifts.erase(std::remove(gifts.begin(), gifts.end(), gift), gifts.end());
}

// Gives null if the hub, its scripts or the window is missing, so the result has to be tested.
UIAllianceGifts* GiftsWindow() {
    GameManager* hub = GameManager::Instance();
    return hub && hub->uiScripts ? hub->uiScripts->uiAllianceGifts.get() : nullptr;
}

}  // namespace

void UIAllianceGifts::ShowFailure() {
    ActionExtensions::Fire(HubHooks::ShowNotification, ScriptLocalization::ActionNotCompleted(),
                           ScriptLocalization::PleaseTryAgainLater(), std::string("error_icon"));
}

void UIAllianceGifts::ShowOpened(const std::string& rewards) {
    ActionExtensions::Fire(HubHooks::ShowNotification, ScriptLocalization::GiftOpenedTitle(),
                           ScriptLocalization::Rewards() + ": " + EscapeSymbols(rewards),
                           std::string("advisor_circle"));
}

std::string UIAllianceGift::RowName(std::uint32_t type) {
    std::uint32_t order = 0;
    // Both numbers are unsigned, so subtracting a larger type would wrap round to a huge value.
    // Such types all get 0 instead. Below the base a higher type gets a lower number: type 3 comes
    // two below type 1.
    if (type > kOrderBase)
        engine::Log::Warning("UIAllianceGift: gift type {} is above {}; it orders as {}", type,
                             kOrderBase, kOrderBase);
    else
        order = kOrderBase - type;
    return "ActiveAllianceGift_" + std::to_string(order);
}

std::string UIAllianceGift::PackText(const AllianceGift& gift) {
    // A PackId of -1 means the gift names no pack. That and a pack missing from StorePacksInfo
    // both give an empty text, which clears the label.
    if (gift.PackId == -1) return {};
    const auto& packs = Game::Instance().StorePacksInfo;
    const auto pack = std::find_if(packs.begin(), packs.end(), [&](const auto& info) {
        return info && info->InternalId == gift.PackId;
    });
    if (pack == packs.end()) return {};
    const std::string customer = EscapeSymbols(gift.PlayerName.value_or(std::string()));
    // A pack without a name uses the wording that mentions only the customer.
    if ((*pack)->PackName.empty())
        return ScriptLocalization::Replace(ScriptLocalization::AllianceGiftShowCustomerBackup(),
                                          "{CUSTOMER_NAME}", customer);
    return ScriptLocalization::Replace(
        ScriptLocalization::Replace(ScriptLocalization::AllianceGiftShowCustomer(),
                                    "{CUSTOMER_NAME}", customer),
        "{PACK_NAME}", EscapeSymbols((*pack)->PackName));
}

// A null gift is stored but nothing else changes, so the labels keep their text. The other methods
// test gift for this reason.
void UIAllianceGift::Set(std::shared_ptr<AllianceGift> allianceGift) {
    gift = std::move(allianceGift);
    if (!gift) return;
    // The prefix goes in front of the name the object already has, so the row has to be named
    // before this runs.
    gameObject().SetName((gift->IsCollected ? "Z" : "_") + gameObject().name());

    const auto& kinds = Game::AllianceGifts;
    // An unknown type, or one with a null entry, skips all the labels and the icon, but the
    // countdown below still starts.
    if (const auto kind = kinds.find(gift->Type); kind != kinds.end() && kind->second) {
        giftItem = kind->second;
        const std::string reward = EscapeSymbols(gift->Reward);
        // For the gold prize the amount belongs in the name and the points label. With a Reward of
        // 500, {AMOUNT} in the name becomes 500, the points label reads 500 followed by the word
        // for gold, and the reward label is emptied so the figure doesn't appear again.
        if (gift->Type == AllianceGift::kAllianceEventGoldPrize) {
            SetLabel(nameLabel,
                     ScriptLocalization::Replace(EscapeSymbols(giftItem->Name), "{AMOUNT}", reward));
            SetLabel(pointsLabel, reward + " " + ScriptLocalization::Gold());
            SetLabel(rewardLabel, {});
        } else {
            SetLabel(nameLabel, EscapeSymbols(giftItem->Name));
            SetLabel(pointsLabel, ScriptLocalization::Replace(ScriptLocalization::OpenedGiftPoints(),
                                                              "{AMOUNT}",
                                                              Utils::FormatNumber(giftItem->Points)));
            SetLabel(rewardLabel, reward);
        }
        SetLabel(packInfoLabel, PackText(*gift));
        if (giftIcon) giftIcon->SetSpriteName(giftItem->Icon);
    }
    if (gift->IsAvailable) {
        engine::Ref<UIAllianceGift> self(this);
        // The first tick comes after 0.001 and not a full interval, so the timer text appears
        // almost at once. Later ticks are 1.0 apart.
        InvokeRepeating(
            kCountdown,
            [self] {
                if (self) self->Countdown();
            },
            0.001, 1.0);
    }
}

void UIAllianceGift::Start() {
    if (gift && gift->IsCollected) SetCollectedLook();
    // Checked after the collected look, so for a gift with both flags the timer label ends up with
    // the expired text.
    if (gift && gift->IsExpired) SetExpiredLook();
    engine::Ref<UIAllianceGift> self(this);
    if (openButton)
        openButton->onClick.Add([self] {
            if (self) self->CollectAllianceGift();
        });
    if (clearButton)
        clearButton->onClick.Add([self] {
            if (self) self->ClearAllianceGift();
        });
}

// A row that is hidden or removed must not go on ticking.
void UIAllianceGift::OnDisable() {
    StopCountdown();
}

void UIAllianceGift::StopCountdown() {
    CancelInvoke(kCountdown);
}

void UIAllianceGift::Countdown() {
    if (!gift) return;
    currentServerTime = Utils::ServerNow();
    // Strictly later: at the very moment of expiry the row still shows a time of zero, and a later
    // tick changes it to expired and ends the timer.
    if (currentServerTime > gift->ExpireDate) {
        StopCountdown();
        SetExpiredLook();
        return;
    }
    timeLeft = gift->ExpireDate - currentServerTime;
    // FormatTime is given seconds as a float, so the clock's own duration is converted first.
    const auto seconds = std::chrono::duration_cast<std::chrono::duration<float>>(timeLeft);
    SetLabel(timerLabel, ScriptLocalization::GiftExpiresIn() + ": [B5E121FF]" +
                             Utils::FormatTime(seconds.count()) + "[-]");
}

// Swaps the open button for the clear button, since an expired gift can only be removed from the
// list. Unlike the collected look, it leaves the gift's icon as it is and only dims it.
void UIAllianceGift::SetExpiredLook() {
    SetLabel(timerLabel, "- [D8004CFF]" +
                             StartSceneManager::ToUpper(ScriptLocalization::ExpiredAllianceGift()) +
                             "[-]");
    SetShown(openButton, false);
    SetShown(clearButton, true);
    if (statusIcon) statusIcon->gameObject().SetActive(true);
    SetAlpha(background, kDimmedBackground);
    SetAlpha(giftIcon, kDimmedIcon);
    isAvailable = false;
}

void UIAllianceGift::SetCollectedLook() {
    // Stopped first, because a later tick would write the remaining time back into the emptied
    // label or turn the row to expired.
    StopCountdown();
    SetLabel(timerLabel, {});
    SetShown(openButton, false);
    SetShown(clearButton, true);
    const bool keepsKindIcon =
        gift && std::find(kKeepKindIcon.begin(), kKeepKindIcon.end(), gift->Type) != kKeepKindIcon.end();
    // The opened row shows what was won: the reward item's icon, or the alliance points icon if
    // the gift brought no item. Types in kKeepKindIcon are left with the icon that Set chose.
    if (giftIcon && gift && !keepsKindIcon)
        giftIcon->SetSpriteName(gift->RewardItem ? gift->RewardItem->GetIconSpriteName()
                                                 : std::string("alliance_points"));
    SetAlpha(background, kDimmedBackground);
    SetAlpha(giftIcon, kDimmedIcon);
    isAvailable = false;
}

void UIAllianceGift::RemoveGift() {
    EraseGift(gift);
}

void UIAllianceGift::CollectAllianceGift() {
    // Ignored while the row or one of its parents is inactive. The gift is passed along as a
    // shared pointer, so the routine keeps it alive even if the row is given another.
    if (gift && gameObject().activeInHierarchy()) StartOnHub(ICollectAllianceGift(this, gift));
}

void UIAllianceGift::ClearAllianceGift() {
    if (gift && gameObject().activeInHierarchy()) StartOnHub(IClearAllianceGift(this, gift));
}

// The hub is preferred as owner because the routines have work to finish that doesn't depend on
// the row. The row runs them itself only when there is no hub.
void UIAllianceGift::StartOnHub(engine::Routine routine) {
    if (GameManager* hub = GameManager::Instance())
        hub->StartRoutine(std::move(routine));
    else
        StartRoutine(std::move(routine));
}

// Both parameters are taken by value: the coroutine continues after its caller has returned, so
// references could dangle.
engine::Routine UIAllianceGift::ICollectAllianceGift(engine::Ref<UIAllianceGift> row,
                                                     std::shared_ptr<AllianceGift> gift) {
    // Disabled until the answer comes, so a second tap can't send the same request again. Refused
    // enables it after a failure.
    EnableButton(row->openButton, false);
    Response response;
    co_await RequestManager::Instance().CollectAllianceGift(gift->ID, response);
    if (Refused(response, row ? row->openButton : nullptr)) co_return;
    auto collected = alliance::CollectedGift(response, *gift);
    // The opened gift is a separate object, so the old one is taken out by its pointer and the new
    // one goes to the end of the list.
    EraseGift(gift);
    Game::Instance().PlayerAllianceGifts.push_back(collected);
    // During the wait the row may have been destroyed or given another gift. Only a row still
    // showing the gift that was sent takes over the result.
    if (row && row->gift == gift) {
        row->gift = collected;
        SetLabel(row->rewardLabel, EscapeSymbols(collected->Reward));
    }
    if (UIAllianceGifts* window = GiftsWindow()) window->UpdateAllianceGiftPoints();
    ActionExtensions::Fire(ProfileHooks::AllianceGiftsNotifyOnUpdateEvent);
    // Tested again because the listeners called just above may have changed the row. It has to
    // follow the assignment to row->gift, since SetCollectedLook picks the icon from that gift.
    if (row && row->gift == collected) row->SetCollectedLook();
    // Doesn't depend on the row, so the player learns of the reward even if the list was closed
    // meanwhile.
    UIAllianceGifts::ShowOpened(collected->Reward);
}

engine::Routine UIAllianceGift::IClearAllianceGift(engine::Ref<UIAllianceGift> row,
                                                   std::shared_ptr<AllianceGift> gift) {
    EnableButton(row->clearButton, false);
    Response response;
    co_await RequestManager::Instance().ClearAllianceGift(gift->ID, response);
    if (Refused(response, row ? row->clearButton : nullptr)) co_return;
    // Done before the row is tested, so a cleared gift leaves the list even when its row no longer
    // exists.
    EraseGift(gift);
    if (!row) co_return;
    // Hidden before the grid is laid out again, so the new layout is made with this row already
    // inactive. A parent without a Grid is simply left alone.
    row->gameObject().SetActive(false);
    if (engine::GameObject* list = row->gameObject().parent())
        if (auto* grid = list->GetComponent<engine::widgets::Grid>()) grid->Reposition();
}

}  // namespace zolt
