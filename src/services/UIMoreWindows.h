// `UIMoreWindows`: the host of the more menu's sub-windows (the hub's `uiScripts.uiMoreWindows`,
// on the panel `uiWindows.moreWindows`): one sub-window shown at a time under `windowTitle`.
// `windows` names the sub-windows; those of features not built yet stay empty. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

#include <array>
#include <string>

namespace zolt {

namespace engine {
class GameObject;
namespace widgets {
class Label;
}
}  // namespace engine

struct MoreWindows {
    engine::Ref<engine::GameObject> connectivity;
    engine::Ref<engine::GameObject> about;
    engine::Ref<engine::GameObject> options;
    engine::Ref<engine::GameObject> blockedUsers;
    engine::Ref<engine::GameObject> myAccount;
    engine::Ref<engine::GameObject> support;

    std::array<engine::GameObject*, 6> All() const {
        return {connectivity.get(), about.get(), options.get(), blockedUsers.get(),
                myAccount.get(), support.get()};
    }
};

class UIMoreWindows : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> windowTitle;
    MoreWindows windows;

    // Shows `subwindow` and hides the other sub-windows; the title shows `title`.
    void ShowOnly(engine::GameObject& subwindow, const std::string& title);
};

}  // namespace zolt
