/*
 * Fills the existing side-selection panel with its controls and connects them to the window
 * component. Small helpers make a clickable button, a caption and a side's portrait button, and
 * Build arranges these under holders for the initial and the change state. The component receives
 * every part through its fields, is then registered with the hub, and finally becomes the target
 * of the hook that refreshes side graphics.
 */
#include "account/PlayerSideScene.h"

#include "account/UISelectPlayerSide.h"
#include "account/UISelectPlayerSideButton.h"
#include "core/GameManager.h"
#include "core/PushHooks.h"
#include "core/User.h"
#include "engine/GameObject.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "ui/SceneBuilding.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <string>

namespace zolt {

using engine::GameObject;
namespace w = engine::widgets;

namespace {

// Gives the object a size, a collider to receive clicks and the button itself. Its widget takes 10
// as the last number, and the captions and sprites laid on buttons take 11.
w::Button& ButtonOn(GameObject& parent, std::string name, int width, int height) {
    GameObject& object = GameObject::Create(std::move(name), &parent);
    WidgetOn<w::Widget>(object, width, height, 10);
    object.AddComponent<w::BoxCollider>();
    return *object.AddComponent<w::Button>();
}

// Returns the label so that a caller can still adjust it, as SideButton does to move the name
// below the portrait.
w::Label& CaptionOn(w::Button& button, std::string text) {
    auto& label =
        WidgetOn<w::Label>(GameObject::Create("Label", &button.gameObject()), 220, 50, 11);
    label.SetText(std::move(text));
    return label;
}

// A side's button: its adviser's portrait, named under it.
UISelectPlayerSideButton& SideButton(GameObject& parent, std::string name, PlayerSide playerSide,
                                     std::string adviser) {
    w::Button& button = ButtonOn(parent, std::move(name), 400, 400);
    // The sprite name starts with the side's numeric value, so a side whose value is 1 uses
    // "1_advisor". Renumbering PlayerSide would therefore break the lookup in the atlas.
    WidgetOn<w::Sprite>(GameObject::Create("Adviser", &button.gameObject()), 360, 340, 11)
        .SetSpriteName(std::to_string(static_cast<int>(playerSide)) + "_advisor");
    CaptionOn(button, std::move(adviser)).gameObject().transform().SetLocalPosition({0, -180, 0});
    // The side component goes on the same object as its button, and the returned reference is what
    // the window stores as that side's choice.
    auto* side = button.gameObject().AddComponent<UISelectPlayerSideButton>();
    side->button = &button;
    return *side;
}

}  // namespace

void PlayerSideScene::Build(GameManager& hub) {
    // The panel must already exist, as Build only adds to it. If it or either holder is missing,
    // nothing is created and the hook stays as it was.
    if (!hub.uiWindows || !hub.uiScripts || !hub.uiWindows->selectPlayerSide) return;
    GameObject& panel = hub.uiWindows->selectPlayerSide->gameObject();
    GameObject& target = GameObject::Create("Side Buttons", &panel);
    WidgetOn<w::Widget>(target, 900, 600, 1);
    // The two holders separate what each state shows: Skip belongs to the initial state, the item
    // text and Buy Item to the change state. Close hangs from the panel itself and so belongs to
    // neither.
    GameObject& initial = GameObject::Create("Initial State", &panel);
    GameObject& change = GameObject::Create("Change State", &panel);
    GameObject& info = GameObject::Create("Use Item Info", &change);
    w::Button& buy = ButtonOn(change, "Buy Item", 240, 80);
    CaptionOn(buy, ScriptLocalization::GetItem());
    w::Button& skip = ButtonOn(initial, "Skip", 240, 80);
    CaptionOn(skip, ScriptLocalization::Translate("PlayerSideSkip"));
    w::Button& close = ButtonOn(panel, "Close", 80, 80);
    WidgetOn<w::Sprite>(GameObject::Create("Icon", &close.gameObject()), 80, 80, 11)
        .SetSpriteName("btn_close");
    close.onClick.Add([] { UIWindow::GoBack(); });

    auto* window = panel.AddComponent<UISelectPlayerSide>();
    window->buttonsTarget = &target;
    window->chooseNorthSide =
        &SideButton(target, "North", PlayerSide::North, ScriptLocalization::NorthSideAdviserName());
    window->chooseSouthSide =
        &SideButton(target, "South", PlayerSide::South, ScriptLocalization::SouthSideAdviserName());
    window->skipProcess = &skip;
    // The window takes the close button as a whole object, unlike the skip and buy buttons, which
    // it takes as components.
    window->closeButton = &close.gameObject();
    window->changeStateHolder = &change;
    window->initialStateHolder = &initial;
    window->useItemInfo = &WidgetOn<w::Label>(info, 600, 60, 11);
    window->buyItemButton = &buy;
    // The flag is placed on the city view, outside this panel. Without a city view the field is
    // left unassigned, so code using it has to allow for that.
    if (hub.uiWindows->cityView) {
        GameObject& flag = GameObject::Create("City Player Side Flag",
                                              &hub.uiWindows->cityView->gameObject());
        window->cityPlayerSideFlag = &WidgetOn<w::Sprite>(flag, 64, 64, 5);
    }
    hub.uiScripts->uiSelectPlayerSide = window;
    engine::Ref<UISelectPlayerSide> held(window);
    // The hook is reached through PushHooks rather than the window, so it can outlast it. The held
    // reference turns a late call into a no-op, and assigning the hook replaces any earlier
    // handler.
    PushHooks::UpdateSideGraphics = [held] {
        if (held) held->UpdateGraphics();
    };
}

}  // namespace zolt
