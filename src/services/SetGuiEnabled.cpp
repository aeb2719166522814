/*
 * Writes the flag again on each GUI pass, so a change of `enabled` shows at the next one.
 */
#include "services/SetGuiEnabled.h"

#include "engine/Gui.h"

namespace zolt {

void SetGuiEnabled::OnGUI() {
    engine::Gui::enabled = enabled;
}

}  // namespace zolt
