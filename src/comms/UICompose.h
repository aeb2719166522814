// `UICompose`: the mail window's compose view. The recipient is set by the hub before the mail
// window opens on this view (`GameManager::ComposeMessage`); the view's form comes with the mail
// window. Main thread only.
#pragma once

#include "comms/DestinationUser.h"
#include "engine/Component.h"

namespace zolt {

class UICompose : public engine::Component {
public:
    // The recipient of the next mail written in this view.
    static inline DestinationUser destinationUser;
};

}  // namespace zolt
