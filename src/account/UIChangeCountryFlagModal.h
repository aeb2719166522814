// `UIChangeCountryFlagModal`: the country-flag choice (the view `uiComponentsSpecific
// .changeCountryFlag`): one row per country of the detection's table whose code names a flag of
// `flagAtlas`, built once when the modal first starts, the "XX" row named "ZZZZ" so that a grid
// ordering rows by name lists it last. Its mode (`isAllianceCountryFlagSelector`) is set by
// whichever profile opened it last. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/SceneTemplate.h"

#include <memory>

namespace zolt {

namespace engine::widgets {
class Atlas;
class Grid;
class ScrollView;
}  // namespace engine::widgets

class UIChangeCountryFlagModal : public engine::Component {
public:
    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::Ref<engine::widgets::Grid> grid;
    SceneTemplate countrySelection;
    std::shared_ptr<const engine::widgets::Atlas> flagAtlas;

    // Whether the choice sends the alliance's flag (true) or the player's own.
    static inline bool isAllianceCountryFlagSelector = false;

    // Shows the choice for the player or the alliance, in place of any open modal.
    static void Open(bool forAlliance);

    void PopulateCountryList();

protected:
    void Start() override;

private:
    engine::Routine IShowGrid();
};

}  // namespace zolt
