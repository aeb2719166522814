/*
 * Turns one incoming march into a list row and routes its tap. `Set` chooses the text, and that
 * choice also decides whether the row is a collision course. The flag then steers the click
 * handler: to `GoToMarch`, which looks for the player's own march with the same target, or to
 * `OnClick`, which hands the record to the details window.
 */
#include "marches/UIIncomingMarchMenuItem.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/widgets/Markup.h"
#include "map/KingdomsHandler.h"
#include "marches/IncomingMarch.h"
#include "marches/PlayerMarchCacheResource.h"
#include "marches/UIIncomingMarchDetails.h"
#include "marches/UIMarchMenuItem.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindowButton.h"
#include "ui/UIWindows.h"

#include <chrono>
#include <string>
#include <utility>

namespace zolt {

using Type = March::Type;

namespace {

UIIncomingMarchDetails* Details() {
    const GameManager* hub = GameManager::Instance();
    engine::widgets::Panel* panel =
        hub && hub->uiWindows ? hub->uiWindows->incomingMarchDetails.get() : nullptr;
    // Null when the hub, its windows, the panel or the component is missing; `OnClick` then does
    // nothing.
    return panel ? panel->gameObject().GetComponent<UIIncomingMarchDetails>() : nullptr;
}

}  // namespace

const char* UIIncomingMarchMenuItem::IconOf(int marchType) {
    switch (static_cast<Type>(marchType)) {
        // A gathering march shares the attack icon here.
        case Type::Attack:
        case Type::Gather:
            return "watchtower_attack_icon";
        case Type::Scout:
            return "watchtower_scout_icon";
        case Type::Trade:
            return "watchtower_trade_icon";
        case Type::Rally:
            return "watchtower_offensive_rally_icon";
        case Type::RallyJoin:
            return "watchtower_defensive_rally_icon";
        case Type::Reinforce:
            return "watchtower_reinforcements";
        default:
            return nullptr;
    }
}

void UIIncomingMarchMenuItem::Set(std::shared_ptr<IncomingMarch> incomingMarch) {
    march_ = std::move(incomingMarch);
    // Cleared first because a row can be set again; only the gathering branch below turns it on.
    collision_ = false;
    if (!march_) return;
    const IncomingMarch& march = *march_;
    const Game& game = Game::Instance();

    const bool atCastle =
        game.User && march.TargetCoordinates == engine::Vector2{static_cast<float>(game.User->X()),
                                                                static_cast<float>(game.User->Y())};
    std::string text;
    // The order matters: a gathering march without a target, aimed at the castle or at the wonder
    // takes this branch and is no collision course.
    if (!march.HasTargetCoordinates() || atCastle || march.IsWonderMarch) {
        const std::string player =
            march.IsWonderMarch ? ScriptLocalization::WonderName()
                                : engine::widgets::EscapeSymbols(
                                      game.User ? game.User->Name().value_or("") : std::string());
        text = ScriptLocalization::Replace(ScriptLocalization::IncomingMarchTowardsCastle(),
                                           "{Player}", player);
    } else if (march.MarchType == Type::Gather) {
        text = ScriptLocalization::Replace(
            ScriptLocalization::AttackTileColisionCourse(), "{COORDINATES}",
            KingdomsHandler::GetDisplayCoordinatesWithKingdomString(march.TargetCoordinates));
        collision_ = true;
    } else {
        text = ScriptLocalization::IncomingMarchTowardsTile();
    }
    if (description) description->SetText(std::move(text));

    // When it set out: now less the time it has marched.
    const auto setOut = Utils::UtcNow() - std::chrono::seconds(march.RealTime - march.TimeLeft());
    // With 600 seconds in all and 200 left, the march set out 400 seconds ago. The formatter gets
    // that moment as seconds since the clock's epoch.
    if (time)
        time->SetText(Utils::FormatTimestampToLocal(
            std::chrono::duration<double>(setOut.time_since_epoch()).count()));

    // A collision course's tap is the go-to alone; its window button opens nothing.
    const engine::Ref<UIIncomingMarchMenuItem> self(this);
    if (button) {
        // Cleared before adding, so that setting the row again does not leave two handlers on one
        // tap.
        button->onClick.Clear();
        button->onClick.Add([self] {
            // The handler may outlive the row, hence the guarded reference. It reads the flag at
            // the time of the tap, not of the setup.
            if (!self) return;
            if (self->collision_)
                self->GoToMarch();
            else
                self->OnClick();
        });
    }
    if (windowButton) {
        const GameManager* hub = GameManager::Instance();
        windowButton->window = !collision_ && hub && hub->uiWindows
                                   ? hub->uiWindows->incomingMarchDetails.get()
                                   : nullptr;
        windowButton->action = UIWindowButton::Action::Show;
    }
    if (icon)
        if (const char* sprite = IconOf(static_cast<int>(march.MarchType)))
            icon->SetSpriteName(sprite);
}

void UIIncomingMarchMenuItem::OnClick() {
    if (collision_ || !march_) return;
    // This only passes the record on; `windowButton` opens the window. Either may come first,
    // since the details redraw on `Set` when visible and on enabling otherwise.
    if (UIIncomingMarchDetails* details = Details()) details->Set(march_);
}

void UIIncomingMarchMenuItem::GoToMarch() {
    GameManager* hub = GameManager::Instance();
    if (!march_ || !hub || !march_->HasTargetCoordinates()) return;
    const engine::Vector2 target = KingdomsHandler::GetDisplayGridPosition(march_->TargetCoordinates);
    // Positions are compared as shown on the map, and the first own march with the same target
    // wins. If none matches, the map stays where it is.
    for (const auto& own : hub->PlayerMarchesInfo()) {
        if (!own || KingdomsHandler::GetDisplayGridPosition(own->CoordFinish()) != target) continue;
        UIMarchMenuItem::GoToOwnMarch(own->MarchID());
        return;
    }
}

}  // namespace zolt
