// `UIMarchMenu`: the marches menu (the window `uiWindows.marchMenu`): one row for each of the
// player's own marches, then gatherings, offensive rallies and standing reinforcements, in the
// order the hub and the model list them. It rebuilds the whole list each time it is shown and,
// while shown, whenever the hub's march or gathering caches change; it only reads the model, and
// its rows start the actions. With nothing out the list is empty. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/Routine.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"

#include <cstdint>
#include <vector>

namespace zolt {

class UIMarchMenuItem;

class UIMarchMenu : public engine::Component {
public:
    engine::ObjectTemplate rowTemplate;  // a row with a `UIMarchMenuItem` and its parts bound
    engine::Ref<engine::widgets::Grid> grid;
    engine::Ref<engine::widgets::ScrollView> scrollView;

    // Destroys the rows, waits for the end of the frame and adds them anew.
    void UpdateView();
    // `UpdateView` of the scene's menu when its window is active; nothing otherwise.
    static void UpdateViewWhenShown();
    // The server ended one of the player's marches: an open menu is rebuilt at once (its row
    // would count on with live buttons), and an open details window of that march closes.
    static void MarchEnded(std::uint64_t marchId);
    // The scene's menu (on `uiWindows.marchMenu`), or null.
    static UIMarchMenu* Instance();

    // The live rows, in the grid's order (rows already going are left out).
    std::vector<UIMarchMenuItem*> Rows() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine IUpdateView();
    UIMarchMenuItem* AddRow();

    engine::RoutineHandle rebuild_{};
};

}  // namespace zolt
