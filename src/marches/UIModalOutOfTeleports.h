// `UIModalOutOfTeleports`: the modal the teleport flow shows when the player owns no teleport for
// a tile (the hub's `uiModals.outOfTeleports`): a header, a statement and, when the store sells
// an advanced teleport, its icon and gold price on the OK button, which buys and uses it. Hiding
// the modal empties its labels; the OK button keeps no action of an earlier offer. Main thread.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

#include <functional>
#include <memory>
#include <string>

namespace zolt {

class Item;

class UIModalOutOfTeleports : public engine::Component {
public:
    engine::Ref<engine::widgets::Button> okButton;
    engine::Ref<engine::widgets::Label> headerLabel;
    engine::Ref<engine::widgets::Label> statementLabel;
    engine::Ref<engine::widgets::Label> okCostLabel;
    engine::Ref<engine::widgets::Sprite> okButtonIcon;

    // Writes the labels; with an item also its icon and price, and the OK button runs `okAction`
    // (when given) and then closes the modal. Returns this modal, or null without an item (whose
    // OK button then does nothing).
    UIModalOutOfTeleports* SetValues(std::function<void()> okAction, const std::string& headerText,
                                     const std::string& statementText,
                                     const std::shared_ptr<const Item>& item);
    // Hides the modal through the modal stack, without delay.
    void CloseModal();

protected:
    void OnDisable() override;
};

}  // namespace zolt
