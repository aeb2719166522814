// `CenterUITable`: keeps a toolkit table's content centred on the table's parent after each of the
// table's relayouts: the table's local x (with `centerOnX`) and y (with `centerOnY`) become minus
// the centre of the box around the active widgets under it, in its own space (0 when there are
// none). The table is the one on `tableObject`, or on the component's own object when that is
// unset; without one the component removes itself. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/Callbacks.h"
#include "engine/widgets/Table.h"

namespace zolt {

class CenterUITable : public engine::Component {
public:
    bool centerOnX = true;
    bool centerOnY = false;
    engine::Ref<engine::GameObject> tableObject;

    engine::widgets::Table* table() const { return table_.get(); }
    // The table's after-relayout callback.
    void Reposition();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::widgets::Table> table_;
    engine::widgets::CallbackId hook_ = 0;
};

}  // namespace zolt
