// `UIKnightsSelectionOverlay`: the offer of the three knights (ids 1, 2 and 3 of `Game.Knights`,
// one panel each: name, bonus, hire length in whole hours, price) and their hire. While a knight
// is hired every hire button is disabled, the other knights' buttons fade to 40 % and the
// blocker over the panels counts the hire down ("{HERO_NAME}" and "{TIME}" of the term
// KnightHiredText, the time in CDEB8B); the blocker goes when the count passes the end, the
// buttons come back only with the next status after the server ended the hire
// (`GameManager.UpdateKnight`). A hire asks the gold check first, then sends the request with the
// buttons disabled; only code 200 is a success, and the server's knight push then redraws the
// overlay; any other answer enables the buttons again with the ActionNotCompleted toast.
//
// Knight names are server text: escaped in every label. A panel whose knight the table lacks is
// hidden and its hire button does nothing. The panels are filled each time the overlay is shown
// (the table is rebuilt at every login). Main thread only; the widgets are set by the scene.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace zolt {

namespace engine::widgets {
class Button;
class Label;
}  // namespace engine::widgets

class Knight;

// One knight panel of the overlay.
class KnightUIComponents {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::widgets::Button> hireButton;
    engine::Ref<engine::widgets::Label> name;
    engine::Ref<engine::widgets::Label> bonus;
    engine::Ref<engine::widgets::Label> duration;
    engine::Ref<engine::widgets::Label> cost;
    std::uint32_t knightID = 0;
};

class UIKnightsSelectionOverlay : public engine::Component {
public:
    KnightUIComponents knight1, knight2, knight3;
    std::array<KnightUIComponents*, 3> knightsUIComponents{};
    // Hire button to the id of the knight it hires.
    std::map<const engine::widgets::Button*, std::uint32_t> hireButtons;
    engine::Ref<engine::GameObject> blocker;
    engine::Ref<engine::widgets::Label> blockerLabel;
    std::shared_ptr<Knight> currentHiredKnight;

    // The click of a hire button.
    void HireKnight(const engine::widgets::Button& clicked);
    void CheckKnightsStatus();
    void GetKnightsDetails();
    void ToggleHireButtons(bool visible);
    void ToggleHightlightHero(std::optional<std::uint32_t> heroID);
    void UpdateKnightTimer();

    // "+" bonus "% " and the bonus type's name, as every knight view shows it.
    static std::string BonusText(const Knight& knight);
    // The first hired knight of `Game.Knights`, in its order; null when none is.
    static std::shared_ptr<Knight> FirstHiredKnight();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine HireRoutine(std::uint32_t knightId);
};

}  // namespace zolt
