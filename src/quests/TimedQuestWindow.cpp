/*
 * Runs the daily, alliance and VIP quest windows from one pair of templates, with a Kind supplying
 * the hub's list, timer, change event and operations. Enabling a window subscribes it to the
 * event, builds a row per quest and starts a countdown; disabling undoes the subscription and the
 * countdown. Rows share their quest objects with the hub's list: a successful start changes the
 * status in place, a successful collect erases the entry, and both then ask the window to rebuild.
 * A rebuild discards the very row that asked for it, so the hub's callbacks test an engine::Ref
 * before touching a row or a window.
 */
#include "quests/TimedQuestWindow.h"

#include "core/Bonuses.h"
#include "core/Game.h"
#include "core/VIPState.h"
#include "core/VipLevel.h"
#include "data/ActionExtensions.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "items/ItemRefreshQuests.h"
#include "items/ItemsHandler.h"
#include "quests/AllianceQuest.h"
#include "quests/AllianceQuestTimer.h"
#include "quests/DailyQuest.h"
#include "quests/DailyQuestTimer.h"
#include "quests/QuestHooks.h"
#include "quests/UIAllianceQuestItem.h"
#include "quests/UIDailyQuestItem.h"
#include "quests/UIVipQuestItem.h"
#include "ui/ScriptLocalization.h"
#include "ui/UICustomGridList.h"
#include "ui/UIQueueTimer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <type_traits>
#include <utility>

