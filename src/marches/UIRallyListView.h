// `UIRallyListView`: what the hall of war's two tabs share: the list of one rally table's rows
// (a `UIRallyListing` each, named by the rally id, a tap opening the rally window), and the three
// views under `viewHolder` of which one shows: the list, "no rally" or "no alliance". While shown
// a tab follows `GameManager.UpdateRally`. `UIOffensiveRallyView` and `UIDefensiveRallyView` decide
// which view shows. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"

#include <cstdint>
#include <map>
#include <memory>

namespace zolt {

namespace engine::widgets {
class Grid;
class ScrollView;
}  // namespace engine::widgets

class Rally;

class UIRallyListView : public engine::Component {
public:
    engine::Ref<engine::widgets::Grid> grid;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::ObjectTemplate rallyItemPrefab;  // a row with a `UIRallyListing` and a button
    engine::Ref<engine::GameObject> moreInformationButton;
    engine::Ref<engine::GameObject> viewHolder;
    engine::Ref<engine::GameObject> activeRallyView;
    engine::Ref<engine::GameObject> noRallyView;
    engine::Ref<engine::GameObject> noAllianceView;

    virtual void SetActiveView() = 0;
    // Hides every child of `viewHolder`, then shows `view`.
    void ShowView(engine::GameObject* view);

protected:
    void OnEnable() override;
    void OnDisable() override;

    static bool InAlliance();
    // The rows of the table, in its order, then the list shown.
    void BuildList(const std::map<std::uint32_t, std::shared_ptr<Rally>>& table);
};

class UIOffensiveRallyView : public UIRallyListView {
public:
    // The alliance's rallies, "no rally" in an alliance without any, "no alliance" outside one.
    void SetActiveView() override;
};

class UIDefensiveRallyView : public UIRallyListView {
public:
    // The castle level from which the defensive rallies show without an alliance.
    static constexpr std::int32_t kCastleLevelWithoutAlliance = 15;

    // "No alliance" to a player outside one whose castle is below level 15; else the defensive
    // rallies, or "no rally" without any.
    void SetActiveView() override;
};

}  // namespace zolt
