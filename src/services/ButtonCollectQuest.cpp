/*
 * Searches the quests page each frame for the first row's button and hooks its click once found.
 * OnEnter clears hooked_, so each visit searches afresh, and OnUpdate goes idle as soon as the
 * hook is in place.
 */
#include "services/ButtonCollectQuest.h"

#include "engine/widgets/Grid.h"
#include "quests/UIQuestGroup.h"
#include "ui/UIWindow.h"

#include <fmt/format.h>

namespace zolt {

void ButtonCollectQuest::OnUpdate() {
    if (hooked_) return;
    engine::GameObject& parent = questsParent ? *questsParent : Owner();
    if (parent.childCount() <= 1) {
        LogEverySecond(fmt::format("not enough children: {} quest parent name: {}",
                                   parent.childCount(), parent.name()),
                       true);
        return;
    }
    UIQuestGroup* group = parent.GetChild(0)->GetComponentInChildren<UIQuestGroup>();
    // Each link is checked before it is followed, so a page that is still being built gives a null
    // row and another try next frame.
    engine::GameObject* row = group && group->Grid && group->Grid->gameObject().childCount() > 0
                                  ? group->Grid->gameObject().GetChild(0)
                                  : nullptr;
    but = row ? row->GetComponentInChildren<engine::widgets::Button>() : nullptr;
    if (!but) {
        LogEverySecond("uib is null", true);
        return;
    }
    hooked_ = true;
    // The click does nothing if the captured machine is gone by then.
    HookClick(*but, but->onClick, [this, machine = Machine()] {
        if (!machine) return;
        if (showCleanOnCollectQuest) UIWindow::ShowClean(nullptr, false);
        SendEvent(buttonPressed);
        HideOverlay();
        RemoveListeners();
    });
}

}  // namespace zolt
