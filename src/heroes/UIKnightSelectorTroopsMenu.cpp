/*
 * Keeps a panel in step with the hired knight by two paths. Each knight push, and the enable step,
 * runs `CheckKnightStatus`, which picks the knight, switches between the two states and fills the
 * fixed texts; a repeating timer then rewrites only the time left. Both paths share
 * `currentHiredKnight`, and disabling ends both.
 */
#include "heroes/UIKnightSelectorTroopsMenu.h"

#include "core/GameManager.h"
#include "data/Utils.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Sprite.h"
#include "heroes/Knight.h"
#include "heroes/UIKnightsSelectionOverlay.h"
#include "ui/SceneBuilding.h"

#include <chrono>

namespace zolt {

namespace {

constexpr const char* kUpdateKnightTimer = "UpdateKnightTimer";

}  // namespace

void UIKnightSelectorTroopsMenu::OnEnable() {
    GameManager::UpdateKnight.Add(this, &UIKnightSelectorTroopsMenu::CheckKnightStatus);
    CheckKnightStatus();
}

void UIKnightSelectorTroopsMenu::OnDisable() {
    GameManager::UpdateKnight.Remove(this, &UIKnightSelectorTroopsMenu::CheckKnightStatus);
    CancelInvoke(kUpdateKnightTimer);
}

void UIKnightSelectorTroopsMenu::CheckKnightStatus() {
    // The shared pointer keeps the knight alive between timer ticks, even if the model drops its
    // own entry meanwhile.
    currentHiredKnight = UIKnightsSelectionOverlay::FirstHiredKnight();
    if (auto* shown = hiredKnight.get()) shown->SetActive(currentHiredKnight != nullptr);
    if (auto* shown = noHiredKnight.get()) shown->SetActive(currentHiredKnight == nullptr);
    // Stopped before the early return, so no countdown goes on once the hire has ended; with a
    // knight still hired, the repeat is started afresh below instead of being added to an earlier
    // one.
    CancelInvoke(kUpdateKnightTimer);
    if (!currentHiredKnight) return;
    if (auto* label = knightBonus.get())
        label->SetText(UIKnightsSelectionOverlay::BonusText(*currentHiredKnight));
    if (auto* label = knightName.get())
        label->SetText(engine::widgets::EscapeSymbols(currentHiredKnight->Name));
    if (auto* sprite = knightAvatar.get()) sprite->SetSpriteName(currentHiredKnight->Avatar);
    InvokeRepeating(
        kUpdateKnightTimer, [this] { UpdateKnightTimer(); }, 0.001, 1);
}

void UIKnightSelectorTroopsMenu::UpdateKnightTimer() {
    auto* label = knightTime.get();
    const DateTime now = Utils::ServerNow();
    // The test is strict: at the exact end the time left is 0 and still goes through the
    // formatter, and only later does the timer stop. This also keeps `left` from going negative.
    if (!currentHiredKnight || now > currentHiredKnight->ExpireTime) {
        CancelInvoke(kUpdateKnightTimer);
        if (label) label->SetText("00:00:00");
        return;
    }
    const double left = std::chrono::duration<double>(currentHiredKnight->ExpireTime - now).count();
    if (label) label->SetText("Duration: " + Utils::FormatTime(static_cast<float>(left)));
}

// The root is activated last because enabling runs `CheckKnightStatus` at once, which skips
// widgets that are not set yet.
UIKnightSelectorTroopsMenu& UIKnightSelectorTroopsMenu::Build(engine::GameObject& parent) {
    using engine::GameObject;
    using engine::widgets::Label;
    using engine::widgets::Sprite;
    GameObject& root = GameObject::Create("Knight Selector", &parent);
    root.SetActive(false);  // wired first, then shown
    auto* menu = root.AddComponent<UIKnightSelectorTroopsMenu>();
    GameObject& none = GameObject::Create("No Hired Knight", &root);
    WidgetOn<Label>(none, 300, 40, 5);
    GameObject& hired = GameObject::Create("Hired Knight", &root);
    menu->knightAvatar = &WidgetOn<Sprite>(GameObject::Create("Avatar", &hired), 80, 80, 5);
    menu->knightName = &WidgetOn<Label>(GameObject::Create("Name", &hired), 240, 30, 6);
    menu->knightBonus = &WidgetOn<Label>(GameObject::Create("Bonus", &hired), 240, 30, 6);
    menu->knightTime = &WidgetOn<Label>(GameObject::Create("Time", &hired), 240, 30, 6);
    menu->noHiredKnight = &none;
    menu->hiredKnight = &hired;
    root.SetActive(true);
    return *menu;
}

}  // namespace zolt
