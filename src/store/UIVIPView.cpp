/*
 * Shows the player's VIP level, points and time, a list of levels to scroll through and the
 * benefits of the level in its centre. OnEnable fills all of it from one copy of the state, then
 * hooks the centring and starts a timer for the remaining time. When another level is centred,
 * OnLevelCentered moves the focus and starts a delayed refresh that rebuilds the benefits. The
 * field centeredLevel ties these together: RebuildLevels sets it to the player's own level, and
 * the later steps read it. Update scrolls the benefits up and down by itself.
 */
#include "store/UIVIPView.h"

#include "core/Bonuses.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/VipLevel.h"
#include "data/Utils.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/Tweener.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "items/ItemsHandler.h"
#include "items/UIShowItems.h"
#include "store/UIBenefitListing.h"
#include "store/UIVIPLevelBullet.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zolt {

using engine::GameObject;
namespace w = engine::widgets;
using BulletState = UIVIPLevelBullet::VipLevelState;

namespace {

// Limits the points before the extra for active VIP time is added, so the number shown can be
// higher.
constexpr std::uint64_t kNextLoginCap = 7500;
constexpr int kRtlLineLength = 20;
constexpr const char* kMissingPointsColour = "[CDEB8B]";

// The pointer leads into the shared table and holds only while that row stays there. Null means no
// such level, which FillLabels takes to mean that the top has been reached.
const VipLevel* LevelRow(std::uint32_t level) {
    const auto row = Game::VIPLevels.find(level);
    return row == Game::VIPLevels.end() ? nullptr : &row->second;
}

std::string Plus(std::uint32_t n) { return "+ " + std::to_string(n); }

// The bonus types the list names, in its order, with their terms.
struct BonusRow {
    Bonuses::Type type;
    std::string (*term)();
};
// The terms are functions and not texts, so each rebuild of the list asks for the translation
// again. A bonus of a type that is absent here is not listed.
constexpr BonusRow kBonusRows[] = {
    {Bonuses::Type::TroopDefense, &ScriptLocalization::HeroSkillTroopDefense},
    {Bonuses::Type::TroopHealth, &ScriptLocalization::HeroSkillTroopHealth},
    {Bonuses::Type::TroopAttack, &ScriptLocalization::HeroSkillTroopAttack},
    {Bonuses::Type::MarchSpeed, &ScriptLocalization::ResearchMarchSpeed},
    {Bonuses::Type::TroopAttackDebuff, &ScriptLocalization::ResearchTroopAttackDebuff},
    {Bonuses::Type::TroopHealthDebuff, &ScriptLocalization::ResearchTroopHealthDebuff},
    {Bonuses::Type::TroopDefenseDebuff, &ScriptLocalization::ResearchTroopDefenseDebuff},
    {Bonuses::Type::FoodProduction, &ScriptLocalization::FoodProduction},
    {Bonuses::Type::StoneProduction, &ScriptLocalization::StoneProduction},
    {Bonuses::Type::IronProduction, &ScriptLocalization::IronProduction},
    {Bonuses::Type::WoodProduction, &ScriptLocalization::WoodProduction},
    {Bonuses::Type::SilverProduction, &ScriptLocalization::SilverProduction},
};

void OpenVipItems(ItemsHandler::ItemCategoryTypeNames category) {
    GameManager* hub = GameManager::Instance();
    UIShowItems* window = hub && hub->uiScripts ? hub->uiScripts->uiShowItems.get() : nullptr;
    if (!window) {
        engine::Log::Warning("VIP window: no items window to offer VIP items in");
        return;
    }
    window->ShowVipItems(std::string(ItemsHandler::ItemCategoryTypeName(category)));
}

}  // namespace

std::uint32_t UIVIPView::NextLoginPoints(const VIPState& state) {
    const std::uint64_t start = state.NineDaysBonus ? 1000 : 200;
    // The product is taken in 64 bits, so a long streak meets the cap instead of wrapping round.
    // Four days without the nine-day bonus give 200 + 400 = 600.
    const std::uint64_t base = std::min<std::uint64_t>(kNextLoginCap, start + 100ull * state.DaysInARow);
    // The division drops the remainder, so only full thousands earn 200 more, and 100 is added on
    // top. While VIP is active, 600 becomes 700, 2000 becomes 2500, and the capped 7500 becomes
    // 9000.
    const std::uint64_t shown = state.IsActive ? base + base / 1000 * 200 + 100 : base;
    return static_cast<std::uint32_t>(shown);
}

VIPState UIVIPView::State() const {
    // Returns a copy, and a default state when there is none yet, so callers need no null test.
    const auto& vip = Game::Instance().VipState;
    return vip ? *vip : VIPState();
}

