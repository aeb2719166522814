/*
 * Looks a layout up by linear search and writes its position to the object's transform; a miss
 * returns first, because the end iterator must not be dereferenced.
 */
#include "ui/LayoutArranger.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

#include <algorithm>

namespace zolt {

void LayoutArranger::DemoTest(std::string_view layoutName) {
    const auto found = std::find_if(Layouts.begin(), Layouts.end(),
                                    [&](const DataObject& d) { return d.Title == layoutName; });
    if (found == Layouts.end()) {
        engine::Log::Error("LayoutArranger on {}: no layout named \"{}\"", name(), layoutName);
        return;
    }
    gameObject().transform().SetLocalPosition(found->ObjectTransform.Position);
}

}  // namespace zolt
