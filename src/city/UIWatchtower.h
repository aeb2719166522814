// `UIWatchtower`: the watchtower's panel of the building details window: one row per march coming
// at the player (`GameManager.PlayerIncomingMarches`, in list order), or the `noMarches` notice
// when none is. While enabled it follows `GameManager.UpdateIncomingMarches`: every change
// rebuilds the whole list over three frame ends (old rows gone, new rows made and laid out, the
// notice set). A row is filled by the marches' incoming-march row through
// `CityHooks::SetIncomingMarch`; until that is filled the rows stay as the template made them.
// Fields are set where the scene is built; main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/Routine.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"

namespace zolt {

class UIWatchtower : public engine::Component {
public:
    engine::Ref<engine::widgets::Grid> grid;  // its parent carries the scroll view
    engine::ObjectTemplate rowTemplate;       // one row, made as the last child of the grid
    engine::Ref<engine::widgets::ScrollView> scrollview;
    engine::Ref<engine::GameObject> noMarches;

    // Restarts the list routine (the handler of `GameManager.UpdateIncomingMarches`).
    void UpdateView();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine IShowMarches();

    engine::RoutineHandle list_{};
};

}  // namespace zolt