// ----- showing and hiding

void UIVIPView::OnEnable() {
    const VIPState vip = State();
    FillLabels(vip);
    RebuildLevels(vip);
    // The centring below reports the player's own level, which lists nothing: its benefits are
    // listed here, once per showing.
    RebuildBenefits(vip.Level);
    if (levelsCenter) {
        engine::Ref<UIVIPView> self(this);
        centerHook_ = levelsCenter->onCenter.Add([self](GameObject& bullet) {
            if (self) self->OnLevelCentered(bullet);
        });
    }
    engine::Ref<UIVIPView> self(this);
    InvokeRepeating(
        "TimerStep",
        [self] {
            if (self) self->TimerStep();
        },
        0.001, 1.0);
}

void UIVIPView::OnDisable() {
    // Each showing adds a hook, so without this removal one centring would be handled once for
    // every earlier showing too.
    if (levelsCenter && centerHook_ != 0) levelsCenter->onCenter.Remove(centerHook_);
    centerHook_ = 0;
    CancelInvoke("TimerStep");
    // A refresh still waiting must not rebuild the list of a hidden window.
    StopRoutine(benefitRefresh_);
    benefitRefresh_ = {};
}

// ----- labels

void UIVIPView::FillLabels(const VIPState& vip) {
    engine::LocalizationManager& localization = engine::LocalizationManager::Instance();
    if (vipLevel) {
        std::string text =
            ScriptLocalization::Replace(localization.GetTranslation("VipDialogProgressBar", false),
                                        "{LEVEL}", std::to_string(vip.Level));
        if (localization.IsRight2Left())
            text = engine::LocalizationManager::ApplyRTLfix(text, kRtlLineLength);
        vipLevel->SetText(text);
    }
    // Null at the top level; the points are then written alone, without " / " and a goal.
    const VipLevel* next = LevelRow(vip.Level + 1);
    if (vipPoints) {
        std::string text = Utils::FormatNumber(vip.Points);
        if (next) text += " / " + Utils::FormatNumber(next->PointsNedeed);
        vipPoints->SetText(text);
    }
    // The top level, and a next level that needs no points, show a full bar.
    if (progressBar)
        progressBar->SetValue(next && next->PointsNedeed != 0
                                  ? static_cast<float>(static_cast<double>(vip.Points) /
                                                       static_cast<double>(next->PointsNedeed))
                                  : 1.0f);
    if (nextLoginStatusLabel)
        nextLoginStatusLabel->SetText(
            ScriptLocalization::Replace(ScriptLocalization::VipNextLogin(), "{POINTS}",
                                        Utils::FormatNumber(NextLoginPoints(vip))));
    if (activateVIPButtonLabel)
        activateVIPButtonLabel->SetText(vip.IsActive ? ScriptLocalization::VIPActiveButton()
                                                     : ScriptLocalization::VipActivateButton());
    WriteStatus(vip);
    if (currentLoginStreakLabel)
        currentLoginStreakLabel->SetText(ScriptLocalization::VipLoginStreak() + " : " +
                                         std::to_string(vip.DaysInARow));
}

void UIVIPView::WriteStatus(const VIPState& vip) {
    if (!activateVIPStatusLabel) return;
    if (!vip.IsActive) {
        activateVIPStatusLabel->SetText(ScriptLocalization::VipInactivePopupTitle());
        return;
    }
    const auto left = static_cast<float>(Utils::GetTimeLeft(vip.ExpireDate));
    activateVIPStatusLabel->SetText(ScriptLocalization::TimeLeft() + " : " +
                                    Utils::FormatTimeFriendly(left));
}

void UIVIPView::TimerStep() {
    // Read anew at every step, so an end date that has moved shows within a second.
    const VIPState vip = State();
    if (vip.IsActive) WriteStatus(vip);
}

// ----- the level list

