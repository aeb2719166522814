/*
 * Fills one member's block from a report. Set picks the name and the captions for the two totals,
 * makes a listing line for each troop type it finds under the report's tiers, then appends the
 * killed and injured totals. New lines become children of the grid and go through Anchor before
 * their labels are filled. Set adds lines and removes none, so it counts on a freshly made block.
 * The grid is laid out last, by a routine that Set starts.
 */
#include "marches/UIRallyMemberTroopDetails.h"

#include "city/TroopTypes.h"
#include "comms/RallyMemberReport.h"
#include "core/Game.h"
#include "core/User.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "marches/UIRallyMemberTroopListing.h"
#include "ui/ScriptLocalization.h"

#include <charconv>
#include <string>
#include <string_view>

namespace zolt {

namespace {

// The sign is tested before the cast: a negative id turned unsigned would become a large number
// and could match one. With no user the answer is false.
bool IsPlayer(std::uint32_t id) {
    const auto& user = Game::Instance().User;
    return user && user->Id() >= 0 && static_cast<std::uint32_t>(user->Id()) == id;
}

// A type key of a troop object as a number; 0 when it is none.
std::uint32_t KeyNumber(std::string_view key) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    // The whole key has to be digits: "12" gives 12, while "12a", "-1", an empty key and a number
    // beyond 32 bits give 0.
    return error == std::errc() && end == key.data() + key.size() ? value : 0;
}

}  // namespace

void UIRallyMemberTroopDetails::Set(const RallyMemberReport& report) {
    std::string name;
    if (IsPlayer(report.ID)) {
        name = ScriptLocalization::YourArmy();
        troopsKilledText = ScriptLocalization::TroopsKilledYourArmy();
        troopsInjuredText = ScriptLocalization::TroopsInjuredYourArmy();
        if (nameBackground) nameBackground->SetColor(kOwnArmy);
    } else {
        // Acronym and name are joined first and escaped together, so the same escaped text serves
        // both the name label and the two captions below.
        name = engine::widgets::EscapeSymbols(report.AllianceAcronym + report.Name);
        troopsKilledText =
            ScriptLocalization::Replace(ScriptLocalization::TroopsKilled(), "{PLAYER_NAME}", name);
        troopsInjuredText =
            ScriptLocalization::Replace(ScriptLocalization::TroopsInjured(), "{PLAYER_NAME}", name);
    }
    if (memberName) memberName->SetText(name);

    if (report.Troops && grid && troopListingPrefab) {
        // Tiers are looked up by their decimal key from 1 upwards, so the lines come out in tier
        // order however the report orders them. A tier that is absent or not an object is skipped.
        const std::int32_t maxTier = Game::Instance().MaxTroopsTierLevel;
        for (std::int32_t tier = 1; tier <= maxTier; ++tier) {
            const engine::Json* types = report.Troops->Find(std::to_string(tier));
            if (!types || !types->IsObject()) continue;
            for (const engine::JsonMember& entry : types->Members()) {
                // A key that is no number counts as type 0 and still makes a line.
                const std::uint32_t type = KeyNumber(entry.key);
                engine::GameObject* line = troopListingPrefab(grid->gameObject());
                if (!line) continue;
                Anchor(*line);
                if (auto* listing = line->GetComponent<UIRallyMemberTroopListing>())
                    listing->Set(TroopTypes::GetNameFromTierAndType(static_cast<std::uint32_t>(tier), type),
                                 RallyMemberReport::TroopCount(report.TroopsSurvivedObject, tier,
                                                               static_cast<std::int32_t>(type)),
                                 RallyMemberReport::TroopCount(report.TroopsKilledObject, tier,
                                                               static_cast<std::int32_t>(type)));
            }
        }
    }
    // The sign follows the report's own count, not the number of lines made above.
    if (noTroopsIndicator) noTroopsIndicator->gameObject().SetActive(report.TroopsCount == 0);
    // A total of 0 gets no line at all.
    if (report.TroopsKilledBy > 0)
        AddTotal(troopsKilledText + ": " + Utils::FormatNumber(report.TroopsKilledBy),
                 kKilledBackground);
    if (report.TroopsInjuredBy > 0)
        AddTotal(troopsInjuredText + ": " + Utils::FormatNumber(report.TroopsInjuredBy),
                 kInjuredBackground);
    // The layout is started only while the block is active in the hierarchy.
    if (gameObject().activeInHierarchy()) StartRoutine(IRepositionGrid());
}

// Clones one total line into the grid after the troop lines. The caption and number arrive already
// joined in the text.
void UIRallyMemberTroopDetails::AddTotal(const std::string& text, engine::Color background) {
    if (!grid || !troopTotalsPrefab) return;
    engine::GameObject* line = troopTotalsPrefab(grid->gameObject());
    if (!line) return;
    Anchor(*line);
    if (auto* totals = line->GetComponent<UIRallyMemberTroopTotals>()) {
        if (totals->displayText) totals->displayText->SetText(text);
        if (totals->backgroundColor) totals->backgroundColor->SetColor(background);
    }
}

// Ties the line's left edge to the guide's left (0) and its right edge to the guide's right (1),
// with no offset, so it spans the guide's width. Without a widget or a guide the line keeps its
// own placement.
void UIRallyMemberTroopDetails::Anchor(engine::GameObject& line) {
    auto* widget = line.GetComponent<engine::widgets::Widget>();
    if (!widget || !anchorGuide) return;
    widget->leftAnchor.Set(&anchorGuide->gameObject(), 0, 0);
    widget->rightAnchor.Set(&anchorGuide->gameObject(), 1, 0);
    widget->UpdateAnchors();
}

engine::Routine UIRallyMemberTroopDetails::IRepositionGrid() {
    co_await engine::EndOfFrame();
    // The grid is tested after the wait, as it may have gone in the meantime.
    if (grid) grid->Reposition();
}

}  // namespace zolt
