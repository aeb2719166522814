// The buffs window (the second tab of `UIWindows.boostsWindow`): the player's bonus percentage of
// every bonus type, hero share included, under a header per category of `Bonuses.Categories`.
// Its rows are made the first time it shows; later showings only write their values again.
// Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Table.h"
#include "ui/SceneTemplate.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zolt {

class UIBuffCategory : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> categoryLabel;
    std::string category;

    // The label reads the term "BoostsMenu" + the category.
    void Set(const std::string& categoryKey);

protected:
    // A language switch shows on the next showing.
    void OnEnable() override;
};

class UIBuffBonus : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> bonusNameLabel;
    engine::Ref<engine::widgets::Label> bonusValueLabel;
    std::int32_t bonusId = 0;

    // The type's name and its shown value, truncated to a whole number, followed by "%".
    void Set(std::int32_t id);
    // A shown value truncated toward zero, followed by "%" (12.9: "12%").
    static std::string ValueText(float value);
};

class UIBuffsWindow : public engine::Component {
public:
    SceneTemplate categoryPrefab;
    SceneTemplate bonusPrefab;
    engine::Ref<engine::widgets::Table> table;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    std::vector<engine::Ref<UIBuffBonus>> buffBonuses;

    void CreateView();
    void UpdateView();
    void AddCategoryRow(const std::string& categoryName);
    void AddBonusRow(std::int32_t bonusId);

protected:
    void OnEnable() override;
};

}  // namespace zolt
