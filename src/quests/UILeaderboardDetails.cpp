/*
 * Fills the detail window of one board from the lists the game manager publishes while the window
 * is enabled. The class-wide type and level are read here but set elsewhere: the type picks the
 * title on enabling, the level picks the wording of the own-rank label on each list. Every list
 * rebuilds all rows from nothing, so no row state carries over between updates.
 */
#include "quests/UILeaderboardDetails.h"

#include "alliance/AllianceMember.h"
#include "alliance/UIMemberStatsItem.h"
#include "core/GameManager.h"
#include "data/Utils.h"
#include "engine/widgets/Sprite.h"
#include "ui/ScriptLocalization.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

namespace zolt {

namespace {

constexpr engine::Color kOwnRowColor{0.7882353f, 0.8039216f, 0.5764706f, 1};

std::string TitleOf(LeaderboardActionType type) {
    switch (type) {
        case LeaderboardActionType::Power:
            return ScriptLocalization::RankingsPower();
        case LeaderboardActionType::ResourceGathered:
            return ScriptLocalization::RankingsResourceGather();
        case LeaderboardActionType::TroopsKilled:
            return ScriptLocalization::RankingsTroopsKilled();
        case LeaderboardActionType::MonstersKilled:
            return ScriptLocalization::RankingsMonstersKilled();
    }
    // Reached only by a value outside the four cases, which gives an empty title.
    return {};
}

}  // namespace

void UILeaderboardDetails::OnEnable() {
    if (pageTitle) pageTitle->SetText(TitleOf(typeOfLeaderboard));
    GameManager::UpdateLeaderboardDetails.Add(this, &UILeaderboardDetails::UpdateDisplay);
}

void UILeaderboardDetails::OnDisable() {
    GameManager::UpdateLeaderboardDetails.Remove(this, &UILeaderboardDetails::UpdateDisplay);
    if (!GameManager::isShuttingDown && grid) Utils::ClearChildren(&grid->gameObject());
}

engine::GameObject* UILeaderboardDetails::AddRow(const engine::ObjectTemplate& rowTemplate) {
    return Utils::AddStretchedRow(rowTemplate, grid ? &grid->gameObject() : nullptr,
                                  scrollView ? &scrollView->gameObject() : nullptr);
}

void UILeaderboardDetails::UpdateDisplay(const std::vector<AllianceMember>& list) {
    if (grid) Utils::ClearChildren(&grid->gameObject());
    if (myRankLabel) myRankLabel->SetText("");
    int shown = 0;
    for (const AllianceMember& member : list) {
        // An entry without a positive value gets no row, and if it is the player's own, the
        // own-rank label stays empty as well.
        if (member.Value < 1) continue;
        engine::GameObject* row = AddRow(rowTemplate);
        auto* item = row ? row->GetComponent<UIMemberStatsItem>() : nullptr;
        if (!item) continue;
        // The rank is unsigned, so it is capped at INT32_MAX before the cast; a larger one would
        // otherwise turn negative.
        item->Set(&member, member.Name, Utils::FormatNumber(member.Value),
                  static_cast<std::int32_t>(std::min<std::uint32_t>(member.Rank, INT32_MAX)), "",
                  "", false);
        if (item->backgroundSprite) {
            if (member.IsHighlighted) item->backgroundSprite->SetColor(kOwnRowColor);
            // The alpha is set after the colour because the own-row colour carries an alpha of 1,
            // and that row must fade like its neighbours.
            item->backgroundSprite->SetAlpha(shown % 2 == 0 ? 0.2f : 0.1f);
        }
        // Counts rows made, not entries read, so skipped ones leave the stripes even: values 50,
        // 0, 20 give two rows with alphas 0.2 and 0.1.
        ++shown;
        if (member.IsHighlighted && myRankLabel) {
            const std::string label = levelOfLeaderboard == LeaderboardRequestFor::Kingdom
                                          ? ScriptLocalization::MyRankLeaderboard()
                                          : ScriptLocalization::MyAllianceRankLeaderboard();
            myRankLabel->SetText(label + " :  " + Utils::FormatNumber(member.Rank));
        }
    }
    // Done once after the loop, when all rows exist; the list then starts from its reset scroll
    // position.
    if (grid) grid->Reposition();
    if (scrollView) scrollView->ResetPosition();
}

}  // namespace zolt
