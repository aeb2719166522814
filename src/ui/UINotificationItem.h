// `UINotificationItem`: the plain toast (the general template's component): a title, a text and
// an icon. An icon name holding "advisor_circle" becomes the adviser of the player's side (the
// side's digit of the model root's player record, 0 without one, followed by "_advisor_circle"); in a right-to-left language the icon gets an
// `ArabicHelper`, which turns it back in the mirrored interface. A tap fades the toast out over
// 0.2 s; the keeper still removes it at its time. Texts are set as given (callers escape player
// text). Main thread only.
#pragma once

#include "data/AutoClicker.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Events.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

#include <string>
#include <string_view>

namespace zolt {

class UINotificationItem : public engine::Component,
                           public engine::widgets::EventReceiver,
                           public OnClickHandler {
public:
    engine::Ref<engine::widgets::Label> title;
    engine::Ref<engine::widgets::Label> description;
    engine::Ref<engine::widgets::Sprite> icon;

    void Set(const std::string& titleText, const std::string& descriptionText,
             std::string iconName);
    void OnClick(const engine::widgets::PointerEvent&) override;

    // The icon a toast shows for `iconName` (see above).
    static std::string IconFor(std::string iconName);
    // Adds the right-to-left fixer to the icon's object in a right-to-left language.
    static void FixIconForRTL(engine::widgets::Sprite* icon);
};

}  // namespace zolt
