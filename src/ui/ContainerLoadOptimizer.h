// `ContainerLoadOptimizer`: on the container of a long list (the grid that holds its rows), keeps
// only the rows on screen active. Every direct child with a widget gets a placeholder
// (DummyListItem) of its size at its place, made from `dummyTemplateItem` as a new child of the
// container; the placeholders stay active, so the content keeps its extent, and switch their
// rows on and off. Main thread only.
//
// `GenerateCachedObjects()` (also run at every enabling) polls for rows, first after 0.001 s and
// then every 0.1 s, until the container has a child; then, at the end of that frame, it collects
// the rows (`rowWidgets`) and, at the end of the next, binds a placeholder to each row that still
// exists. Placeholders are not rows, and a row that already has one keeps it (rebound, so it
// follows again), so running it twice leaves one placeholder per row. A restart drops a
// collection under way. Without a template no placeholder is made. Rows added later get none
// until the next run. `ClearExistingCachedObjects()` removes every placeholder at once (they leave
// the container in the call and are destroyed at the end of the frame) and makes every row
// active. Lists clear, reposition their rows, then generate again.
//
// When the scene sets no template, the one registered under `kDummyTemplatePath` is taken when
// the component wakes (the game registers DummyListItem::MakeCopy there).
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/Widget.h"
#include "ui/SceneTemplate.h"

#include <string_view>
#include <vector>

namespace zolt {

class ContainerLoadOptimizer : public engine::Component {
public:
    static constexpr std::string_view kDummyTemplatePath =
        "Assets/Resources/UI/Grids/Dummy List Item";
    static constexpr double kFirstCheck = 0.001;
    static constexpr double kCheckInterval = 0.1;

    SceneTemplate dummyTemplateItem;
    std::vector<engine::Ref<engine::widgets::Widget>> rowWidgets;

    void GenerateCachedObjects();
    void ClearExistingCachedObjects();

    // Registers the game's placeholder template under kDummyTemplatePath.
    static void RegisterDummyTemplate();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void CheckForRows();
    engine::Routine CollectRows();
    void BindPlaceholders();

    engine::RoutineHandle collecting_;
};

}  // namespace zolt
