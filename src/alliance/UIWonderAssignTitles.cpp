/*
 * Lists the titles that can be given to the owner of the selected castle. `OnShown` requests the
 * titles and names the owner, and `Rebuild` makes the rows from `Game::WonderTitles`.
 */
#include "alliance/UIWonderAssignTitles.h"

#include "alliance/UIWonderTitleItem.h"
#include "alliance/WonderTitle.h"
#include "alliance/WonderTitleKind.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "map/CastleCacheResource.h"
#include "ui/ScriptLocalization.h"

#include <memory>

namespace zolt {

namespace {

constexpr std::uint32_t kKing = static_cast<std::uint32_t>(WonderTitleKind::King);

}  // namespace

void UIWonderAssignTitles::OnShown() {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    // The request precedes the label check, so the titles are fetched even when the scene has no
    // target label.
    hub->GetWonderTitles(SelectedKingdom());
    // A selected tile that is not a castle gives null, and {NAME} is then replaced by nothing.
    const auto castle =
        std::dynamic_pointer_cast<CastleCacheResource>(hub->GetActiveTileCacheResource());
    if (!targetLabel) return;
    const std::string owner =
        castle ? engine::widgets::EscapeSymbols(castle->AllianceAcronym) +
                     engine::widgets::EscapeSymbols(castle->OwnerName())
               : std::string();
    targetLabel->SetText(
        ScriptLocalization::Replace(ScriptLocalization::AssignTitleTarget(), "{NAME}", owner));
}

engine::Routine UIWonderAssignTitles::Rebuild() {
    DestroyRows();
    co_await engine::NextFrame();
    for (const auto& [id, title] : Game::WonderTitles) {
        // The King's title is not offered here, and an entry without a record is skipped.
        if (id == kKing || !title) continue;
        if (UIWonderTitleItem* row = AddRow()) row->SetAssignValues(id, *title);
    }
    Reposition();
}

}  // namespace zolt
