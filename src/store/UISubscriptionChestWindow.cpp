/*
 * Runs the part of a chest window that its subclasses share. Enabling it picks the icon, binds the
 * collect button and starts the subclass's Fill routine, for which the row, day and scroll helpers
 * here are meant. The subscription is not kept in a field: CurrentSubscription reads it from the
 * indicator whenever it is needed. A tap on collect sends the pack id to SubscriptionCollect, and
 * the reply leads through Close, which waits for BeforeClosing, to Hide.
 */
#include "store/UISubscriptionChestWindow.h"

#include "core/BonusImageDetails.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "data/SpecialEventHooks.h"
#include "data/SpecialEventType.h"
#include "data/Utils.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "engine/widgets/Panel.h"
#include "items/Item.h"
#include "items/ItemsHandler.h"
#include "store/StoreIcons.h"
#include "store/Subscription.h"
#include "store/SubscriptionCollect.h"
#include "store/UISubscriptionIndicator.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zolt {

namespace {

using engine::GameObject;
using engine::widgets::Label;

constexpr std::int64_t kSecondsPerDay = 86400;

// A row template without the named child, or a child without a label, is passed over, so a
// template may leave parts out.
void SetChildText(GameObject& row, const char* child, const std::string& text) {
    if (GameObject* part = row.Find(child))
        if (auto* label = part->GetComponent<Label>()) label->SetText(text);
}

// Switches the label's whole game object, so anything placed under it goes with it.
void Show(const engine::Ref<Label>& label, bool on) {
    if (Label* l = label.get()) l->gameObject().SetActive(on);
}

}  // namespace

// Any missing link on the way to the indicator gives null, the same answer as no waiting chest.
// The returned shared pointer keeps the subscription alive for the caller even when the
// indicator's next check replaces its own.
std::shared_ptr<Subscription> UISubscriptionChestWindow::CurrentSubscription() {
    GameManager* hub = GameManager::Instance();
    const UISubscriptionIndicator* indicator =
        hub && hub->uiScripts ? hub->uiScripts->uiSubscriptionIndicator.get() : nullptr;
    return indicator ? indicator->CurrentActiveSubscription : nullptr;
}

std::int64_t UISubscriptionChestWindow::DaysLeft(const Subscription& subscription) {
    const std::int64_t seconds = Utils::GetTimeLeft(subscription.ExpireDate);
    // Adding one second less than a day before the whole-number division rounds up: 1 second gives
    // 1 day, 86400 seconds still give 1, and 86401 give 2.
    return (seconds + kSecondsPerDay - 1) / kSecondsPerDay;
}

std::int64_t UISubscriptionChestWindow::DailyGold(const Subscription& subscription) {
    const std::int64_t base = subscription.GoldAmount;
    // Gold that does not grow returns here, before the cap is looked at, so the cap limits grown
    // gold only.
    if (subscription.GoldIncrease < 1) return base;
    // The product is taken in 64 bits, so a large increase and streak do not overflow 32. With a
    // base of 100, an increase of 10 and a streak of 3 the gold is 130; a cap of 120 then brings
    // it down to 120.
    std::int64_t gold =
        base + std::int64_t{subscription.GoldIncrease} * std::max(subscription.Streak, 0);
    if (subscription.GoldCap >= 0) gold = std::min<std::int64_t>(gold, subscription.GoldCap);
    return gold;
}

float UISubscriptionChestWindow::BonusValue(float value, float increase, std::optional<float> cap,
                                            std::int32_t streak) {
    // Unlike DailyGold, this applies the increase whatever its size, and the cap also holds when
    // the increase is 0. For example, 5 with an increase of 2.5 and a streak of 4 gives 15, and a
    // cap of 12 makes it 12.
    float shown = value + increase * static_cast<float>(std::max(streak, 0));
    if (cap && *cap >= 0) shown = std::min(shown, *cap);
    return shown;
}

std::string UISubscriptionChestWindow::TitleOf(const Subscription& subscription) {
    // The search is case-sensitive and matches anywhere in the term: "GoldTitle" is translated as
    // it is, while "Gold" becomes "GoldTitle" first.
    const std::string& term = subscription.SpecialTitle;
    return ScriptLocalization::Translate(term.find("Title") != std::string::npos ? term
                                                                                  : term + "Title");
}

void UISubscriptionChestWindow::OnEnable() {
    SetChestIcon();
    if (engine::widgets::Button* collect = collectButton.get())
        collect->onClick.Set([this] { Collect(); });
    StartRoutine(Fill());
}

void UISubscriptionChestWindow::SetChestIcon() {
    // The event is read once per showing, so one that starts or ends while the window is open
    // changes the icon at the next showing.
    const bool halloween = SpecialEventHooks::Running() == SpecialEventType::Halloween;
    if (engine::widgets::Sprite* special = specialChestIcon.get()) {
        special->gameObject().SetActive(halloween);
        if (halloween) special->SetSpriteName("monthly_chest_halloween");
    }
    if (GameObject* normal = chestIcon.get()) normal->SetActive(!halloween);
}

void UISubscriptionChestWindow::Anchor(GameObject& row) {
    engine::widgets::ScrollView* view = scrollView.get();
    auto* widget = row.GetComponent<engine::widgets::Widget>();
    if (!view || !widget) return;
    // The left edge sits 40 units inside the view's left side and the right edge 40 inside its
    // right, so a view 600 wide gives a row 520 wide.
    widget->leftAnchor.Set(&view->gameObject(), 0, kRowInset);
    widget->rightAnchor.Set(&view->gameObject(), 1, -kRowInset);
    widget->SetUpdateAnchors(engine::widgets::AnchorUpdate::OnUpdate);
    // Applies the new anchors at once, so the row has its width before the grid and the scroll
    // view are laid out.
    widget->UpdateAnchors();
}

