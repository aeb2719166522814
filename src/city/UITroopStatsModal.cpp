/*
 * Fills the stats modal in one pass from the model. `Show` stores the troop kind and then shows
 * the modal, whose enabling runs `LoadData`; that writes the labels and stars, then appends the
 * bonus rows to the grid: a hero header with its skills, then a research header with its
 * researches. Drawing only appends rows, so the list stays free of duplicates because `OnDisable`
 * empties the grid before the next enabling. Widgets and game records that are not there are
 * skipped, and the rest is still drawn.
 */
#include "city/UITroopStatsModal.h"

#include "city/EmbassyBuildingDetails.h"
#include "city/Research.h"
#include "city/Troop.h"
#include "city/TroopAmountDisplay.h"
#include "city/TroopTypes.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "data/HeroSkillTypes.h"
#include "data/Requirements.h"
#include "data/ResearchRequirements.h"
#include "data/ResearchTypes.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "heroes/Hero.h"
#include "heroes/HeroHandler.h"
#include "marches/PlayerGatheringCacheResource.h"
#include "marches/PlayerMarchCacheResource.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"

#include <fmt/format.h>

#include <array>
#include <vector>

namespace zolt {

namespace {

namespace w = engine::widgets;
using Skill = HeroSkillTypes::Type;
using Study = ResearchTypes::Type;

constexpr int kHeaderFontSize = 30;
constexpr int kRowInset = 15;

// The skills and researches of every type, then of each type (1 infantry to 4 siege).
constexpr std::array kHeroEveryType = {Skill::Troop_Attack_1,   Skill::Troop_Training_1,
                                       Skill::Troop_Health_1,   Skill::Troop_Defense_1,
                                       Skill::Troop_Training_2, Skill::Troop_Defense_2,
                                       Skill::Troop_Health_2};
// Indexed by type - 1, so the order of the pairs must follow the type numbers: type 3 reads index
// 2, the cavalry pair. `kResearchOfType` follows the same rule.
constexpr std::array<std::array<Skill, 2>, 4> kHeroOfType = {{
    {Skill::Infantry_Attack_1, Skill::Infantry_Attack_2},
    {Skill::Ranged_Attack_1, Skill::Ranged_Attack_2},
    {Skill::Cavalry_Attack_1, Skill::Cavalry_Attack_2},
    {Skill::Siege_Attack_1, Skill::Siege_Attack_2},
}};
constexpr std::array kResearchEveryType = {Study::Military_TrainingSpeed, Study::Military_TroopDefense,
                                           Study::Military_TroopHealth};
constexpr std::array<std::array<Study, 2>, 4> kResearchOfType = {{
    {Study::Military_InfantryAttack, Study::Military_InfantryDefense},
    {Study::Military_RangedAttack, Study::Military_RangedDefense},
    {Study::Military_CavalryAttack, Study::Military_CavalryDefense},
    {Study::Military_SiegeAttack, Study::Military_SiegeDefense},
}};

// Takes a null row, so the result of `AddBonusRow` can be passed straight in; a missing child, or
// one without a label, also gives null.
w::Label* LabelOf(engine::GameObject* row, std::string_view name) {
    engine::GameObject* child = row ? row->Find(name) : nullptr;
    return child ? child->GetComponent<w::Label>() : nullptr;
}

}  // namespace

void UITroopStatsModal::Show(const std::shared_ptr<Troop>& troop) {
    GameManager* hub = GameManager::Instance();
    UITroopStatsModal* modal = hub && hub->uiModals ? hub->uiModals->troopStats.get() : nullptr;
    if (!modal) {
        engine::Log::Warning("UITroopStatsModal: no troop stats modal in the scene");
        return;
    }
    // The kind must be stored before the modal is shown, because enabling it draws from
    // `selectedTroop`.
    modal->SetTroop(troop);
    UIModal::Show(&modal->gameObject(), 0);
}

void UITroopStatsModal::OnEnable() { LoadData(); }

void UITroopStatsModal::OnDisable() {
    if (!bonusesGrid) return;
    // The loop takes child 0 and reads the count again each time, so it ends only because
    // `DestroyImmediate` removes the row at once. A deferred destruction would leave the count
    // unchanged and the loop would not finish.
    engine::GameObject& holder = bonusesGrid->gameObject();
    while (holder.childCount() > 0) engine::Object::DestroyImmediate(holder.GetChild(0));
}

void UITroopStatsModal::LoadData() {
    // Without a stored kind nothing is written: the labels keep their earlier text and no headers
    // are added.
    if (!selectedTroop) return;
    const Troop& troop = *selectedTroop;
    if (troopNameLabel) troopNameLabel->SetText(ScriptLocalization::TroopsType() + ": " + troop.Name());
    if (troopIcon) troopIcon->SetSpriteName(TroopTypes::IconSprite(troop.Tier(), troop.Type()));
    if (troopTypeLabel) troopTypeLabel->SetText(troop.TypeName());
    if (troopStrongAgainstLabel)
        troopStrongAgainstLabel->SetText(ScriptLocalization::TroopsStrongPoints() + ": " +
                                         troopmenu::StrongAgainst(troop.Type()));
    if (troopWeakAgainstLabel)
        troopWeakAgainstLabel->SetText(ScriptLocalization::TroopsWeakPoints() + ": " +
                                       troopmenu::WeakAgainst(troop.Type()));
    if (ownedTroopsLabel)
        ownedTroopsLabel->SetText(": " +
                                  Utils::FormatNumber(CalculateTotalTroops(troop.Tier(), troop.Type())));
    if (upkeedTroopLabel) upkeedTroopLabel->SetText(": " + std::to_string(troop.Upkeep()));
    if (powerTroopLabel) powerTroopLabel->SetText(": " + std::to_string(troop.Power()));
    if (loadTroopLabel) loadTroopLabel->SetText(": " + std::to_string(troop.Load()));
    // The stars count down in signed numbers, so a value above 0x7fffffff is capped first. Cast
    // directly, 4,000,000,000 would turn negative and light no star at all.
    const auto rating = [](std::uint32_t value) {
        return static_cast<std::int32_t>(std::min<std::uint32_t>(value, 0x7fffffff));
    };
    UpdateStarsDisplay(attackStars.get(), rating(troop.Attack()));
    UpdateStarsDisplay(defenseStars.get(), rating(troop.Defense()));
    UpdateStarsDisplay(healthStars.get(), rating(troop.Health()));
    UpdateStarsDisplay(speedStars.get(), rating(troop.Speed()));

    const std::uint32_t type = troop.Type();
    // Guards the two per-type tables, which are indexed by type - 1: an unknown type such as 0
    // would read outside them. Such a troop still gets the rows that apply to every type.
    const bool known = TroopTypes::IsType(type);
    AddHeader(ScriptLocalization::TroopHeroBonuses());
    for (const Skill skill : kHeroEveryType) AddHeroBonusSkillRow(static_cast<std::int32_t>(skill));
    if (known)
        for (const Skill skill : kHeroOfType[type - 1])
            AddHeroBonusSkillRow(static_cast<std::int32_t>(skill));
    AddHeader(ScriptLocalization::TroopResearchBonuses());
    for (const Study study : kResearchEveryType)
        AddResearchBonusSkillRow(static_cast<std::int32_t>(study));
    if (known)
        for (const Study study : kResearchOfType[type - 1])
            AddResearchBonusSkillRow(static_cast<std::int32_t>(study));
    // Runs after the last row is added, so one layout pass places both sections.
    if (bonusesGrid) bonusesGrid->Reposition();
    if (bonusesScroll) bonusesScroll->ResetPosition();
}

// The JSON keys are the decimal numbers as text: tier 2, type 3 reads member "2" and, inside it,
// member "3". A null `troops` counts as 0, so callers pass record pointers on without checking
// them.
std::int32_t UITroopStatsModal::GetTroopsFromJson(const engine::Json* troops, std::uint32_t tier,
                                                  std::uint32_t type) {
    if (!troops || !troops->IsObject()) return 0;
    const engine::Json* ofTier = troops->Find(std::to_string(tier));
    if (!ofTier || !ofTier->IsObject()) return 0;
    const engine::Json* count = ofTier->Find(std::to_string(type));
    return count ? GetValue<std::int32_t>(count, "troop count") : 0;
}

// Adds up the separate places a troop can be in. With 100 at home, 20 injured, 30 sent as
// reinforcements and 50 on a march, the result is 200. The sum is 64-bit because several 32-bit
// counts together can exceed the 32-bit range.
std::int64_t UITroopStatsModal::CalculateTotalTroops(std::uint32_t tier, std::uint32_t type) {
    const Game& game = Game::Instance();
    std::int64_t total = GetTroopsFromJson(game.UserTroops.get(), tier, type);
    total += GetTroopsFromJson(game.UserInjuredTroops.get(), tier, type);
    if (game.EmbassyDetails)
        total += GetTroopsFromJson(game.EmbassyDetails->ReinforcementsSent.get(), tier, type);
    // Marches and gatherings are held by the hub, not by `Game`, so without a hub the total covers
    // only the three records above.
    if (const GameManager* hub = GameManager::Instance()) {
        for (const auto& march : hub->PlayerMarchesInfo())
            if (march) total += GetTroopsFromJson(march->Troops().get(), tier, type);
        for (const auto& gathering : hub->PlayerGatheringsInfo())
            if (gathering) total += GetTroopsFromJson(gathering->Troops().get(), tier, type);
    }
    return total;
}

// `rating` drops by one for each sprite passed, and a star is lit while it is still at least 1.
// Rating 3 over five sprites gives 3, 2, 1 lit and 0, -1 unlit; a rating above the number of
// sprites lights them all. A child without a sprite uses up none of the rating.
void UITroopStatsModal::UpdateStarsDisplay(engine::GameObject* container, std::int32_t rating) {
    if (!container) return;
    for (std::size_t i = 0; i < container->childCount(); ++i) {
        engine::GameObject* child = container->GetChild(i);
        auto* star = child ? child->GetComponent<w::Sprite>() : nullptr;
        if (!star) continue;
        star->SetSpriteName(rating >= 1 ? "star_present" : "star_not_present");
        --rating;
    }
}

// Builds one row from the template under the grid and returns it for further styling, or null when
// the grid, the template or the new row is missing. It does not lay the grid out; `LoadData` does
// that once at the end.
engine::GameObject* UITroopStatsModal::AddBonusRow(const std::string& name,
                                                   const std::string& value) {
    if (!bonusesGrid || !bonusRowTemplate) return nullptr;
    engine::GameObject* row = bonusRowTemplate(bonusesGrid->gameObject());
    if (!row) return nullptr;
    if (w::Label* label = LabelOf(row, "Name")) label->SetText("[121212]" + name);
    if (w::Label* label = LabelOf(row, "Value")) label->SetText(value);
    if (auto* widget = row->GetComponent<w::Widget>(); widget && bonusesScroll) {
        // The row's sides are tied to the scroll view rather than to the grid, with the inset
        // added on the left and subtracted on the right: in a view 400 wide the row spans 15 to
        // 385.
        widget->leftAnchor.Set(&bonusesScroll->gameObject(), 0, kRowInset);
        widget->rightAnchor.Set(&bonusesScroll->gameObject(), 1, -kRowInset);
        widget->ResetAndUpdateAnchors();
    }
    return row;
}

// A header is an ordinary bonus row with an empty value and a restyled name, so it scrolls with
// the rest and `OnDisable` removes it like any other row.
void UITroopStatsModal::AddHeader(const std::string& name) {
    if (w::Label* label = LabelOf(AddBonusRow(name, ""), "Name")) {
        label->SetAlignment(w::Alignment::Center);
        label->SetFontSize(kHeaderFontSize);
        label->SetFontStyle(w::FontStyle::Bold);
    }
}

void UITroopStatsModal::AddHeroBonusSkillRow(std::int32_t skill) {
    const auto& handler = Game::Instance().HeroHandler;
    if (!handler || !handler->Hero) return;
    const std::int32_t level = handler->Hero->GetSkillCurrentLevel(skill);
    const float reward = handler->GetSkillReward(skill, level);
    // Written as a negated comparison so that a reward that is not a number is dropped too, along
    // with zero and negative ones.
    if (!(reward > 0)) return;
    // A skill without a catalogue entry still gets its row, with an empty name beside the bonus.
    const HeroSkillTypes::HeroSkillDetail* detail =
        HeroSkillTypes::Find(static_cast<HeroSkillTypes::Type>(skill));
    AddBonusRow(detail ? detail->Name : std::string(), BonusText(reward));
}

void UITroopStatsModal::AddResearchBonusSkillRow(std::int32_t research) {
    const Game& game = Game::Instance();
    // The sign is tested before the cast, since a negative number would become a huge index; the
    // upper bound keeps the lookup inside the research slots.
    if (research < 0 || static_cast<std::size_t>(research) >= Game::kResearchSlots) return;
    const auto& entry = game.Researches()[static_cast<std::size_t>(research)];
    // An empty slot counts as level 0, which adds no row.
    const std::int32_t level = entry ? entry->CurrentLevel : 0;
    if (level == 0) return;
    // The level alone decides whether the row appears, unlike the hero rows, which depend on the
    // reward; without requirements the row shows a bonus of 0.
    const float bonus =
        game.Requirements ? game.Requirements->ResearchRequirements().getTotalBonus(research, level)
                          : 0.0f;
    AddBonusRow(ResearchTypes::Name(static_cast<ResearchTypes::Type>(research)), BonusText(bonus));
}

std::string UITroopStatsModal::BonusText(float value) {
    return "+" + Utils::FormatFloat(value) + "%";
}

// Reads the text back from the row widgets instead of computing it again, so it is empty once the
// modal is hidden. Headers are included, with nothing after the bar.
std::string UITroopStatsModal::BonusesText() const {
    std::string text;
    if (!bonusesGrid) return text;
    engine::GameObject& holder = bonusesGrid->gameObject();
    for (std::size_t i = 0; i < holder.childCount(); ++i) {
        engine::GameObject* row = holder.GetChild(i);
        const w::Label* name = LabelOf(row, "Name");
        const w::Label* value = LabelOf(row, "Value");
        text += fmt::format("{} | {}\n", name ? name->text() : "", value ? value->text() : "");
    }
    return text;
}

}  // namespace zolt
