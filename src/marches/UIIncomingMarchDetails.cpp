/*
 * Fills one window from a march record, step by step up to the watchtower's level. `Set` stores
 * the record, and both it and `OnEnable` lead to `Reveal`, which stops the arrival routine, hides
 * the widgets, destroys the old rows and then shows what the level allows. From level 7 `Reveal`
 * also runs `UpdateArrival` and, while that returns true, leaves the bar to a routine that repeats
 * it each second.
 */
#include "marches/UIIncomingMarchDetails.h"

#include "city/Building.h"
#include "city/TroopTypes.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "data/ResearchTypes.h"
#include "data/TextureHandler.h"
#include "data/Utils.h"
#include "engine/ConvertJson.h"
#include "engine/GameObject.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Widget.h"
#include "map/KingdomsHandler.h"
#include "marches/IncomingMarch.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIRowListing.h"

#include <charconv>
#include <optional>
#include <string>
#include <utility>

namespace zolt {

namespace w = engine::widgets;
using Type = March::Type;

namespace {

constexpr std::string_view kMarchFinished = "March Finished";
constexpr int kRowLeftInset = 45;
constexpr int kRowRightInset = 60;

template <typename T>
void Show(const engine::Ref<T>& widget, bool shown) {
    // An unset reference is skipped, so a scene without one of the widgets still shows the others.
    if (widget) widget->gameObject().SetActive(shown);
}
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
template <typename T>
void ShowText(const engine::Ref<T>& label, std::string text) {
    if (!label) return;
    label->SetText(std::move(text));
    label->gameObject().SetActive(true);
}

bool ShowsHero(Type type) {
    return type == Type::Attack || type == Type::Rally;
}

// A research id of the "researches" object, when it is one of the catalogue.
std::optional<ResearchTypes::Type> ResearchOf(std::string_view key) {
    // The whole key must be a number within the enum: "12" gives research 12 if `Count` is larger,
    // while "", "12a", "0" and "-3" give nothing. The range check comes before the cast, so no
    // value outside the catalogue reaches the lookups.
    int id = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    if (error != std::errc() || end != key.data() + key.size() || id <= 0 ||
        id >= static_cast<int>(ResearchTypes::Count))
        return std::nullopt;
    return static_cast<ResearchTypes::Type>(id);
}

}  // namespace

// Returning reinforcements read the same as arriving ones, and a joined rally shares their title
// but has its own icon. Types that reach the default, such as a gathering march, carry `known`
// false, which makes `Reveal` print the text without a second "MarchType" prefix and leave the
// type out of the banner.
UIIncomingMarchDetails::TypeDisplay UIIncomingMarchDetails::TypeOf(Type type) {
    switch (type) {
        case Type::Attack:
            return {ScriptLocalization::MarchTypeAttack(), "watchtower_attack_icon"};
        case Type::Scout:
            return {ScriptLocalization::MarchTypeScout(), "watchtower_scout_icon"};
        case Type::Trade:
            return {ScriptLocalization::MarchTypeTrade(), "watchtower_trade_icon"};
        case Type::Reinforce:
        case Type::ReturningReinforce:
            return {ScriptLocalization::ReinforceWindowTitle(), "watchtower_reinforcements"};
        case Type::RallyJoin:
            return {ScriptLocalization::ReinforceWindowTitle(), "watchtower_defensive_rally_icon"};
        case Type::Rally:
            return {ScriptLocalization::Rally(), "watchtower_offensive_rally_icon"};
        default:
            return {ScriptLocalization::MarchType() + ": NOT SET", "spritename", false};
    }
}

void UIIncomingMarchDetails::Set(std::shared_ptr<IncomingMarch> march) {
    march_ = std::move(march);
    // A hidden window only stores the record, since `OnEnable` will draw it; a visible one gets no
    // such call and has to redraw here.
    if (gameObject().activeInHierarchy()) Reveal();
}

void UIIncomingMarchDetails::OnEnable() {
    Reveal();
}

void UIIncomingMarchDetails::OnDisable() {
    if (IsRoutineRunning(arrival_)) StopRoutine(arrival_);
}

void UIIncomingMarchDetails::Reveal() {
    // Stopped before anything else, so that two routines never drive the bar at once and none is
    // left running when the method returns early below.
    if (IsRoutineRunning(arrival_)) StopRoutine(arrival_);
    // The level steps further down only show things, so these have to be hidden first; otherwise a
    // march that reveals less would keep widgets of the one before.
    for (const auto& widget : {banner, nameLabel, allianceLabel, coordinatesLabel, typeLabel,
                               typeText, progressBarLabel})
        Show(widget, false);
    Show(typeIcon, false);
    Show(progressBar, false);
    Show(seeEnemyButton, false);
    for (const auto& object : {troopsHeader, heroBlock, noHero, researchHeader}) Show(object, false);
    for (const auto& row : rows_)
        if (row) engine::Object::Destroy(row.get());
    rows_.clear();

    const Game& game = Game::Instance();
    const std::int32_t tile = game.GetWatchtowerTileId();
    // A negative tile means there is no watchtower. A tile without a building gives level 0
    // instead, which passes none of the steps below.
    if (!march_ || tile < 0) return;
    const auto building = game.GetBuilding(tile);
    const std::int32_t level = building ? building->Level() : 0;
    const IncomingMarch& march = *march_;
    // A wonder march names the wonder in the player's place. A missing user or name becomes an
    // empty string.
    const std::string player =
        march.IsWonderMarch ? ScriptLocalization::WonderName()
                            : engine::widgets::EscapeSymbols(
                                  game.User ? game.User->Name().value_or("") : std::string());
    const Type type = march.MarchType;

    // The steps add up: a level 9 watchtower runs those for 1, 3, 5, 7 and 9. Their order matters,
    // because a later step may overwrite a label that an earlier one has filled.
    if (level >= 1)
        ShowText(banner, ScriptLocalization::Replace(ScriptLocalization::IncomingMarchTowardsCastle(),
                                                     "{Player}", player));
    if (level >= 3) {
        const TypeDisplay display = TypeOf(type);
        ShowText(typeLabel, display.known ? ScriptLocalization::MarchType() + ": " + display.text
                                          : display.text);
        ShowText(typeText, display.text);
        if (typeIcon) {
            typeIcon->SetSpriteName(display.icon);
            Show(typeIcon, true);
        }
        // Replaces the level 1 banner with one that also names the type. The player's name goes in
        // last, so a name that happens to contain "{MarchType}" is not expanded.
        std::string text = ScriptLocalization::Replace(
            ScriptLocalization::IncomingMarchDetailsBannerText2(), "{MarchType}",
            display.known ? display.text : std::string());
        ShowText(banner, ScriptLocalization::Replace(std::move(text), "{Player1}", player));
    }
    if (level >= 5) {
        ShowText(nameLabel, ScriptLocalization::UserName() + ": " +
                                engine::widgets::EscapeSymbols(march.PlayerName));
        ShowText(coordinatesLabel,
                 ScriptLocalization::KingdomCoord() + ": " +
                     KingdomsHandler::GetDisplayCoordinatesWithKingdomString(march.PlayerCoordinates));
    }
    if (level >= 7) {
        Show(progressBar, true);
        Show(progressBarLabel, true);
        // The first step runs at once, so the bar is right without a second's wait; the routine
        // starts only if the march is still listed with time left.
        if (UpdateArrival()) arrival_ = StartRoutine(IUpdateArrival());
    }
    if (level >= 9 && !march.AllianceName.empty()) {
        std::string alliance = ScriptLocalization::Alliance() + ": ";
        // With the acronym ABC and the name North the label ends in "<ABC>North"; without an
        // acronym it ends in the name alone.
        if (!march.AllianceAcronym.empty())
            alliance += "<" + engine::widgets::EscapeSymbols(march.AllianceAcronym) + ">";
        ShowText(allianceLabel, alliance + engine::widgets::EscapeSymbols(march.AllianceName));
    }
    if (level >= 11) {
        Show(troopsHeader, true);
        // The tilde marks the number as an estimate. For attacks and rallies the level 15 step
        // writes the same label again without it.
        ShowText(troopsNumber, "~" + Utils::FormatNumber(march.AttackingTroopsNumber));
    }
    if (level >= 13 && (type == Type::Attack || type == Type::Rally || type == Type::Reinforce)) {
        // Levels 13 and 14 list troop names only, under one common icon. From 15 each row has its
        // count and the icon of its tier, so tier 3 takes "3_roman_small".
        if (level <= 14) {
            for (const auto& [name, count] : march.GetTroopsTypesBasic())
                AddRow("8. Troop", name, "", "more_profile", false);
        } else {
            for (const auto& [name, count] : march.GetTroopsTypesAdvanced())
                AddRow("8. Troop", name, count,
                       std::to_string(TroopTypes::GetTierFromName(name)) + "_roman_small", false);
        }
    }
    if (level >= 15 && ShowsHero(type)) {
        if (march.HeroInBattle) {
            Show(heroBlock, true);
            ShowText(heroName, ScriptLocalization::Replace(
                                   ScriptLocalization::LordName(), "{NAME}",
                                   engine::widgets::EscapeSymbols(march.PlayerName)));
            // At levels 15 and 16 the label is emptied rather than skipped, so it cannot keep the
            // hero level of a march shown earlier.
            ShowText(heroLevel, level >= 17 ? ScriptLocalization::HeroLevel() + ": " +
                                                  std::to_string(march.HeroLevel)
                                            : std::string());
        } else {
            Show(noHero, true);
        }
        ShowText(troopsNumber, Utils::FormatNumber(march.AttackingTroopsNumber));
    }
    if (level >= 19 && ShowsHero(type)) {
        Show(researchHeader, true);
        // The object's keys are research ids and its values are levels. Anything but an object
        // leaves the header without rows.
        if (march.MilitaryResearches && march.MilitaryResearches->IsObject())
            for (const auto& member : march.MilitaryResearches->Members()) {
                // A research the catalogue does not hold has no name or icon: no row.
                const auto research = ResearchOf(member.key);
                if (!research || ResearchTypes::StringId(*research).empty()) continue;
                // The name's prefix decides the row's place in the sorted grid: compared as text,
                // "8. Troop" comes before "99. Research".
                AddRow("99. Research", ResearchTypes::Name(*research),
                       ScriptLocalization::Level() + " " + ConvertJson::ToString(&member.value),
                       ResearchTypes::StringId(*research), true);
            }
    }
    if (level >= 21 && ShowsHero(type)) Show(seeEnemyButton, true);
    // Laid out last, once the rows exist and the blocks have been shown or hidden.
    if (grid) grid->Reposition();
}

void UIIncomingMarchDetails::AddRow(const std::string& name, const std::string& left,
                                    const std::string& right, const std::string& sprite,
                                    bool researchAtlas) {
    if (!grid || !rowTemplate) return;
    engine::GameObject* row = rowTemplate(grid->gameObject());
    if (!row) return;
    row->SetName(name);
    // Recorded before the remaining early return, so that the next `Reveal` also destroys a row
    // that has no listing.
    rows_.emplace_back(row);
    Utils::StretchWidget(row->GetComponent<w::Widget>(), &gameObject(), kRowLeftInset,
                         -kRowRightInset);
    auto* listing = row->GetComponent<UIRowListing>();
    if (!listing) return;
    const TextureHandler* textures = TextureHandler::Instance();
    // The caller says which atlas holds the sprite; without a texture handler the row is set with
    // the sprite's name alone.
    if (textures)
        listing->Set(left, right, sprite,
                     researchAtlas ? textures->researchAtlas.Reference : textures->uiAtlas.Reference);
    else
        listing->Set(left, right, sprite);
}

bool UIIncomingMarchDetails::UpdateArrival() {
    if (!march_) return false;
    const IncomingMarch& march = *march_;
    const GameManager* hub = GameManager::Instance();
    bool listed = false;
    // The record is shared and stays alive here after the hub has dropped it, so only a search by
    // id tells whether the march is still under way.
    if (hub)
        for (const auto& record : hub->PlayerIncomingMarches())
            if (record && record->Id == march.Id) listed = true;
    const std::int32_t timeLeft = march.TimeLeft();
    if (listed || timeLeft < 1) {
        // With 200 seconds in all and 50 left the bar stands at 1 - 50/200 = 0.75. A total of 0
        // gives 0 instead of a division by zero. A march whose time is up also comes here, listed
        // or not, and ends the updates with a full bar.
        const float value = march.RealTime > 0 ? 1.0f - static_cast<float>(timeLeft) /
                                                            static_cast<float>(march.RealTime)
                                               : 0.0f;
        if (progressBar) progressBar->SetValue(value);
        if (progressBarLabel)
            progressBarLabel->SetText(ScriptLocalization::TimeUntillArival() + ": " +
                                      Utils::FormatTime(static_cast<float>(timeLeft)) + " / " +
                                      Utils::FormatTime(static_cast<float>(march.RealTime)));
        return timeLeft >= 1;
    }
    // Reached only with time left and no listed march of this id; returning false ends the
    // routine.
    if (progressBar) progressBar->SetValue(0);
    if (progressBarLabel) progressBarLabel->SetText(std::string(kMarchFinished));
    return false;
}

engine::Routine UIIncomingMarchDetails::IUpdateArrival() {
    // Waits before each step because `Reveal` has already made the first one.
    do {
        co_await engine::Seconds(1);
    } while (UpdateArrival());
}

void UIIncomingMarchDetails::ShowEnemyOnMap() {
    GameManager* hub = GameManager::Instance();
    if (!march_ || !hub) return;
    const engine::Vector2 display = KingdomsHandler::GetDisplayGridPosition(march_->PlayerCoordinates);
    hub->GoToMapCoordinates(static_cast<int>(display.x), static_cast<int>(display.y),
                            KingdomsHandler::GetDisplayKingdomId(march_->PlayerCoordinates));
}

}  // namespace zolt
