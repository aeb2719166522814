/*
 * Turns one help entry into a row of text, progress and button state, and sends that entry back
 * when its button is pressed. `Set` maps the entry's type word to a kind and a description term,
 * then fills the term's placeholders using the entry's `what` and `level`. It keeps its own copy
 * of the entry, which `HelpUser` later sends to the hub and uses to find the matching request in
 * `Game`. `Set` must therefore run before the button can do anything useful.
 */
#include "alliance/UIHelpRequest.h"

#include "alliance/UIHelpRequestsView.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/ProfileHooks.h"
#include "core/User.h"
#include "data/ActionExtensions.h"
#include "data/BuildingsTypes.h"
#include "data/ResearchTypes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/ProgressBar.h"
#include "heroes/EquipmentItemDefinition.h"
#include "heroes/HeroEquipmentState.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"

#include <string>
#include <string_view>

namespace zolt {

using engine::Json;
using Kind = UIHelpRequest::HelpRequestType;

namespace {

// The localized name of an equipment piece at a level: the term "Equipment_" + its item key +
// its set number; empty without a definition or a named set.
std::string EquipmentName(std::int32_t equipmentId, std::int32_t level) {
    // The first definition with the id decides; null entries in the list are skipped. An item type
    // "Helm" in set 2 at level 7 looks up "Equipment_Helm2" and puts 7 in its {Level}.
    for (const auto& definition : Game::Instance().AvailableEquipmentItems) {
        if (!definition || definition->EquipmentId != equipmentId) continue;
        const std::int32_t set = HeroEquipmentState::GroupNumber(definition->ItemGroup);
        if (set == 0) return {};
        return ScriptLocalization::Replace(
            ScriptLocalization::Translate("Equipment_" + definition->ItemType +
                                          std::to_string(set)),
            "{Level}", std::to_string(level));
    }
    return {};
}

std::string BuildingName(std::int32_t type) {
    const auto& names = BuildingsTypes::names();
    // The type is a number from the entry, so both ends of the range are tested: with 10 names, -1
    // and 10 both give an empty name.
    return type >= 0 && static_cast<std::size_t>(type) < names.size()
               ? names[static_cast<std::size_t>(type)]
               : std::string();
}

// The kind and description term of a help type word; a construction only for the player's own
// builder slots.
std::pair<Kind, std::string> KindOf(const std::string& type) {
    if (type == "research") return {Kind::Research, ScriptLocalization::HelpRequestResearch()};
    if (type == "healTroops") return {Kind::Heal, ScriptLocalization::HelpRequestHeal()};
    if (type == "upgradeEquipment")
        return {Kind::Equipment, ScriptLocalization::HelpRequestEquipmentUpgrade()};
    if (type == "upgradeSupply")
        return {Kind::Supply, ScriptLocalization::HelpRequestSuppliesUpgrade()};
    const std::int32_t builders = Game::Instance().NrOfBuilders();
    for (std::int32_t slot = 1; slot <= builders; ++slot) {
        // The first slot's word has no number: with two builders "upgrade" and "upgrade2" match,
        // while "upgrade3" falls through to `None` with an empty description.
        const std::string word = slot == 1 ? "upgrade" : "upgrade" + std::to_string(slot);
        if (type == word) return {Kind::Building, ScriptLocalization::HelpRequestBuilding()};
    }
    return {Kind::None, {}};
}

}  // namespace

void UIHelpRequest::Set(const Json& entry, engine::widgets::Grid* grid) {
    // An entry that is not an object becomes an empty one, so each read below falls back to its
    // default.
    entry_ = entry.IsObject() ? entry.Clone() : Json::Object();
    grid_ = grid;
    userId_ = GetField<std::int32_t>(entry_, "userId");
    if (playerNameLabel)
        playerNameLabel->SetText(
            engine::widgets::EscapeSymbols(GetField<std::string>(entry_, "playerName")));

    auto [kind, description] = KindOf(GetField<std::string>(entry_, "type"));
    type_ = kind;
    level_ = GetField<std::int32_t>(entry_, "level");
    // The meaning of `what` depends on the kind: an index into the building names, a research
    // type, an equipment id or the number of a supply term.
    const auto what = GetField<std::int32_t>(entry_, "what");
    const std::string level = std::to_string(level_);
    switch (type_) {
        case Kind::Building:
            description = ScriptLocalization::Replace(std::move(description), "{Building}",
                                                      BuildingName(what));
            break;
        case Kind::Research:
            description = ScriptLocalization::Replace(
                std::move(description), "{Research}",
                ResearchTypes::Name(static_cast<ResearchTypes::Type>(what)));
            break;
        case Kind::Equipment:
            description = ScriptLocalization::Replace(std::move(description), "{Equipment}",
                                                      EquipmentName(what, level_));
            break;
        case Kind::Supply:
            // The supply's own term carries a {Level} too, so it is filled before the name goes
            // into the description.
            description = ScriptLocalization::Replace(
                std::move(description), "{Supply}",
                ScriptLocalization::Replace(
                    ScriptLocalization::Translate("SupplyItem" + std::to_string(what)), "{Level}",
                    level));
            break;
        case Kind::Heal:
        case Kind::None:
            break;
    }
    // {Level} is filled last, for all kinds alike; a description without the placeholder has
    // nothing to replace.
    if (detailsLabel)
        detailsLabel->SetText(ScriptLocalization::Replace(std::move(description), "{Level}", level));

    const auto received = GetField<std::int32_t>(entry_, "helps_received");
    const auto maximum = GetField<std::int32_t>(entry_, "helps_requested", 5);
    if (progressLabel)
        progressLabel->SetText(ScriptLocalization::HelpReceived() + " : " +
                               std::to_string(received) + "/" + std::to_string(maximum));
    // The cast keeps the division from being an integer one: 3 of 5 gives 0.6 rather than 0.
    if (progressBar)
        progressBar->SetValue(maximum > 0 ? static_cast<float>(received) / maximum : 0.0f);

    const auto& user = Game::Instance().User;
    // The key must be present, because a missing one reads as 0 and could be taken for a real id.
    const bool own = user && entry_.Find("userId") && userId_ == user->Id();
    if (helpButton) helpButton->SetIsEnabled(!own);
    gameObject().SetName(own ? "1" : "2");
}

void UIHelpRequest::HelpUser() {
    if (GameManager* hub = GameManager::Instance()) {
        Json users = Json::Array();
        // `HelpUsers` takes a list, so the single entry is wrapped in an array. A clone is sent
        // because `entry_` is still needed for the comparison below.
        users.Push(entry_.Clone());
        hub->HelpUsers(std::move(users));
    }
    // The code below still reads `entry_`, so it relies on `Destroy` leaving this component usable
    // until the method returns.
    engine::Object::Destroy(&gameObject());
    if (grid_) grid_->Reposition();

    Game& game = Game::Instance();
    for (const Json& held : game.getHelpRequests().Elements()) {
        if (held != entry_) continue;
        game.removeHelpRequest(held);
        // The loop must stop here, as the removal changes the list being walked; of several equal
        // entries only the first goes.
        break;
    }
    // This method does not ask the window for a rebuild, so once nobody is left to help it
    // switches off the button and shows the empty notice itself.
    if (!game.showHelpAll()) {
        ActionExtensions::Fire(ProfileHooks::SetHelpAllButtonActive, false);
        GameManager* hub = GameManager::Instance();
        if (UIHelpRequestsView* view =
                hub && hub->uiScripts ? hub->uiScripts->uiHelpRequestView.get() : nullptr)
            view->ShowNoUsersToHelp(true);
    }
}

}  // namespace zolt
