// `ConversationEntry`: the conversation view's list holder: the table that orders the message
// rows by name, and the two row templates (the player's own messages and the others'), each
// carrying a `UIConversationMessage`. Set by the scene. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/SceneTemplate.h"

namespace zolt {

namespace engine::widgets {
class Table;
}

class ConversationEntry : public engine::Component {
public:
    engine::Ref<engine::widgets::Table> grid;
    SceneTemplate ownMessageTemplate;
    SceneTemplate otherMessageTemplate;
};

}  // namespace zolt
