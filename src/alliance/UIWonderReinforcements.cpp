/*
 * Shows the fill of a wonder's garrison and a table of its troops. Each time the window is
 * enabled, `CheckWonderEmbassy` fetches the embassy and passes it to `UpdateView`, which sets the
 * bar, the button and the holders. If troops are held, `UpdateView` starts `ShowReinforcedTroops`,
 * which replaces the rows. The reinforce button works apart from this, on the tile selected on the
 * map.
 */
#include "alliance/UIWonderReinforcements.h"

#include "alliance/AllianceSupport.h"
#include "city/EmbassyBuildingDetails.h"
#include "city/TroopTypes.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "data/TextureHandler.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "map/WarZone.h"
#include "marches/UIReinforceStatusModal.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModals.h"
#include "ui/UIRowListing.h"

#include <charconv>
#include <string>
#include <string_view>

namespace zolt {

namespace {

constexpr int kRowLeft = 30;
constexpr int kRowRight = -60;

// A tier or troop-type key; 0 when it is no number.
std::uint32_t KeyNumber(std::string_view key) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    // The whole key must be a number that fits: "12" gives 12, while "3a", an empty key and a
    // value too large for 32 bits give 0.
    return error == std::errc() && end == key.data() + key.size() ? value : 0;
}

}  // namespace

void UIWonderReinforcements::Start() {
    if (!reinforceButton) return;
    const engine::Ref<UIWonderReinforcements> self(this);
    reinforceButton->onClick.Add([self] {
        if (self) self->Reinforce();
    });
}

void UIWonderReinforcements::OnEnable() {
    StartRoutine(CheckWonderEmbassy());
}

engine::Routine UIWonderReinforcements::CheckWonderEmbassy() {
    // Lives in the routine's frame, so it lasts across the wait and is released on every way out,
    // the early return included.
    const alliance::BlockedMeanwhile blocked;
    const auto& user = Game::Instance().User;
    // The player's own kingdom's wonder, whichever wonder tile opened the window.
    const engine::Vector2 centre = WarZone::GetCenterGridCoordinates(user ? user->KingdomId() : 0);
    Response response;
    co_await RequestManager::Instance().CheckTargetEmbassy(static_cast<std::uint32_t>(centre.x),
                                                           static_cast<std::uint32_t>(centre.y),
                                                           response);
    // A failed reply, or one without a body, ends here, before any widget is touched.
    if (response.Code != Response::OK || !response.Message) co_return;
    UpdateView(EmbassyBuildingDetails(*response.Message));
}

void UIWonderReinforcements::UpdateView(const EmbassyBuildingDetails& embassy) {
    const std::uint32_t held = embassy.TotalReinforcementsReceived;
    const std::uint32_t capacity = embassy.TroopCapacity;
    // No capacity reads as full: nothing more may be sent.
    const float fill =
        capacity == 0 ? 1.0f : static_cast<float>(held) / static_cast<float>(capacity);
    if (progressBar) progressBar->SetValue(fill);
    if (progressBarLabel)
        progressBarLabel->SetText(ScriptLocalization::ReinforceCapacity() + ": " +
                                  Utils::FormatNumber(held) + " / " +
                                  Utils::FormatNumber(capacity));
    // With 750 of 1000 held the fill is 0.75 and the button works; at 1000 of 1000 it is 1 and the
    // button is off. A garrison above capacity gives more than 1 and also turns it off.
    if (reinforceButton) reinforceButton->SetIsEnabled(fill < 1.0f);
    const bool empty = held == 0;
    if (noReinforcementsHolder) noReinforcementsHolder->SetActive(empty);
    if (reinforcementsHolder) reinforcementsHolder->SetActive(!empty);
    // An empty garrison starts no routine: the old rows stay in the grid, inside the holder just
    // hidden, until the next table replaces them. The active check keeps a late reply from
    // starting a routine on a hidden window.
    if (!empty && gameObject().activeInHierarchy())
        StartRoutine(ShowReinforcedTroops(embassy.ReinforcementsReceived));
}

// The pointer is taken by value, since the routine waits a frame while the `embassy` it came from
// is a temporary in `CheckWonderEmbassy`.
engine::Routine UIWonderReinforcements::ShowReinforcedTroops(engine::JsonPtr troops) {
    // The references go together with the grid's children they point to.
    rows.clear();
    if (grid) Utils::ClearChildren(&grid->gameObject());
    // Without a usable table the grid stays empty, and the layout below still runs.
    if (grid && rowTemplate && troops && troops->IsObject()) {
        const TextureHandler* textures = TextureHandler::Instance();
        // The table is nested: the outer keys are tiers, the inner ones troop types, and each
        // inner entry holds its amount under "reinforcements". A tier that is not an object is
        // skipped.
        for (const auto& tier : troops->Members()) {
            if (!tier.value.IsObject()) continue;
            const std::uint32_t tierNumber = KeyNumber(tier.key);
            for (const auto& type : tier.value.Members()) {
                engine::GameObject* copy = rowTemplate(grid->gameObject());
                auto* row = copy ? copy->GetComponent<UIRowListing>() : nullptr;
                if (!row) continue;
                Utils::StretchWidget(copy->GetComponent<engine::widgets::Widget>(),
                                     scrollView ? &scrollView->gameObject() : nullptr, kRowLeft,
                                     kRowRight);
                const auto amount = GetValue<std::uint32_t>(&type.value, "reinforcements");
                std::string name =
                    TroopTypes::GetNameFromTierAndType(tierNumber, KeyNumber(type.key));
                // The tier picks the numeral sprite, tier 3 giving "3_roman_small". A tier key
                // that is no number has become 0 and is still listed.
                std::string sprite = std::to_string(tierNumber) + "_roman_small";
                // The atlas is passed only if the texture handler exists; otherwise the row is set
                // without one.
                if (textures)
                    row->Set(std::move(name), Utils::FormatNumber(amount), std::move(sprite),
                             textures->gameAtlas.Reference);
                else
                    row->Set(std::move(name), Utils::FormatNumber(amount), std::move(sprite));
                rows.emplace_back(row);
            }
        }
    }
    // Layout and scrolling wait a frame after the children were exchanged, then the list goes back
    // to its start.
    co_await engine::NextFrame();
    if (grid) grid->Reposition();
    if (scrollView) {
        scrollView->SetDragAmount(0, 0, false);
        scrollView->ResetPosition();
    }
}

void UIWonderReinforcements::Reinforce() {
    GameManager* hub = GameManager::Instance();
    if (!hub || !hub->uiModals || !hub->uiModals->reinforceStatusModal) return;
    // The modal gets the selected tile's position, whereas the fill shown belongs to the wonder of
    // the player's own kingdom; the two need not be the same tile.
    hub->uiModals->reinforceStatusModal->ShowReinforceModal(hub->GetActiveTileGridPosition());
}

}  // namespace zolt
