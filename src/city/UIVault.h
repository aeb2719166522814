// `UIVault`: the storehouse's panel of the building details window. When enabled it shows, for the
// level of the building on the active tile, how much of each resource the storehouse protects
// (the research bonus included), with group separators; silver reads "-" when nothing of it is
// protected. Every label is optional. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"

namespace zolt {

class UIVault : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> foodLabel;
    engine::Ref<engine::widgets::Label> woodLabel;
    engine::Ref<engine::widgets::Label> stoneLabel;
    engine::Ref<engine::widgets::Label> ironLabel;
    engine::Ref<engine::widgets::Label> silverLabel;

protected:
    void OnEnable() override;
};

}  // namespace zolt