void UISubscriptionChestWindow::AddItem(const std::string& quantity, const std::string& title,
                                        const std::string& sprite,
                                        const BonusImageDetails* image) {
    engine::widgets::Grid* rows = grid.get();
    GameObject* row = rows && resourceItemGo ? resourceItemGo(rows->gameObject()) : nullptr;
    if (!row) return;
    row->SetActive(true);
    SetChildText(*row, "Amount", quantity);
    SetChildText(*row, "Label", title);
    if (GameObject* part = row->Find("Icon"))
        if (auto* icon = part->GetComponent<engine::widgets::Sprite>()) {
            // An image takes precedence, and the sprite name is then ignored.
            if (image)
                StoreIcons::Show(*icon, *image);
            else
                icon->SetSpriteName(sprite);
        }
    Anchor(*row);
}

void UISubscriptionChestWindow::Clear() {
    if (engine::widgets::Grid* rows = grid.get(); rows && !GameManager::isShuttingDown) {
        // The loop ends only because DestroyImmediate takes the child out of the holder at once;
        // with a destroy put off to the end of the frame the count would not fall and the loop
        // would not finish.
        GameObject& holder = rows->gameObject();
        while (holder.childCount() > 0) engine::Object::DestroyImmediate(holder.GetChild(0));
    }
    // Undoes what ShowDaysLeft hid for an ended subscription, since that method does not show the
    // labels again itself.
    Show(infoLabel, true);
    Show(statusLabel, true);
}

void UISubscriptionChestWindow::AddItemRows(const Subscription& subscription) {
    const engine::Json* items = subscription.ItemsJsonArray.get();
    const ItemsHandler* catalogue = Game::Instance().Items.get();
    if (!items || !items->IsArray() || !catalogue) return;
    for (const engine::Json& entry : items->Elements()) {
        if (!entry.IsObject()) continue;
        std::string id;
        std::int64_t amount = 0;
        ReadField(entry, "id", id);
        ReadField(entry, "amount", amount);
        const std::shared_ptr<Item> item = catalogue->GetItem(id);
        // An id the catalogue does not know costs only its own row; the entries after it are still
        // added.
        if (!item) {
            engine::Log::Warning("subscription chest: item \"{}\" is not in the catalogue", id);
            continue;
        }
        AddItem(Utils::FormatNumber(amount), item->GetTitle(), item->GetIconSpriteName());
    }
}

std::int32_t UISubscriptionChestWindow::RowCount() const {
    const engine::widgets::Grid* rows = grid.get();
    return rows ? static_cast<std::int32_t>(rows->gameObject().childCount()) : 0;
}

void UISubscriptionChestWindow::ResetScroll(bool repositionGrid) {
    engine::widgets::ScrollView* view = scrollView.get();
    // Only the vertical offset is cleared; the horizontal one is kept.
    if (engine::widgets::Panel* panel = view ? view->panel() : nullptr)
        panel->SetClipOffset({panel->clipOffset().x, 0});
    // The rows are put in place before the view is reset, so that the reset works with their final
    // positions.
    if (repositionGrid)
        if (engine::widgets::Grid* rows = grid.get()) rows->Reposition();
    if (view) {
        view->ResetPosition();
        // Centred across and at the start of the list down.
        view->SetDragAmount(0.5f, 0, false);
    }
}

std::int64_t UISubscriptionChestWindow::ShowDaysLeft(const Subscription& subscription) {
    const std::int64_t days = DaysLeft(subscription);
    if (days == 0) {
        Show(statusLabel, false);
        Show(infoLabel, false);
    }
    return days;
}

void UISubscriptionChestWindow::Update() {
    engine::widgets::ScrollView* view = scrollView.get();
    engine::widgets::Panel* panel = view ? view->panel() : nullptr;
    if (!panel) return;
    // Scaled by the frame time, so the speed does not depend on the frame rate.
    const float step =
        kScrollSpeed * static_cast<float>(engine::App::Current().clock().deltaTime());
    const float y = panel->clipOffset().y;
    const float margin = ScrollMargin();
    if (reverseScroll) {
        view->MoveRelative({0, step, 0});
        if (y - margin > 0) reverseScroll = false;
    } else {
        view->MoveRelative({0, -step, 0});
        if (y < -(autoscrollOffset - ViewHeight() - margin)) reverseScroll = true;
    }
}

void UISubscriptionChestWindow::Collect() {
    // Asked for at the tap and not remembered from the fill, because the indicator may have moved
    // on while the window was open.
    const std::shared_ptr<Subscription> current = CurrentSubscription();
    if (!current) {
        engine::Log::Warning("subscription chest: no chest waits; nothing collected");
        return;
    }
    // The reply may come after the window is gone, so the callback holds a Ref and tests it. It
    // ignores the flag it is given: the window closes whatever the result.
    SubscriptionCollect::Start(current->PackId,
                               [self = engine::Ref<UISubscriptionChestWindow>(this)](bool) {
                                   UISubscriptionChestWindow* window = self.get();
                                   if (!window) return;
                                   // A window already inactive is hidden directly, without the
                                   // BeforeClosing wait, as its routines run only while it is
                                   // active.
                                   if (window->gameObject().activeInHierarchy())
                                       window->StartRoutine(window->Close());
                                   else
                                       window->Hide();
                               });
}

engine::Routine UISubscriptionChestWindow::Close() {
    co_await BeforeClosing();
    Hide();
}

void UISubscriptionChestWindow::Hide() {
    // The panel has to be on this component's own object; without one there nothing is hidden.
    if (auto* panel = gameObject().GetComponent<engine::widgets::Panel>()) UIWindow::Hide(panel);
}

}  // namespace zolt
