/*
 * Turns the waiting subscription into chest rows and labels, and can pass that same subscription
 * on to the store. Fill runs as a routine: it clears the old rows, picks the subscription, adds
 * the rows, lets a frame pass, then resets the scroll and sets the texts. The subscription stays
 * in currentSubscription, which OpenDetails reads when the information button is pressed.
 */
#include "store/UIAutoRenewableSubscriptionChestDetails.h"

#include "core/Bonuses.h"
#include "core/GameManager.h"
#include "core/Perks.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "engine/widgets/Panel.h"
#include "store/Subscription.h"
#include "store/UIStore.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

namespace zolt {

namespace {

using engine::GameObject;

void SetText(const engine::Ref<engine::widgets::Label>& label, std::string text) {
    if (engine::widgets::Label* l = label.get()) l->SetText(std::move(text));
}

}  // namespace

void UIAutoRenewableSubscriptionChestDetails::OnEnable() {
    // A press while currentSubscription is still null does nothing, because OpenDetails checks it.
    if (engine::widgets::Button* info = infoButton.get())
        info->onClick.Set([this] { OpenDetails(); });
    UISubscriptionChestWindow::OnEnable();
}

void UIAutoRenewableSubscriptionChestDetails::AddSubtitle(const std::string& text) {
    engine::widgets::Grid* rows = grid.get();
    GameObject* row = rows && subtitleTemplate ? subtitleTemplate(rows->gameObject()) : nullptr;
    if (!row) return;
    row->SetActive(true);
    if (GameObject* part = row->Find("Label"))
        if (auto* label = part->GetComponent<engine::widgets::Label>()) label->SetText(text);
    Anchor(*row);
}

// Clearing comes first, so when no subscription is found the routine ends with the old rows gone
// and the labels untouched.
engine::Routine UIAutoRenewableSubscriptionChestDetails::Fill() {
    Clear();
    currentSubscription = CurrentSubscription();
    if (!currentSubscription) {
        engine::Log::Warning("subscription chest: no chest waits; nothing to show");
        co_return;
    }
    // This refers to the object held through currentSubscription and is used again after the
    // co_await below.
    const Subscription& subscription = *currentSubscription;

    AddSubtitle(ScriptLocalization::autoRenewableSubscriptionBaseBonuses());
    if (const engine::Json* perks = subscription.PerksJsonArray.get(); perks && perks->IsArray())
        for (const engine::Json& element : perks->Elements()) {
            // Both perk lookups take the element as JSON text, so it is written back once and
            // shared.
            const std::string written = element.Write();
            AddItem("", Perks::GetPerkLocalizedName(written), "",
                    Perks::GetPerkImageDetails(written));
        }
    if (const engine::Json* bonuses = subscription.BonusesNode.get();
        bonuses && bonuses->IsObject())
        for (const auto& member : bonuses->Members()) {
            std::int32_t type = 0;
            const std::string_view key = member.key;
            // The whole key has to be a number: "12" gives type 12, while "12a" stops before the
            // end and is skipped, as are an empty key and one too large for 32 bits.
            const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), type);
            if (error != std::errc() || end != key.data() + key.size()) {
                engine::Log::Warning("subscription chest: bonus type \"{}\" is not a number; "
                                     "skipped",
                                     member.key);
                continue;
            }
            // A bonus whose value is not an object still gets a row, worked out from 0, 0 and no
            // cap.
            float value = 0;
            float increase = 0;
            std::optional<float> cap;
            if (member.value.IsObject()) {
                ReadField(member.value, "value", value);
                ReadField(member.value, "increase", increase);
                // The -1 is only a starting value: cap is filled only when ReadField succeeds, so
                // a bonus without one passes an empty optional, not a limit of -1.
                if (float read = -1; ReadField(member.value, "cap", read)) cap = read;
            }
            AddItem(fmt::format("{} %", BonusValue(value, increase, cap, subscription.Streak)),
                    Bonuses::GetBonusLocalizedName(type), "", Bonuses::GetBonusImageDetails(type));
        }

    AddSubtitle(ScriptLocalization::autoRenewableSubscriptionDailyLoot());
    AddItem("", std::to_string(DailyGold(subscription)) + " " + ScriptLocalization::Gold(),
            "gold_l");
    AddItemRows(subscription);

    // Taken after the last row is added, since it depends on the count: 9 rows in cells 70 high
    // give 630.
    if (const engine::widgets::Grid* rows = grid.get())
        autoscrollOffset = rows->cellHeight() * static_cast<float>(RowCount());
    co_await engine::NextFrame();
    ResetScroll(true);

    ShowDaysLeft(subscription);
    if (engine::widgets::Label* info = infoLabel.get())
        info->SetText(ScriptLocalization::SubscriptionPackCollectPopupInfo());
    SetText(titleLabel, TitleOf(subscription));
    // Shown as the month of the streak, the first month for a streak below 0.
    SetText(subTitleLabel, ScriptLocalization::Replace(
                               ScriptLocalization::autoRenewableSubscriptionMoreTitle(), "{MONTH}",
                               std::to_string(std::int64_t{std::max(subscription.Streak, 0)} + 1)));
    if (engine::widgets::Label* info = infoLabel.get()) info->gameObject().SetActive(false);
    SetText(statusLabel, ScriptLocalization::SubscriptionPackCollectPopupInfo());
    if (engine::widgets::Table* buttons = buttonTable.get()) buttons->Reposition();
}

engine::Routine UIAutoRenewableSubscriptionChestDetails::BeforeClosing() {
    co_await engine::NextFrame();
}

// Gives 0 when the scroll view or its panel is missing.
float UIAutoRenewableSubscriptionChestDetails::ViewHeight() const {
    const engine::widgets::ScrollView* view = scrollView.get();
    const engine::widgets::Panel* panel = view ? view->panel() : nullptr;
    return panel ? panel->baseClipRegion().height() : 0;
}

// Order matters here. The selection is set before the window is shown, because the details panel
// builds nothing when enabled without one. The panel also writes the untranslated SpecialTitle as
// it is enabled, so the translated title is sent after Show. The showProducts flag cleared here is
// set again by the panel's OnDisable.
void UIAutoRenewableSubscriptionChestDetails::OpenDetails() {
    GameManager* hub = GameManager::Instance();
    UIStore* store = hub && hub->uiScripts ? hub->uiScripts->store.get() : nullptr;
    engine::widgets::Panel* window = hub && hub->uiWindows ? hub->uiWindows->store.get() : nullptr;
    if (!store || !window || !currentSubscription) return;
    store->showProducts = false;
    store->SetSubscription(currentSubscription,
                           Subscription::AutoRenewableSubscriptionShowType::Subscribed);
    UIWindow::Show(window, /*hideLauncherWindow=*/true);
    store->UpdateTitle(ScriptLocalization::Translate(currentSubscription->SpecialTitle));
}

}  // namespace zolt
