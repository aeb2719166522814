/*
 * Asks for the leaders of all boards each time the overview is enabled and writes the reply into
 * the buttons of both grids. Buttons and reply are matched by the board name each button derives
 * from its own type and level, so the order of either does not matter.
 */
#include "quests/UILeaderboards.h"

#include "core/GameManager.h"
#include "data/Utils.h"
#include "engine/Json.h"
#include "engine/RecordField.h"
#include "engine/widgets/Markup.h"
#include "quests/UILeaderboardButton.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zolt {

void UILeaderboards::OnEnable() {
    if (GameManager* hub = GameManager::Instance()) hub->GetLeaderboardsLeaders();
    GameManager::UpdateLeaderboardsLeaders.Add(this, &UILeaderboards::UpdateViews);
}

void UILeaderboards::OnDisable() {
    GameManager::UpdateLeaderboardsLeaders.Remove(this, &UILeaderboards::UpdateViews);
}

void UILeaderboards::UpdateViews(const engine::Json& node) {
    std::vector<UILeaderboardButton*> buttons;
    for (const engine::Ref<engine::GameObject>& grid : {kingdomViewGrid, allianceViewGrid}) {
        if (!grid) continue;
        // Inactive buttons are included, so a grid that is hidden when the reply arrives is filled
        // too.
        for (UILeaderboardButton* button :
             grid->GetComponentsInChildren<UILeaderboardButton>(engine::Inactive::Include))
            buttons.push_back(button);
    }
    for (UILeaderboardButton* button : buttons) {
        // Both labels are emptied before the lookup, so a board the reply lacks shows blank rather
        // than its previous leader.
        if (button->leaderName) button->leaderName->SetText("");
        if (button->valueLabel) button->valueLabel->SetText("");
        const engine::Json* leader = node.IsObject() ? node.Find(button->TypeName()) : nullptr;
        if (!leader || !leader->IsObject()) continue;
        std::string name = GetField<std::string>(*leader, "name");
        const std::string acronym = GetField<std::string>(*leader, "allianceAcronym");
        // Acronym "ABC" and name "Bob" give "<ABC>Bob"; the whole text is escaped afterwards so
        // that the label doesn't take it for markup.
        if (!acronym.empty()) name = "<" + acronym + ">" + name;
        if (!name.empty() && button->leaderName)
            button->leaderName->SetText(engine::widgets::EscapeSymbols(name));
        const auto value = GetField<std::int64_t>(*leader, "value");
        if (value > 0 && button->valueLabel)
            button->valueLabel->SetText(Utils::FormatNumber(value));
    }
}

}  // namespace zolt
