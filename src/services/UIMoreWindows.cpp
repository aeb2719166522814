/*
 * Switches off the other listed sub-windows, skipping empty entries, before it switches on the
 * requested one, which need not be in the list.
 */
#include "services/UIMoreWindows.h"

#include "engine/GameObject.h"
#include "engine/widgets/Label.h"

namespace zolt {

void UIMoreWindows::ShowOnly(engine::GameObject& subwindow, const std::string& title) {
    for (engine::GameObject* other : windows.All())
        if (other && other != &subwindow) other->SetActive(false);
    subwindow.SetActive(true);
    if (windowTitle) windowTitle->SetText(title);
}

}  // namespace zolt
