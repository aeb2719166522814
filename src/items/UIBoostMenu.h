// The boosts menu (the first tab of `UIWindows.boostsWindow`): a header of the boosters and one
// `UIBoostMenuItem` row per boost the player runs or can get, then a header of the supplies and a
// row per unlocked supply slot, in the order of `ItemsHandler.AvailableBoosts`. A temporary boost
// the player neither owns, runs nor finds in an active store pack is left out, the kingdom pass
// is listed only while its booster runs, and a supply slot only once its research is done. Each
// row counts its time left down by itself once filled, coloured red below 15 minutes, yellow below
// an hour and green from an hour; its button opens the boost's items (the show-items window) or
// the supplies chooser of its slot. The menu is built again whenever the marches change while it
// shows. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Table.h"
#include "ui/SceneTemplate.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace zolt {

class Booster;

class UIBoostCategory : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> categoryLabel;
    void Set(const std::string& category);
};

class UIBoostMenuItem : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> boostTitle;
    engine::Ref<engine::widgets::Label> boostInfo;
    engine::Ref<engine::widgets::Label> boostTimeLeftLabel;
    engine::Ref<engine::widgets::Label> boostBonus;
    engine::Ref<engine::GameObject> activesContainer;
    engine::Ref<engine::GameObject> boostBonusHolder;
    engine::Ref<engine::widgets::Sprite> boostIcon;
    engine::Ref<engine::widgets::Sprite> boostIconDisabled;
    engine::Ref<engine::widgets::Button> getItemsButton;
    engine::Ref<engine::widgets::Sprite> timeLeftBackgorund;
    engine::Ref<engine::GameObject> useButtonGraphics;
    engine::Color greenColor{0, 1, 0, 1};
    engine::Color yellowColor{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
    engine::Color redColor{1, 0, 0, 1};
    float m_TimeLeft = 0;
    float m_Speed = 1;
    std::string typeName;
    std::int32_t slotId = 0;

    void SetValuesBoost(const std::string& boostName, const Booster* activeBoost);
    void UpdateProgressTimer();
    void OpenGetItemsWindow();
    void OpenSuppliesCategoryWindow();

    // Red below 900 s, yellow below 3600 s, green from 3600 s.
    engine::Color CountdownColor(float secondsLeft) const;

private:
    void setSuppliesSlotBoost(const std::string& boostName);
    void StartCountdown();
    void BindGetItems(void (UIBoostMenuItem::*action)());
};

class UIBoostMenu : public engine::Component {
public:
    SceneTemplate rowPrefab;
    SceneTemplate categoryPrefab;
    engine::Ref<engine::widgets::Table> table;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    bool boostersCategoryCreated = false;
    bool suppliesCategoryCreated = false;

    // Builds the list again (a build under way is dropped).
    void UpdateView();
    void AddBoostListing(std::string_view boostInfo);
    void addCCategory(const std::string& category);

    // Whether the boost of that name has a row: a temporary boost only while it is owned, runs
    // or an active store pack holds it.
    static bool Listed(std::string_view boostName);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Build();
    void Stretch(engine::GameObject& row);
    engine::RoutineHandle build_;
};

}  // namespace zolt
