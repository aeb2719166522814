/*
 * Shows one system message and carries out its action. `ShowMessage` keeps a copy in
 * `activeMessage`, resets the layout to the plain form, fills the texts, then lets the message's
 * kind choose the button's action and the frame's size. Reward rows, the claim and the read mark
 * run as routines that outlive the call. The claim and the read mark work from `activeMessage`, so
 * that must be set before they start, and it may hold another message by the time a reply arrives.
 */
#include "comms/UIMessageOverlay.h"

#include "comms/MailHooks.h"
#include "comms/UIInbox.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/User.h"
#include "data/ActionExtensions.h"
#include "data/Utils.h"
#include "engine/Clipboard.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "items/Item.h"
#include "items/ItemsHandler.h"
#include "services/AppsFlyerManager.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <cstdint>
#include <utility>

namespace zolt {

using engine::GameObject;
using engine::Json;
using engine::widgets::EscapeSymbols;
using L = ScriptLocalization;
namespace w = engine::widgets;

namespace {

// Both offsets are written before the one `UpdateAnchors` call, so the widget takes its new bottom
// and top together.
void Offsets(w::Widget* widget, int bottom, int top) {
    if (!widget) return;
    widget->bottomAnchor.absolute = bottom;
    widget->topAnchor.absolute = top;
    widget->UpdateAnchors();
}

void FrameBottom(w::Widget* widget, int bottom) {
    if (!widget) return;
    widget->bottomAnchor.absolute = bottom;
    widget->UpdateAnchors();
}

bool Blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

// Narrows two indices over the blanks at both ends, then checks what is left: "  http:x " gives
// "http:x", while "http:a b" gives none for its inner blank. An empty or all-blank link leaves an
// empty view, which fails the prefix test.
std::optional<std::string> UIMessageOverlay::SafeLink(const std::string& link) {
    std::size_t first = 0, last = link.size();
    while (first < last && Blank(link[first])) ++first;
    while (last > first && Blank(link[last - 1])) --last;
    const std::string_view trimmed(link.data() + first, last - first);
    // The match is case-sensitive and includes the colon, so "HTTP:" and "https:" both give none.
    if (!trimmed.starts_with("http:")) return std::nullopt;
    for (const char c : trimmed)
        if (Blank(c)) return std::nullopt;
    return std::string(trimmed);
}

// One button serves every kind of message, so the action goes in with `Set` rather than `Add`. It
// is also made active here, since an earlier message may have hidden it.
void UIMessageOverlay::SetButton(std::function<void()> action) {
    if (!button) return;
    button->onClick.Set(std::move(action));
    button->gameObject().SetActive(true);
}

void UIMessageOverlay::ShowMessage(const SystemMessage& message) {
    activeMessage = message;
    // The overlay is reused, so the layout a Reward message left behind is undone first; the
    // Reward case below applies it again.
    if (rewardsHolder) rewardsHolder->gameObject().SetActive(false);
    FrameBottom(frame.get(), -20);
    if (title) title->SetText(EscapeSymbols(message.Subject));
    if (body) body->SetText(EscapeSymbols(UIInbox::CutBody(message.Body)));
    if (date) date->SetText(Utils::FormatTimeToLocalFromString(message.Timestamp));
    if (buttonLabel) buttonLabel->SetText(L::Translate("CrossPromoButton"));
    if (adviser) {
        const auto& user = Game::Instance().User;
        // Without a loaded user the side falls back to 0, which gives "0_advisor_circle"; side 2
        // gives "2_advisor_circle".
        const int side = user ? static_cast<int>(user->PlayerSide()) : 0;
        adviser->SetSpriteName(std::to_string(side) + "_advisor_circle");
    }
    if (panel) UIWindow::Show(panel.get(), false);
    // Captured by the Collect action, which may run long after this call; it tests the reference
    // before using the overlay.
    engine::Ref<UIMessageOverlay> held(this);
    switch (message.MessageType) {
        case SystemMessageType::Normal:
            if (button) button->gameObject().SetActive(false);
            break;
        case SystemMessageType::Link: {
            const std::optional<std::string> link = SafeLink(message.Link);
            if (!link) {
                engine::Log::Warning(
                    "Mail: system message {} has a link that is not a plain http: address; "
                    "not offered",
                    message.Id);
                if (button) button->gameObject().SetActive(false);
                break;
            }
            Offsets(buttonHolder.get(), -74, -6);
            // The lambda owns a copy of the address, because `link` is gone when this case ends
            // and the tap comes later.
            SetButton([address = *link] { Utils::OpenUrl(address); });
            break;
        }
        case SystemMessageType::Promotion:
            // The Link kind's place for the button.
            Offsets(buttonHolder.get(), -74, -6);
            SetButton([pack = message.PackId] {
                GameManager* hub = GameManager::Instance();
                // Each step checks its own target, so a missing hub or an unset hook skips that
                // step and the others still run.
                if (hub) hub->LogEnterStoreFromSystemMasage(pack);
                if (MailHooks::ScrollToPack) MailHooks::ScrollToPack(pack);
                if (hub && hub->uiWindows && hub->uiWindows->store)
                    UIWindow::Show(hub->uiWindows->store.get(), true);
            });
            break;
        case SystemMessageType::Reward:
            // Rows of the previous reward message go before the routine starts adding new ones to
            // the same grid.
            ClearView();
            StartRoutine(ShowItems(message));
            if (message.IsRewardClaimed) {
                if (button) button->gameObject().SetActive(false);
            } else {
                SetButton([held] {
                    if (held) held->CollectRewards();
                });
                // Replaces the general label written above, so it has to come after it.
                if (buttonLabel) buttonLabel->SetText(L::Translate("Collect"));
            }
            if (rewardsHolder) rewardsHolder->gameObject().SetActive(true);
            FrameBottom(frame.get(), -366);
            Offsets(buttonHolder.get(), -354, -286);
            if (contentHolder) {
                // Comes after the frame and the button holder have moved, so that the content's
                // anchors are worked out against the new layout; switching it off and on then puts
                // it through a disable and an enable.
                contentHolder->UpdateAnchors();
                contentHolder->gameObject().SetActive(false);
                contentHolder->gameObject().SetActive(true);
            }
            break;
    }
    // The routine takes the id from `activeMessage`, already set above. A message that is already
    // read sends no request.
    if (!message.IsRead) StartRoutine(IReadSystemMessage());
    // Runs once the new text is in, so the scroll position of the message shown before does not
    // carry over.
    if (bodyScrollView) {
        bodyScrollView->SetDragAmount(0, 0, false);
        bodyScrollView->ResetPosition();
        bodyScrollView->UpdatePosition();
    }
}

void UIMessageOverlay::ClearView() {
    if (!itemsGrid) return;
    GameObject& under = itemsGrid->gameObject();
    for (std::size_t i = 0; i < under.childCount(); ++i) engine::Object::Destroy(under.GetChild(i));
}

// Takes the message by value: the routine is suspended between rows, and its own copy keeps
// `Rewards` alive while the loop walks it, whatever becomes of the caller's message or of
// `activeMessage`.
engine::Routine UIMessageOverlay::ShowItems(SystemMessage message) {
    if (!message.Rewards) co_return;
    const auto& items = Game::Instance().Items;
    for (const Json& reward : message.Rewards->Elements()) {
        const Json* id = reward.Find("id");
        // Starts at 0, so a reward whose amount is not read shows as zero.
        std::int64_t amount = 0;
        ReadField(reward, "amount", amount);
        // A missing or non-scalar id becomes an empty key, which goes through the same lookup and
        // the same warning as an unknown item.
        const std::string key = id && id->IsScalar() ? id->Text() : std::string();
        const std::shared_ptr<Item> item = items ? items->GetItem(key) : nullptr;
        if (!item) {
            engine::Log::Warning(
                "Mail: reward item '{}' of system message {} is not in the "
                "catalogue",
                key, message.Id);
            continue;
        }
        AddItem(Utils::FormatNumber(amount), item->GetTitle(), item->GetIconSpriteName());
        // The grid is laid out after each row, so the list is in order at the end of every frame
        // while it grows.
        if (itemsGrid) itemsGrid->Reposition();
        co_await engine::EndOfFrame();
    }
}

void UIMessageOverlay::AddItem(const std::string& quantity, const std::string& itemTitle,
                               const std::string& spriteName) {
    if (!itemsGrid || !resourceItemGo) return;
    GameObject* row = resourceItemGo(itemsGrid->gameObject());
    if (!row) return;
    // The parts are found by their object names in the row template; renaming one there leaves
    // that part unfilled without an error.
    if (GameObject* amount = row->Find("Amount"))
        if (auto* label = amount->GetComponent<w::Label>()) label->SetText(quantity);
    if (GameObject* name = row->Find("Label"))
        if (auto* label = name->GetComponent<w::Label>()) label->SetText(itemTitle);
    if (GameObject* icon = row->Find("Icon"))
        if (auto* sprite = icon->GetComponent<w::Sprite>()) sprite->SetSpriteName(spriteName);
    SetAnchorsItems(*row);
}

// Ties the row's sides to the scroll view, 20 inside each edge: in a view 600 wide the row runs
// from 20 to 580. The targets must be set before the anchors are applied.
void UIMessageOverlay::SetAnchorsItems(GameObject& row) {
    auto* widget = row.GetComponent<w::Widget>();
    if (!widget || !scrollView) return;
    widget->leftAnchor.target = scrollView;
    widget->leftAnchor.Set(0, 20);
    widget->rightAnchor.target = scrollView;
    widget->rightAnchor.Set(1, -20);
    widget->SetUpdateAnchors(w::AnchorUpdate::OnUpdate);
    widget->UpdateAnchors();
}

void UIMessageOverlay::CollectRewards() {
    StartRoutine(ICollectRewards());
}

// Both outcomes close the window. Success also hides the button and fetches the inbox again; any
// other code shows the server's text, or an empty one if the reply has no message.
engine::Routine UIMessageOverlay::ICollectRewards() {
    if (!activeMessage) co_return;
    Response response;
    co_await RequestManager::Instance().ClaimItemsFromSystemMessage(activeMessage->Id, response);
    GameManager* hub = GameManager::Instance();
    if (response.Code == Response::OK) {
        if (button) button->gameObject().SetActive(false);
        if (panel) UIWindow::Hide(panel.get());
        if (hub) hub->GetInbox();
        co_return;
    }
    if (panel) UIWindow::Hide(panel.get());
    const std::string text = response.Message ? response.Message->Write() : std::string();
    ActionExtensions::Fire(HubHooks::ShowNotification, L::Translate("Error"), EscapeSymbols(text),
                           std::string("_empty"));
}

void UIMessageOverlay::MarkMessageAsRead() {
    StartRoutine(IReadSystemMessage());
}

engine::Routine UIMessageOverlay::IReadSystemMessage() {
    if (!activeMessage) co_return;
    // Copied before the wait, because the player may open another message before the reply. If 7
    // was sent and 9 is now open, the inbox row of 7 is marked and the open message 9 stays as it
    // is.
    const std::int32_t id = activeMessage->Id;
    Response response;
    co_await RequestManager::Instance().ReadSystemMessage(id, response);
    if (response.Code == Response::OK) {
        // The count moves before the delegates are called, so listeners see the new number.
        MoveCount(Game::Instance().UnreadSystemMessages, -1);
        GameManager::UpdateUnreadMessagesDelegates();
        if (activeMessage && activeMessage->Id == id) activeMessage->IsRead = true;
        // The inbox's copy too, so that opening the row again sends nothing.
        GameManager* hub = GameManager::Instance();
        if (UIInbox* inbox = hub && hub->uiScripts ? hub->uiScripts->uiInbox.get() : nullptr)
            inbox->MarkSystemMessageRead(id);
        AppsFlyerManager::TrackEvent(AppsFlyerEvent::EventName::readSystemMessage);
    }
    co_await engine::NextFrame();
}

void UIMessageOverlay::CopyMessage() {
    // Takes the same `CutBody` cut as the body label; without an active message the clipboard gets
    // an empty text.
    engine::Clipboard::SetText(activeMessage ? UIInbox::CutBody(activeMessage->Body)
                                             : std::string());
    ActionExtensions::Fire(HubHooks::ShowNotification, L::ConfirmationGetItemTitle(),
                           L::CoordinatesCopiedConfirmationTitle(), std::string("advisor_circle"));
}

}  // namespace zolt
