// `UIUnreadMessages`: the unread-mail badge, a count bubble that fades out at 0, shows the unread
// total otherwise and pulses when the total grows. The holder is the count label's parent.
// Main thread only; the label is set by the scene and may be absent.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace zolt {

namespace engine::widgets {
class Label;
}

class UIUnreadMessages : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> unreadMessagesLabel;
    engine::Ref<engine::GameObject> unreadMessagesHolder;
    int lastUnreadMessagesNumber = 0;

    void OnUnreadMessagesUpdate(int unreadMessages);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zolt