void UIVIPView::RebuildLevels(const VIPState& vip) {
    // Both are emptied first, because the bullets they refer to are destroyed just below.
    levelButtonsDict.clear();
    centeredLevel = nullptr;
    if (!levelsGrid) return;
    GameObject& grid = levelsGrid->gameObject();
    Utils::ClearChildren(&grid);
    GameObject* view = levelsScrollView ? &levelsScrollView->gameObject() : nullptr;
    // Bullets are kept by a byte, as the window's dictionary is; the table's levels are few.
    const std::size_t count = std::min<std::size_t>(Game::VIPLevels.size(), 255);
    // Takes the table's levels to be numbered from 1 without gaps, as it counts rows and not keys.
    for (std::uint32_t level = 1; level <= count; ++level) {
        GameObject* copy = bulletTemplate ? bulletTemplate(grid) : nullptr;
        auto* bullet = copy ? copy->GetComponentInChildren<UIVIPLevelBullet>(engine::Inactive::Include)
                            : nullptr;
        // A level whose bullet cannot be made is left out and the rest still follow.
        if (!bullet) continue;
        // Padded with zeros so that the order by name is the order by level: "002" comes before
        // "010".
        copy->SetName(fmt::format("{:03}", level));
        BulletState state = BulletState::Available;
        // For a player at level 3 with VIP stopped, levels 1 and 2 stay Available, 3 becomes
        // Current and those from 4 on are Locked; with VIP running, 3 is Active instead.
        if (level == vip.Level) {
            state = vip.IsActive ? BulletState::Active : BulletState::Current;
            centeredLevel = bullet;
        } else if (level > vip.Level) {
            state = BulletState::Locked;
        }
        bullet->Set(state, level);
        bullet->Focus(level == vip.Level);
        if (auto* look = copy->GetComponent<w::Widget>(); look && view) {
            // The bullet spans from 10% to 85% of the view's height, so in a view 400 high it is
            // 300 high.
            look->topAnchor.Set(view, 0.85f, 0);
            look->bottomAnchor.Set(view, 0.1f, 0);
            look->UpdateAnchors();
        }
        levelButtonsDict[static_cast<std::uint8_t>(level)] = bullet;
    }
    levelsGrid->Reposition();
    StartRoutine(ICenterOnPlayerLevel());
}

engine::Routine UIVIPView::ICenterOnPlayerLevel() {
    // Centring waits for the end of the frame, so that the new bullets and the grid have settled.
    // The bullet is tested after the wait, as it may be null when the player's level is not in the
    // list.
    co_await engine::EndOfFrame();
    if (levelsCenter && centeredLevel) levelsCenter->CenterOn(centeredLevel->gameObject());
}

void UIVIPView::OnLevelCentered(GameObject& object) {
    auto* bullet = object.GetComponentInChildren<UIVIPLevelBullet>(engine::Inactive::Include);
    if (!bullet) return;
    // Stops a repeated report for the same level from restarting the tween and the refresh. The
    // first centring after a rebuild ends here too, since RebuildLevels has already set
    // centeredLevel.
    if (centeredLevel && centeredLevel->level == bullet->level) return;
    centeredLevel = bullet;
    // Goes over all bullets and not just the previous one, so no other bullet keeps its focus.
    for (const auto& [level, each] : levelButtonsDict) {
        if (!each) continue;
        if (each.get() == bullet) {
            if (each->scaleTween) {
                each->scaleTween->ResetToBeginning();
                each->scaleTween->PlayForward();
            }
            each->Focus(true);
        } else {
            each->Focus(false);
            if (each->scaleTween) each->scaleTween->PlayReverse();
        }
    }
    // Restarting the wait means that scrolling quickly past several levels rebuilds the list once,
    // for the last of them.
    StopRoutine(benefitRefresh_);
    benefitRefresh_ = StartRoutine(IRefreshBenefits());
}

engine::Routine UIVIPView::IRefreshBenefits() {
    // The tween starts after 0.2 seconds and the rows change 0.3 seconds later, once it has had
    // time to play; it is reversed after the new rows have had a frame. A run stopped midway
    // leaves the tween forward, and the run that replaces it plays it back.
    co_await engine::Seconds(0.2);
    if (benefitsAlpha) {
        benefitsAlpha->PlayForward();
        co_await engine::Seconds(0.3);
    }
    // The level centred now: a later centring may have come meanwhile.
    RebuildBenefits(centeredLevel ? centeredLevel->level : State().Level);
    co_await engine::EndOfFrame();
    if (benefitsAlpha) benefitsAlpha->PlayReverse();
    co_await engine::EndOfFrame();
}

// ----- the benefit list

void UIVIPView::AddBenefit(const std::string& name, const std::string& amount) {
    if (!benefitsGrid) return;
    GameObject* stretchTo = benefitsScrollView ? &benefitsScrollView->gameObject() : nullptr;
    GameObject* row = Utils::AddStretchedRow(benefitTemplate, &benefitsGrid->gameObject(), stretchTo);
    if (!row) return;
    // The new row is already a child and counts itself, so the names rise in the order of the
    // calls.
    row->SetName(fmt::format("{:02}", benefitsGrid->gameObject().childCount()));
    if (auto* listing = row->GetComponentInChildren<UIBenefitListing>(engine::Inactive::Include))
        listing->Set(name, amount);
}

