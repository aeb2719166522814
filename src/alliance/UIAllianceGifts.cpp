/*
 * Builds the window's list from `Game.PlayerAllianceGifts` and runs the two bulk requests on it. A
 * rebuild drops the old rows and makes new ones from the templates, so `rows` and the grid's
 * children are replaced together, while the grid's name sorting decides the order on screen. Both
 * bulk actions are routines that wait for the reply, check its code and only then touch the model:
 * clearing takes rows out in place, collecting rebuilds the whole list once the reply yields its
 * gifts. Rows are held as refs that can go null, so they are tested before use.
 */
#include "alliance/UIAllianceGifts.h"

#include "alliance/AllianceGift.h"
#include "alliance/AllianceGiftReplies.h"
#include "alliance/UIAllianceGift.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/ProfileHooks.h"
#include "core/VIPState.h"
#include "data/ActionExtensions.h"
#include "data/Utils.h"
#include "data/UtilsHooks.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"

#include <algorithm>
#include <memory>

namespace zolt {

namespace {

using engine::GameObject;

constexpr int kRowInset = 20;
constexpr int kInfoInset = 50;
// The collect-all toast names this many gifts.
constexpr std::size_t kRewardsShown = 5;

// Whether the player's VIP level lets every gift be opened at once (whether VIP time runs aside).
bool VipLevelCollectsAll(const VIPState* vip) {
    // A player without VIP state is looked up as level 0, and a level missing from the table
    // grants nothing.
    const auto level = Game::VIPLevels.find(vip ? vip->Level : 0);
    return level != Game::VIPLevels.end() && level->second.CollectAllGifts;
}

// Lifts the block when the collect-all ends, also when its window goes away before the reply.
struct UnblockAtEnd {
    // The block is taken on construction and given back on destruction, so the two stay paired on
    // an early `co_return` as well.
    UnblockAtEnd() { GameManager::BlockUI(); }
    ~UnblockAtEnd() { GameManager::UnBlockUI(); }
    // A copy would lift the block a second time without having taken it.
    UnblockAtEnd(const UnblockAtEnd&) = delete;
    UnblockAtEnd& operator=(const UnblockAtEnd&) = delete;
};

// Pulls both side edges inwards by the same amount: an inset of 20 is passed on as 20 and -20.
void StretchRow(GameObject& row, GameObject* to, int inset) {
    Utils::StretchWidget(row.GetComponent<engine::widgets::Widget>(), to, inset, -inset);
}

}  // namespace

void UIAllianceGifts::Start() {
    if (!clearButton) return;
    engine::Ref<UIAllianceGifts> self(this);
    clearButton->onClick.Add([self] {
        if (self) self->ClearOpenedAndExpiredGifts();
    });
}

// The sorting is set before the first build, whose `Reposition` lays the rows out. The event is
// bound to the list alone; the level labels and the bar are refreshed here and after a
// collect-all.
void UIAllianceGifts::OnEnable() {
    if (grid) grid->SetSorting(engine::widgets::Sorting::Alphabetic);
    UpdateAllianceGiftPoints();
    ShowAllianceGifts();
    GameManager::UpdateAllianceGifts.Add(this, &UIAllianceGifts::ShowAllianceGifts);
}

void UIAllianceGifts::OnDisable() {
    GameManager::UpdateAllianceGifts.Remove(this, &UIAllianceGifts::ShowAllianceGifts);
    if (UtilsHooks::IsShuttingDown()) return;
    ClearGrid();
}

// `rows` is emptied first so that nothing keeps walking rows about to be destroyed. The rising
// index relies on `Destroy` not shrinking the child list at once; if it did, the walk would skip
// every second child.
void UIAllianceGifts::ClearGrid() {
    rows.clear();
    if (!grid) return;
    GameObject& under = grid->gameObject();
    for (std::size_t i = 0; i < under.childCount(); ++i) engine::Object::Destroy(under.GetChild(i));
}

void UIAllianceGifts::UpdateAllianceGiftPoints() {
    const Game& game = Game::Instance();
    const std::string level = std::to_string(game.AllianceGiftLevel);
    // In a right-to-left language the number and colon come before the text: level 3 gives "3 :"
    // and then the label, instead of the label and ": 3".
    if (giftLevelLabel)
        giftLevelLabel->SetText(engine::LocalizationManager::Instance().IsRight2Left()
                                    ? level + " :" + ScriptLocalization::GiftLevel()
                                    : ScriptLocalization::GiftLevel() + ": " + level);
    if (giftPointsLabel)
        giftPointsLabel->SetText(Utils::FormatNumber(game.AllianceGiftPointsCurrent) + " / " +
                                 Utils::FormatNumber(game.AllianceGiftPointsRequired));
    // The bar takes a fraction: 250 of 1000 points gives 0.25. The test on the required points
    // also keeps the division away from zero.
    if (progressBar)
        progressBar->SetValue(game.AllianceGiftPointsRequired > 0
                                  ? static_cast<float>(game.AllianceGiftPointsCurrent) /
                                        static_cast<float>(game.AllianceGiftPointsRequired)
                                  : 0.0f);
}

void UIAllianceGifts::ShowAllianceGifts() {
    ClearGrid();
    if (!grid) return;
    GameObject& list = grid->gameObject();
    GameObject* stretchTo = scrollView ? &scrollView->gameObject() : nullptr;
    // A row's fill never changes the list; a copy keeps the walk safe all the same.
    const auto gifts = Game::Instance().PlayerAllianceGifts;
    for (const auto& gift : gifts) {
        if (!gift || !giftTemplate) continue;
        GameObject* copy = giftTemplate(list);
        if (!copy) continue;
        // The plain name has to be in place before `Set`, which puts its prefix in front of it.
        // Type 12 gives "ActiveAllianceGift_9988", so higher types get smaller numbers.
        copy->SetName(UIAllianceGift::RowName(gift->Type));
        auto* row = copy->GetComponentInChildren<UIAllianceGift>(engine::Inactive::Include);
        if (!row) continue;
        row->Set(gift);
        StretchRow(*copy, stretchTo, kRowInset);
        rows.emplace_back(row);
    }
    if (infoTemplate) {
        if (GameObject* info = infoTemplate(list)) {
            // Sorts behind even the collected rows: their names start "ZA", and the second "Z"
            // here comes after "A".
            info->SetName("ZZZInfo");
            StretchRow(*info, stretchTo, kInfoInset);
        }
    }
    grid->Reposition();
}

void UIAllianceGifts::ClearOpenedAndExpiredGifts() {
    if (gameObject().activeInHierarchy()) StartRoutine(IClearOpenedAndExpiredGifts());
}

// Rows are chosen by their look, but the model by each gift's own flags. Null entries in the model
// are left alone.
engine::Routine UIAllianceGifts::IClearOpenedAndExpiredGifts() {
    if (clearButton) clearButton->SetIsEnabled(false);
    Response response;
    co_await RequestManager::Instance().ClearOpenAndExpiredGifts(response);
    // Enabled again before the code is checked, so that a failed request can be retried.
    if (clearButton) clearButton->SetIsEnabled(true);
    if (response.Code != Response::OK) {
        ShowFailure();
        co_return;
    }
    // Refs whose row is already gone are dropped too; available rows stay where they are and need
    // no refill.
    std::erase_if(rows, [](const engine::Ref<UIAllianceGift>& row) {
        if (!row) return true;
        if (row->isAvailable) return false;
        engine::Object::Destroy(&row->gameObject());
        return true;
    });
    auto& gifts = Game::Instance().PlayerAllianceGifts;
    std::erase_if(gifts, [](const auto& gift) { return gift && gift->IsCollected; });
    std::erase_if(gifts, [](const auto& gift) { return gift && gift->IsExpired; });
    if (grid) grid->Reposition();
    if (scrollView) {
        // The list may be much shorter now, so the view goes back to its start.
        scrollView->SetDragAmount(0, 0, false);
        scrollView->ResetPosition();
        scrollView->UpdatePosition();
    }
}

// The level is tested before the running time: a player whose level has the benefit is offered the
// activation window when VIP is not active, and the explanation is kept for levels without it. An
// empty list does nothing.
void UIAllianceGifts::CollectAllGifts() {
    if (rows.empty()) return;
    const VIPState* vip = Game::Instance().VipState.get();
    if (VipLevelCollectsAll(vip)) {
        if (vip && vip->IsActive) {
            if (gameObject().activeInHierarchy()) StartRoutine(ICollectAllGifts());
        } else if (GameManager* hub = GameManager::Instance()) {
            hub->LaunchActivateVIPWindow();
        }
        return;
    }
    if (GameManager* hub = GameManager::Instance())
        hub->ShowGeneralModal(ScriptLocalization::Gifts(), "",
                              ScriptLocalization::CollectAllQuestsButtonDescription(), true);
}

engine::Routine UIAllianceGifts::ICollectAllGifts() {
    const UnblockAtEnd blocked;
    Response response;
    co_await RequestManager::Instance().CollectAllAllianceGifts(response);
    if (response.Code != Response::OK) {
        ShowFailure();
        co_return;
    }
    // The unopened gifts leave the model before the reply's collected ones are added, so that no
    // gift is held in both states. This walk must also end before `ShowAllianceGifts`, which
    // empties `rows`.
    for (const auto& row : rows)
        if (row && row->isAvailable) row->RemoveGift();
    if (auto collected = alliance::CollectedGifts(response)) {
        auto& gifts = Game::Instance().PlayerAllianceGifts;
        gifts.insert(gifts.end(), collected->begin(), collected->end());
        ShowAllianceGifts();
        UpdateAllianceGiftPoints();
        // Fired after the model is complete, so listeners that count gifts see the final list.
        ActionExtensions::Fire(ProfileHooks::AllianceGiftsNotifyOnUpdateEvent);
        const std::string rewards = alliance::RewardsText(*collected, kRewardsShown);
        ShowOpened(rewards);
    }
}

}  // namespace zolt
