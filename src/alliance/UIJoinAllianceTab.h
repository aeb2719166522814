// `UIJoinAllianceTab`: the list of alliances open to joining, in the server's order, one row
// (`UIJoinAllianceItem`) per alliance. Shown, it asks for the list without a search key and
// follows `GameManager.UpdateJoinAlliances`; each list replaces the rows. A loader stands while a
// list is awaited, a no-results label for an empty one. Fields are set where the scene is built;
// main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"

#include <memory>
#include <vector>

namespace zolt {

class Alliance;

class UIJoinAllianceTab : public engine::Component {
public:
    engine::ObjectTemplate rowTemplate;  // one `UIJoinAllianceItem`
    engine::Ref<engine::widgets::Grid> grid;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::Ref<engine::GameObject> loader;
    engine::Ref<engine::GameObject> noResultsLabel;

    void InitList(const std::vector<std::shared_ptr<Alliance>>& alliances);
    // Every row gone, the loader shown.
    void ClearList();
    void ShowLoader();
    void ShowNoResults();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RemoveRows();
};

}  // namespace zolt
