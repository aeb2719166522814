/*
 * Draws the king and the title holders of the wonder on the selected map tile. `OnShown` requests
 * the titles, and `Rebuild` then combines two sources: the tile's cached record for the king and
 * `Game::WonderTitles` for the names, bonuses and rows. `SetViewData` also stores the castle's
 * coordinates, which `ShowKingOnMap` uses later.
 */
#include "alliance/UIWonder.h"

#include "alliance/UIWonderTitleItem.h"
#include "alliance/WonderTitle.h"
#include "alliance/WonderTitleKind.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "map/KingdomsHandler.h"
#include "map/WonderCacheResource.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <memory>

namespace zolt {

namespace {

constexpr std::uint32_t kKing = static_cast<std::uint32_t>(WonderTitleKind::King);

// Null without a hub, and also when the selected tile is not a wonder, because the cast then
// fails.
std::shared_ptr<const WonderCacheResource> SelectedWonder() {
    GameManager* hub = GameManager::Instance();
    return hub ? std::dynamic_pointer_cast<const WonderCacheResource>(
                     hub->GetActiveTileCacheResource())
               : nullptr;
}

const WonderTitle* KingTitle() {
    const auto found = Game::WonderTitles.find(kKing);
    return found == Game::WonderTitles.end() ? nullptr : found->second.get();
}

}  // namespace

void UIWonder::Start() {
    const engine::Ref<UIWonder> self(this);
    if (kingButton)
        kingButton->onClick.Add([self] {
            if (self) self->ShowKingOnMap();
        });
    if (reinforcementsButton)
        reinforcementsButton->onClick.Add([self] {
            if (self) self->ShowReinforcements();
        });
}

void UIWonder::OnShown() {
    if (GameManager* hub = GameManager::Instance()) hub->GetWonderTitles(SelectedKingdom());
}

engine::Routine UIWonder::Rebuild() {
    DestroyRows();
    // The old rows are destroyed a frame before new ones are added. The wonder is looked up after
    // the wait, so the selection at that moment is drawn, and the shared pointer keeps its record
    // alive to the end.
    co_await engine::NextFrame();
    const auto wonder = SelectedWonder();
    SetupVisuals(wonder.get());
    for (const auto& [id, title] : Game::WonderTitles) {
        if (!title) continue;
        // The King never becomes a row: the title fills the king's holder instead, and only if the
        // wonder has a king, that is a `KingId` other than 0.
        if (id == kKing) {
            if (wonder && wonder->KingId != 0) SetViewData(*wonder);
            continue;
        }
        if (UIWonderTitleItem* row = AddRow()) row->SetShowValues(id, *title);
    }
    Reposition();
}

void UIWonder::SetupVisuals(const WonderCacheResource* wonder) {
    const bool hasKing = wonder && wonder->KingId != 0;
    if (kingHolder) kingHolder->SetActive(hasKing);
    if (noKingLabel) noKingLabel->gameObject().SetActive(!hasKing);
    const auto& user = Game::Instance().User;
    // `hasKing` comes first because it also guarantees that `wonder` is not null.
    const bool ours = hasKing && user && wonder->AllianceID == user->AllianceId();
    if (reinforcementsButton) reinforcementsButton->gameObject().SetActive(ours);
    if (!informationButton) return;
    engine::GameObject* target = informationButton->leftAnchor.target.get();
    // Beside the reinforcements button the information button keeps to the left half; alone it is
    // centred. On a target 1000 wide it spans 53 to 483 in the first case and 300 to 700 in the
    // second.
    if (ours) {
        informationButton->leftAnchor.Set(target, 0, 53);
        informationButton->rightAnchor.Set(target, 0.5f, -17);
    } else {
        informationButton->leftAnchor.Set(target, 0.3f, 0);
        informationButton->rightAnchor.Set(target, 0.7f, 0);
    }
    informationButton->UpdateAnchors();
}

void UIWonder::SetViewData(const WonderCacheResource& wonder) {
    KingX = wonder.KingX;
    KingY = wonder.KingY;
    KingK = KingdomsHandler::GetDisplayKingdomId(wonder.KingK);
    if (kingAvatar) kingAvatar->SetSpriteName(User::ComputeAvatarSpriteName(wonder.AvatarId));
    const WonderTitle* king = KingTitle();
    std::string name = ScriptLocalization::Translate(WonderTitleTerm(static_cast<std::int32_t>(kKing)));
    // With a holder the label reads like "King: <ABC>Name". Acronym and name are escaped so that
    // symbols in them are not taken for label markup.
    if (king && king->AssignedPlayer)
        name += ": <" + engine::widgets::EscapeSymbols(king->AssignedPlayer->AllianceAcronym) +
                ">" + engine::widgets::EscapeSymbols(king->AssignedPlayer->UserName);
    if (kingNameLabel) kingNameLabel->SetText(name);
    if (kingBonusLabel)
        kingBonusLabel->SetText(king ? UIWonderTitleItem::GettitleBonusesString(*king) : "");
}

void UIWonder::ShowKingOnMap() {
    // Goes to the coordinates `SetViewData` stored last; until it has run, all three are 0.
    if (GameManager* hub = GameManager::Instance()) hub->GoToMapCoordinates(KingX, KingY, KingK);
}

void UIWonder::ShowReinforcements() {
    GameManager* hub = GameManager::Instance();
    if (hub && hub->uiWindows && hub->uiWindows->uiWonderReinforcementsView)
        UIWindow::Show(hub->uiWindows->uiWonderReinforcementsView.get(), true);
}

}  // namespace zolt
