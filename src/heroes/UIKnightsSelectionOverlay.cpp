/*
 * Fills three knight panels from the model, lets the player hire one and shows the running hire.
 * `Awake` wires the buttons, and enabling fills the panels and then applies the hire state; later
 * knight pushes apply only the hire state and leave the panel texts alone. A click goes from the
 * button through `hireButtons` to a knight id, then to the gold check and the request. The panels'
 * `knightID` links the filling step to the highlight.
 */
#include "heroes/UIKnightsSelectionOverlay.h"

#include "core/Bonuses.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "data/ActionExtensions.h"
#include "data/CultureFormat.h"
#include "data/Utils.h"
#include "engine/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Widget.h"
#include "heroes/Knight.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"

#include <chrono>

namespace zolt {

namespace {

constexpr const char* kUpdateKnightTimer = "UpdateKnightTimer";
constexpr float kFadedAlpha = 0.4f;
constexpr float kFadeSeconds = 0.1f;

void SetText(const engine::Ref<engine::widgets::Label>& label, std::string text) {
    if (auto* shown = label.get()) shown->SetText(std::move(text));
}

}  // namespace

// The bonus type is capped before the cast to a signed number: 3000000000 becomes 2147483647,
// where a plain cast would give a negative id.
std::string UIKnightsSelectionOverlay::BonusText(const Knight& knight) {
    return "+" + CultureFormat::UpTo(static_cast<double>(knight.BonusValue), 6) + "% " +
           Bonuses::GetBonusLocalizedName(
               static_cast<std::int32_t>(std::min<std::uint32_t>(knight.BonusType, 0x7fffffff)));
}

std::shared_ptr<Knight> UIKnightsSelectionOverlay::FirstHiredKnight() {
    for (const auto& [id, knight] : Game::Instance().Knights)
        if (knight && knight->IsHired) return knight;
    return nullptr;
}

void UIKnightsSelectionOverlay::Awake() {
    // These point at the overlay's own members, so the list stays valid as long as the overlay
    // does. Position matters: index 0 shows knight 1.
    knightsUIComponents = {&knight1, &knight2, &knight3};
    for (KnightUIComponents* panel : knightsUIComponents) {
        engine::widgets::Button* button = panel->hireButton.get();
        if (!button) continue;
        // The handler holds a checked reference, so a click that arrives after the overlay is gone
        // does nothing.
        engine::Ref<UIKnightsSelectionOverlay> self(this);
        button->onClick.Add([self, button] {
            if (self) self->HireKnight(*button);
        });
    }
}

void UIKnightsSelectionOverlay::OnEnable() {
    // The panels are filled first because the highlight in `CheckKnightsStatus` compares the
    // `knightID` values set here.
    GetKnightsDetails();
    GameManager::UpdateKnight.Add(this, &UIKnightsSelectionOverlay::CheckKnightsStatus);
    CheckKnightsStatus();
}

void UIKnightsSelectionOverlay::OnDisable() {
    GameManager::UpdateKnight.Remove(this, &UIKnightsSelectionOverlay::CheckKnightsStatus);
    CancelInvoke(kUpdateKnightTimer);
}

void UIKnightsSelectionOverlay::GetKnightsDetails() {
    // Emptied on each fill, so a button whose panel has no knight this time cannot keep an old id
    // and hire with it.
    hireButtons.clear();
    const auto& knights = Game::Instance().Knights;
    for (std::size_t i = 0; i < knightsUIComponents.size(); ++i) {
        KnightUIComponents* panel = knightsUIComponents[i];
        if (!panel) continue;
        const auto found = knights.find(static_cast<std::uint32_t>(i + 1));
        const Knight* knight = found == knights.end() ? nullptr : found->second.get();
        if (auto* object = panel->panel.get()) object->SetActive(knight != nullptr);
        if (!knight) {
            // An id of 0 marks an empty panel; the lookup above starts at 1.
            panel->knightID = 0;
            continue;
        }
        if (panel->hireButton) hireButtons[panel->hireButton.get()] = knight->ID;
        SetText(panel->name, engine::widgets::EscapeSymbols(knight->Name));
        SetText(panel->bonus, BonusText(*knight));
        // Dividing by 60 turns the stored duration into hours: 1440 is shown as 24.
        SetText(panel->duration,
                std::to_string(knight->Duration / 60) + " " + ScriptLocalization::Hour());
        SetText(panel->cost, Utils::FormatNumber(static_cast<std::uint64_t>(knight->Cost)) + " " +
                                 ScriptLocalization::Gold());
        panel->knightID = knight->ID;
    }
}

void UIKnightsSelectionOverlay::CheckKnightsStatus() {
    currentHiredKnight = FirstHiredKnight();
    if (currentHiredKnight) {
        ToggleHireButtons(false);
        ToggleHightlightHero(currentHiredKnight->ID);
        // Pushes can arrive while the timer runs, so the old repeat is cancelled before a new one
        // starts.
        CancelInvoke(kUpdateKnightTimer);
        InvokeRepeating(
            kUpdateKnightTimer, [this] { UpdateKnightTimer(); }, 0.001, 1);
        return;
    }
    CancelInvoke(kUpdateKnightTimer);
    if (auto* shown = blocker.get()) shown->SetActive(false);
    ToggleHireButtons(true);
    ToggleHightlightHero(std::nullopt);
}

// Fades the hire buttons, not the whole panels. With knight 2 hired, the buttons of 1 and 3 go to
// 0.4 and that of 2 to 1; without an id every button returns to 1.
void UIKnightsSelectionOverlay::ToggleHightlightHero(std::optional<std::uint32_t> heroID) {
    for (KnightUIComponents* panel : knightsUIComponents) {
        if (!panel || !panel->hireButton) continue;
        auto* widget = panel->hireButton->gameObject().GetComponent<engine::widgets::Widget>();
        if (!widget) continue;
        const bool faded = heroID && panel->knightID != *heroID;
        engine::Tweens::AlphaTo(*widget, faded ? kFadedAlpha : 1.0f, kFadeSeconds);
    }
}

void UIKnightsSelectionOverlay::ToggleHireButtons(bool visible) {
    for (KnightUIComponents* panel : knightsUIComponents)
        if (panel && panel->hireButton) panel->hireButton->SetIsEnabled(visible);
}

void UIKnightsSelectionOverlay::UpdateKnightTimer() {
    // Past the end only the timer and the blocker go away. The hire buttons stay disabled until
    // `CheckKnightsStatus` finds no hired knight.
    if (!currentHiredKnight || Utils::ServerNow() > currentHiredKnight->ExpireTime) {
        CancelInvoke(kUpdateKnightTimer);
        if (auto* shown = blocker.get()) shown->SetActive(false);
        return;
    }
    const double left =
        std::chrono::duration<double>(currentHiredKnight->ExpireTime - Utils::ServerNow()).count();
    std::string text = ScriptLocalization::KnightHiredText();
    // The name is escaped so that brackets in it are shown as text, while the colour tags around
    // the time are left to work as markup.
    text = ScriptLocalization::Replace(std::move(text), "{HERO_NAME}",
                                       engine::widgets::EscapeSymbols(currentHiredKnight->Name));
    text = ScriptLocalization::Replace(
        text, "{TIME}", "[CDEB8B]" + Utils::FormatTime(static_cast<float>(left)) + "[-]");
    SetText(blockerLabel, std::move(text));
    if (auto* shown = blocker.get()) shown->SetActive(true);
}

void UIKnightsSelectionOverlay::HireKnight(const engine::widgets::Button& clicked) {
    // An unmapped button or a knight that has left the model ends the click quietly. The cost is
    // read from the model at the click, not from the panel text.
    const auto mapped = hireButtons.find(&clicked);
    if (mapped == hireButtons.end()) return;
    const auto& knights = Game::Instance().Knights;
    const auto found = knights.find(mapped->second);
    if (found == knights.end() || !found->second) return;
    // The gold check offers the store itself when the gold is short.
    if (!GameManager::CheckIfEnoughGoldAvailable(
            static_cast<std::int32_t>(std::min<std::uint32_t>(found->second->Cost, 0x7fffffff))))
        return;
    StartRoutine(HireRoutine(found->second->ID));
}

// Takes the id by value, since the knight's entry may change while the request is pending.
engine::Routine UIKnightsSelectionOverlay::HireRoutine(std::uint32_t knightId) {
    Response response;
    // Disabled before the wait, so a second click cannot send another hire. Any code but 200
    // enables the buttons again; after a success they stay disabled until a status check decides.
    ToggleHireButtons(false);
    co_await RequestManager::Instance().HireKnight(knightId, response);
    if (response.Code != 200) {
        ToggleHireButtons(true);
        ActionExtensions::Fire(HubHooks::ShowNotification, ScriptLocalization::ActionNotCompleted(),
                               ScriptLocalization::PleaseTryAgainLater(),
                               std::string("error_icon"));
    }
    // On success the server's knight push marks the hire and redraws the views.
}

}  // namespace zolt