namespace zolt {

using engine::GameObject;
using engine::Log;
namespace w = engine::widgets;

namespace quests {

// The result points into the static VIP table and is not a copy, so callers use it at once and do
// not keep it. Silent serves the check made for each available row, which would otherwise repeat
// the warning for every such quest.
const VipLevel* PlayerVipLevel(VipLookup lookup) {
    const auto& vip = Game::Instance().VipState;
    if (!vip) return nullptr;
    const auto row = Game::VIPLevels.find(vip->Level);
    if (row != Game::VIPLevels.end()) return &row->second;
    if (lookup == VipLookup::Logged)
        Log::Warning("VIP level {} has no row in the VIP table: no quest benefits", vip->Level);
    return nullptr;
}

std::string RefreshCountdownText(std::int64_t secondsLeft) {
    const std::string term = ScriptLocalization::DailyQuestRefreshQuestsTimer();
    const std::string time = Utils::FormatTime(static_cast<float>(secondsLeft));
    return engine::LocalizationManager::Instance().IsRight2Left() ? time + " " + term
                                                                  : term + " " + time;
}

// A level can have its table row while the VIP time is not running, so code that grants a benefit
// checks this as well as the level.
bool IsVipActive() {
    const auto& vip = Game::Instance().VipState;
    return vip && vip->IsActive;
}

}  // namespace quests

namespace {

constexpr int kRewardInset = 20;
constexpr int kTitleLabelOffset = 10;
constexpr int kTitleFontSize = 26;
constexpr int kTimerBarOffset = -90;

// A template because the quest records bring their own Status enums. A value outside the three
// named ones is logged as "None".
template <typename Status>
const char* StatusName(Status status) {
    switch (status) {
        case Status::Available:
            return "Available";
        case Status::Started:
            return "Started";
        case Status::Completed:
            return "Completed";
        default:
            return "None";
    }
}

// Whether the player's running VIP completes quests of the kind by itself.
template <typename Kind>
bool VipAutoCompletes() {
    const VipLevel* level = quests::PlayerVipLevel(quests::VipLookup::Silent);
    return level && quests::IsVipActive() && Kind::AutoCompletes(*level);
}

// The part of `amount` the hero's experience bonus adds (whole units, toward zero).
std::int64_t ExperienceBonusPart(std::int64_t amount, float bonus) {
    // For example 250 XP with a bonus of 15 gives 37.5, which is returned as 37.
    const double part = static_cast<double>(amount) * static_cast<double>(bonus) / 100.0;
    // This test comes before the clamp because std::clamp does not turn a NaN into a number, and
    // casting one to an integer is undefined.
    if (!std::isfinite(part)) return 0;
    // The bounds lie just inside the 64-bit range (about 9.22e18), so the cast cannot overflow.
    return static_cast<std::int64_t>(std::clamp(part, -9.2e18, 9.2e18));
}

// Takes an object out of the layout at once; it is gone at the end of the frame.
void Discard(GameObject* o) {
    if (!o) return;
    // Destruction waits for the end of the frame, so the object stays a child of its list until
    // then. Being inactive is what lets Toggle tell it from a live row.
    o->SetActive(false);
    engine::Object::Destroy(o);
}

}  // namespace

// ----- the row

template <typename Kind>
void UITimedQuestItem<Kind>::Set(std::shared_ptr<Quest> shown) {
    // A hidden start button is not shown again here, so a row is meant to be filled once, on a
    // fresh copy, as UpdateQuests does. A null quest is stored and leaves the widgets as they
    // were.
    quest_ = std::move(shown);
    if (!quest_) return;
    using Status = typename Quest::Status;
    if (questTypeLabel) questTypeLabel->SetText(quest_->GetTitle());
    if (startQuestButtonLabel)
        startQuestButtonLabel->SetText(Utils::FormatTime(static_cast<float>(quest_->TimeNeeded)));
    if (bulletSprite) bulletSprite->SetSpriteName(quest_->spriteName);
    Log::Info("{}{}", Kind::kStatusLog, StatusName(quest_->QuestStatus));

    const Status status = quest_->QuestStatus;
    if (status == Status::Available && startQuestButton)
        startQuestButton->SetIsEnabled(!Kind::InProgress());
    // An available quest that the VIP completes goes straight to the collect button and never
    // needs the Started state.
    const bool collect =
        status == Status::Completed || (status == Status::Available && VipAutoCompletes<Kind>());
    if (collect) {
        if (startQuestButton) startQuestButton->gameObject().SetActive(false);
        if (collectQuestButton) collectQuestButton->gameObject().SetActive(true);
    } else if (status == Status::Started && startQuestButton) {
        startQuestButton->gameObject().SetActive(false);
    }
}

template <typename Kind>
void UITimedQuestItem<Kind>::RepositionWindow() {
    if (windowGrid) windowGrid->Reposition();
}

template <typename Kind>
GameObject* UITimedQuestItem<Kind>::AddRewardRow(const std::string& iconName,
                                                 const std::string& text) {
    // Toggle counts only the rows that come back non-null, so a missing grid, template or copy
    // does not make the quest row grow for rewards that are not there.
    if (!rewardsGrid || !rewardTemplate) return nullptr;
    GameObject& under = rewardsGrid->gameObject();
    GameObject* row = rewardTemplate(under);
    if (!row) return nullptr;
    // Two digits keep "Reward 02" before "Reward 10" when names are compared as text.
    row->SetName(fmt::format("Reward {:02}", under.childCount()));
    auto* look = row->GetComponent<w::Widget>();
    if (look) look->SetHeight(rewardHeight);
    if (GameObject* sprite = row->Find("Sprite"))
        if (auto* icon = sprite->GetComponent<w::Sprite>()) icon->SetSpriteName(iconName);
    if (GameObject* label = row->Find("Label"))
        if (auto* words = label->GetComponent<w::Label>()) words->SetText(text);
    Utils::StretchWidget(look, &under, kRewardInset, -kRewardInset);
    rewardsGrid->Reposition();
    return row;
}

template <typename Kind>
void UITimedQuestItem<Kind>::Toggle() {
    // Without the widget there is no height to change: only the flag flips, and no reward rows are
    // made or removed.
    if (!widget) {
        extended = !extended;
        RepositionWindow();
        return;
    }
    // Folding must take away exactly the height that unfolding added: rewardHeight times the rows
    // plus one, the title counting as a row. With power and food there are 3 rows, so at the
    // default 50 the widget grows by 200, and folding finds 3 active rows and takes 200 off. For
    // this to hold, rewardHeight must not change while the row is unfolded.
    if (extended) {
        std::size_t count = 0;
        if (rewardsGrid) {
            GameObject& under = rewardsGrid->gameObject();
            // Rows are gathered first and discarded afterwards. Inactive children are left out
            // because rows folded earlier in the same frame are still attached, and counting them
            // again would shrink the widget too far.
            std::vector<GameObject*> rows;
            for (std::size_t i = 0; i < under.childCount(); ++i)
                if (GameObject* row = under.GetChild(i); row && row->activeSelf())
                    rows.push_back(row);
            count = rows.size();
            for (GameObject* row : rows) Discard(row);
        }
        widget->SetHeight(widget->height() - rewardHeight * static_cast<int>(count + 1));
        extended = false;
        RepositionWindow();
        return;
    }
    if (!quest_) return;
    std::size_t count = 0;
    // The title is an ordinary reward row restyled: its border is hidden and its label indented
    // and enlarged.
    if (GameObject* title = AddRewardRow("_empty", ScriptLocalization::Rewards())) {
        ++count;
        if (GameObject* border = title->Find("Border")) border->SetActive(false);
        if (GameObject* label = title->Find("Label"))
            if (auto* words = label->GetComponent<w::Label>()) {
                words->leftAnchor.absolute = kTitleLabelOffset;
                words->SetFontStyle(w::FontStyle::BoldAndItalic);
                words->SetFontSize(kTitleFontSize);
            }
    }
    using Reward = typename Quest::Reward;
    const auto add = [&](const char* icon, std::string term, std::int32_t amount) {
        // A reward of 0 gets no row and adds no height.
        if (amount == 0) return;
        if (AddRewardRow(icon, term + ": " + Utils::FormatNumber(amount) + " ")) ++count;
    };
    add("power_s", ScriptLocalization::Power(), quest_->GetRewardValue(Reward::Power));
    // Experience does not go through the helper above because its text may carry the hero's bonus
    // as a second number: 200 XP with a bonus of 10 reads as 200 + 20, the base amount staying
    // visible.
    if (const std::int32_t xp = quest_->GetRewardValue(Reward::Experience); xp != 0) {
        std::string text = ScriptLocalization::XPResource() + ": " + Utils::FormatNumber(xp);
        const float bonus = Game::Instance().Bonuses.GetBonusValue(Bonuses::Type::MoreLordXp, true);
        if (bonus > 0) text += " + " + Utils::FormatNumber(ExperienceBonusPart(xp, bonus));
        if (AddRewardRow("xp_s", text)) ++count;
    }
    add("food_s", ScriptLocalization::FoodResource(), quest_->GetRewardValue(Reward::Food));
    add("iron_s", ScriptLocalization::IronResource(), quest_->GetRewardValue(Reward::Iron));
    if constexpr (Kind::kLoyaltyReward)
        add("localty_s", ScriptLocalization::Loyalty(), quest_->GetRewardValue(Reward::Loyalty));
    add("silver_s", ScriptLocalization::SilverResource(), quest_->GetRewardValue(Reward::Silver));
    add("stone_s", ScriptLocalization::StoneResource(), quest_->GetRewardValue(Reward::Stone));
    add("wood_s", ScriptLocalization::WoodResource(), quest_->GetRewardValue(Reward::Wood));
    // The test is on the record type and not the kind, so VIP quests, which are AllianceQuest
    // objects too, also list their points. For a DailyQuest the branch is not instantiated, so its
    // Reward enum needs no AlliancePoints.
    if constexpr (std::is_same_v<Quest, AllianceQuest>)
        add("alliance_points", ScriptLocalization::AlliancePoints(),
            quest_->GetRewardValue(Reward::AlliancePoints));
    widget->SetHeight(widget->height() + rewardHeight * static_cast<int>(count + 1));
    extended = true;
    RepositionWindow();
}

template <typename Kind>
void UITimedQuestItem<Kind>::StartQuest() {
    GameManager* hub = GameManager::Instance();
    if (!hub || !quest_) return;
    // The answer may arrive after a rebuild has destroyed this row; the callback then finds the
    // Ref empty and does nothing.
    engine::Ref<UITimedQuestItem> self(this);
    Kind::Start(*hub, quest_, [self](bool ok) {
        if (self) self->QuestStartResponse(ok);
    });
}

template <typename Kind>
void UITimedQuestItem<Kind>::CollectQuest() {
    GameManager* hub = GameManager::Instance();
    if (!hub || !quest_) return;
    engine::Ref<UITimedQuestItem> self(this);
    Kind::Collect(*hub, quest_, [self](bool ok, const std::shared_ptr<Quest>& collected) {
        if (self) self->QuestCollectResponse(ok, collected);
    });
}

template <typename Kind>
void UITimedQuestItem<Kind>::QuestStartResponse(bool ok) {
    if (!ok || !quest_) return;
    // The hub's list holds the same object, so the status has to change before the rebuild for the
    // new row to show the quest as started.
    quest_->QuestStatus = Quest::Status::Started;
    ActionExtensions::Fire(rebuildWindow);
    // The rebuild has already discarded this row, but it exists until the end of the frame, so the
    // method can still finish.
    if (GameManager* hub = GameManager::Instance()) hub->UpdateAllAvailableQuests();
}

template <typename Kind>
void UITimedQuestItem<Kind>::QuestCollectResponse(bool ok,
                                                  const std::shared_ptr<Quest>& collected) {
    GameManager* hub = GameManager::Instance();
    if (!ok || !hub) return;
    // Entries are compared by pointer: `collected` must be the hub's own object, as a copy with
    // the same id would match nothing. Erasing comes before the rebuild, or the collected quest
    // would be listed again.
    std::erase(Kind::List(*hub), collected);
    ActionExtensions::Fire(rebuildWindow);
}

// ----- the window

template <typename Kind, typename Row>
void UITimedQuests<Kind, Row>::OnEnable() {
    Kind::Changed().Add(this, &UITimedQuests::UpdateQuests);
    const std::shared_ptr<QueueTimer> timer = Kind::Timer();
    // Both are required: with the flag set but no timer the bar stays hidden and its space closed.
    const bool running = Kind::InProgress() && timer;
    if (progressBarHolderWidget) {
        progressBarHolderWidget->gameObject().SetActive(running);
        progressBarHolderWidget->bottomAnchor.absolute = running ? kTimerBarOffset : 0;
    }
    if (running && progressBar) progressBar->DisplayTimer(timer);
    UpdateQuests();
    const VipLevel* level = quests::PlayerVipLevel(quests::VipLookup::Logged);
    // The button depends on the level alone, even while the VIP is not running; pressing it then
    // leads to the activation window.
    if (collectAll) collectAll->gameObject().SetActive(level && Kind::AutoCompletes(*level));
    // Kinds without this rule leave the button's enabled state untouched.
    if (refreshButton && Kind::kRefreshNeedsStoreItem) {
        const auto& items = Game::Instance().Items;
        refreshButton->SetIsEnabled(items &&
                                    items->GetRefreshQuestsStoreItem(Kind::kRefreshType));
    }
    const DateTime now = Kind::kCountsFromServerNow ? Utils::ServerNow() : Utils::UtcNow();
    // The cast drops the fraction, so 90.7 seconds become 90. A date already past gives zero or
    // less, which UpdateTimer shows as an empty label.
    secondsLeftTillRefresh =
        std::chrono::duration_cast<std::chrono::seconds>(Kind::RefreshDate() - now).count();
    engine::Ref<UITimedQuests> self(this);
    // The first tick comes after a millisecond and not a full second, so the label is filled
    // almost at once.
    InvokeRepeating(
        "UpdateTimer",
        [self] {
            if (self) self->UpdateTimer();
        },
        0.001, 1.0);
}

template <typename Kind, typename Row>
void UITimedQuests<Kind, Row>::OnDisable() {
    // The object and method must be the same pair that OnEnable added, so that each enable is
    // matched by one removal.
    Kind::Changed().Remove(this, &UITimedQuests::UpdateQuests);
    CancelInvoke("UpdateTimer");
    // The hidden bar would count on and play the completion sound beside the queue's bar.
    if (progressBar) progressBar->DisplayTimer(nullptr);
}

template <typename Kind, typename Row>
void UITimedQuests<Kind, Row>::Update() {
    ResetPositions();
}

template <typename Kind, typename Row>
std::vector<Row*> UITimedQuests<Kind, Row>::Rows() const {
    std::vector<Row*> out;
    if (!grid) return out;
    for (GameObject* child : grid->GetChildren())
        if (Row* row = child->GetComponent<Row>()) out.push_back(row);
    return out;
}

template <typename Kind, typename Row>
void UITimedQuests<Kind, Row>::UpdateQuests() {
    GameManager* hub = GameManager::Instance();
    if (!grid || !hub) return;
    GameObject& list = grid->gameObject();
    // The children are collected before any is discarded, so the walk by index does not depend on
    // what discarding does to the list.
    std::vector<GameObject*> old;
    for (std::size_t i = 0; i < list.childCount(); ++i) old.push_back(list.GetChild(i));
    for (GameObject* o : old) Discard(o);
    GameObject* stretchTo = scrollView ? &scrollView->gameObject() : nullptr;
    engine::Ref<UITimedQuests> self(this);
    std::size_t index = 0;
    // A row's fill never changes the list; a copy keeps the walk safe all the same.
    const auto quests = Kind::List(*hub);
    for (const auto& quest : quests) {
        if (!quest || !rowTemplate) continue;
        GameObject* copy = rowTemplate(list);
        if (!copy) continue;
        // The grid lays its rows out by name: the names keep the list's order.
        copy->SetName(fmt::format("Quest {:04}", index++));
        // The search includes inactive objects, so the row is found even if the copy or a part of
        // it is switched off.
        Row* row = copy->GetComponentInChildren<Row>(engine::Inactive::Include);
        if (!row) continue;
        // Both links are set before the row is filled: the grid lets an unfolding row push the
        // others down, and the callback lets it ask for a rebuild without knowing the window's
        // type.
        row->windowGrid = grid;
        row->rebuildWindow = [self] {
            if (self) self->UpdateQuests();
        };
        row->Set(quest);
        Utils::StretchWidget(copy->GetComponent<w::Widget>(), stretchTo, 0, 0);
    }
    if (noQuestsLeftContainer) noQuestsLeftContainer->SetActive(quests.empty());
    if (scrollView) scrollView->ResetPosition();
    grid->Reposition();
}

template <typename Kind, typename Row>
void UITimedQuests<Kind, Row>::ResetPositions() {
    if (grid) grid->Reposition(0);
}

template <typename Kind, typename Row>
void UITimedQuests<Kind, Row>::UpdateTimer() {
    if (!refreshInLabel) return;
    // The value is shown first and lowered afterwards: from 2 the label shows 2, then 1, then
    // nothing, and the counter rests at 0.
    if (secondsLeftTillRefresh < 1) {
        refreshInLabel->SetText("");
        return;
    }
    refreshInLabel->SetText(quests::RefreshCountdownText(secondsLeftTillRefresh));
    --secondsLeftTillRefresh;
}

template <typename Kind, typename Row>
void UITimedQuests<Kind, Row>::OnRefreshQuestPressed() {
    const auto& items = Game::Instance().Items;
    // The hook fires even when no item was found, so its listener has to expect a null item.
    ActionExtensions::Fire(QuestHooks::ShowRefreshQuestsItems, 0,
                           items ? items->GetRefreshQuestsStoreItem(Kind::kRefreshType) : nullptr);
}

template <typename Kind, typename Row>
void UITimedQuests<Kind, Row>::OnCollectAllPressed() {
    GameManager* hub = GameManager::Instance();
    if (!hub || Kind::List(*hub).empty()) return;
    const VipLevel* level = quests::PlayerVipLevel(quests::VipLookup::Logged);
    // The level is checked before the running VIP: a level without the flag gets an explanation,
    // while a sufficient level whose VIP has run out is offered activation.
    if (Kind::kCollectAllNeedsLevelFlag && (!level || !level->CompleteAllQuests)) {
        hub->ShowGeneralModal(ScriptLocalization::VipDialogTitle(), "",
                              ScriptLocalization::CollectAllQuestsButtonDescription(), true);
        return;
    }
    if (!quests::IsVipActive()) {
        hub->LaunchActivateVIPWindow();
        return;
    }
    engine::Ref<UITimedQuests> self(this);
    // CollectAll takes the list by value, so the callback can erase from the hub's live list
    // without disturbing the batch. The erase happens even if the window is gone by then; only the
    // rebuild needs it.
    Kind::CollectAll(*hub, Kind::List(*hub),
                     [self](bool ok, const std::shared_ptr<Quest>& collected) {
                         GameManager* running = GameManager::Instance();
                         if (!ok || !running) return;
                         std::erase(Kind::List(*running), collected);
                         if (self) self->UpdateQuests();
                     });
}

// The member bodies live in this source file, so other files can link only against the
// combinations instantiated here. A new kind or row type needs its own pair of lines.
template class UITimedQuestItem<quests::DailyQuestKind>;
template class UITimedQuestItem<quests::AllianceQuestKind>;
template class UITimedQuests<quests::DailyQuestKind, UIDailyQuestItem>;
template class UITimedQuests<quests::AllianceQuestKind, UIAllianceQuestItem>;
template class UITimedQuestItem<quests::VipQuestKind>;
template class UITimedQuests<quests::VipQuestKind, UIVipQuestItem>;

}  // namespace zolt