void UIVIPView::RebuildBenefits(std::uint32_t level) {
    if (!benefitsGrid) return;
    Utils::ClearChildren(&benefitsGrid->gameObject());
    const VIPState vip = State();
    if (level > vip.Level) {
        // Adds up the levels above the player's own as far as the one shown, because each row
        // holds the points for its own step. For a player at level 2 with 200 points looking at
        // level 4, steps of 500 and 900 make 1400, so 1200 are missing.
        std::int64_t needed = 0;
        for (const auto& [each, row] : Game::VIPLevels)
            if (each > vip.Level && each <= level) needed += row.PointsNedeed;
        // Points beyond what the levels need would read as a negative amount.
        const std::int64_t missing = std::max<std::int64_t>(0, needed - vip.Points);
        AddBenefit(kMissingPointsColour + ScriptLocalization::VipBenefitsNotEnoughPoints(),
                   kMissingPointsColour + Utils::FormatNumber(missing));
    }
    const VipLevel* row = LevelRow(level);
    if (!row) {
        engine::Log::Warning("VIP window: level {} has no row in the VIP table", level);
    } else {
        // The table holds minutes and the formatter takes seconds: 5 becomes 300. This row is
        // listed even when the value is 0, unlike the bonuses below.
        AddBenefit(ScriptLocalization::FreeSpeedUp(),
                   Utils::FormatTimeFriendly(static_cast<float>(row->FreeSpeedUp) * 60.0f));
        // Benefits that are simply on or off have no amount, so their rows get an empty one.
        if (row->AutoCompleteAllianceQuests)
            AddBenefit(ScriptLocalization::BuffAutocompleteAllianceQuests(), "");
        if (row->AutoCompleteDailyQuests)
            AddBenefit(ScriptLocalization::BuffAutocompleteDailyQuests(), "");
        if (row->AutoCompleteVipQuests)
            AddBenefit(ScriptLocalization::BuffAutocompleteVipQuests(), "");
        if (row->AllianceQuestsBonus != 0)
            AddBenefit(ScriptLocalization::BuffAllianceQuestsBonus(), Plus(row->AllianceQuestsBonus));
        if (row->DailyQuestsBonus != 0)
            AddBenefit(ScriptLocalization::BuffDailyQuestsBonus(), Plus(row->DailyQuestsBonus));
        if (row->CollectAllGifts) AddBenefit(ScriptLocalization::BuffCollectAllGifts(), "");
        if (row->VipQuestsBonus != 0)
            AddBenefit(ScriptLocalization::BuffVipQuestssBonus(), Plus(row->VipQuestsBonus));
        for (const BonusRow& bonus : kBonusRows) {
            // The row's map is keyed by the number of the bonus type. The text found is escaped so
            // that none of it is read as label markup.
            const auto value = row->Bonuses.find(static_cast<std::uint32_t>(bonus.type));
            // The percentage is the server's text.
            if (value != row->Bonuses.end())
                AddBenefit(bonus.term(), w::EscapeSymbols(value->second) + " %");
        }
    }
    // The height of the whole list, which Update needs for its turning point; it has to be taken
    // after the last row is added. Twelve rows of 40 give 480.
    autoscrollOffset = benefitsGrid->cellHeight() *
                       static_cast<float>(Utils::CountActiveChild(benefitsGrid->gameObject()));
    // The grid places the rows first, so that the view resets to the new content and not to the
    // old.
    benefitsGrid->Reposition();
    if (benefitsScrollView) benefitsScrollView->ResetPosition();
}

void UIVIPView::Update() {
    w::ScrollView* view = benefitsScrollView.get();
    w::Panel* panel = view ? view->panel() : nullptr;
    if (!panel) return;
    const float step =
        kAutoscrollSpeed * static_cast<float>(engine::App::Current().clock().deltaTime());
    // Down the list is the content moving up, which lowers the clip offset.
    view->MoveRelative({0, reverseScroll ? -step : step, 0});
    // Read after the move, so the turn is decided on the new position. With a list of 480 in a
    // view 300 high, the scroll turns back once the offset is below -180 and forward again once it
    // is above 0.
    const float offset = panel->clipOffset().y;
    if (reverseScroll && offset > 0)
        reverseScroll = false;
    else if (!reverseScroll && offset < -(autoscrollOffset - panel->viewSize().y))
        reverseScroll = true;
}

// ----- the buy buttons

void UIVIPView::OpenGetPointsWindow() {
    OpenVipItems(ItemsHandler::ItemCategoryTypeNames::vipPoints);
}

void UIVIPView::OpenGetTimeWindow() {
    OpenVipItems(ItemsHandler::ItemCategoryTypeNames::vipTime);
}

}  // namespace zolt
