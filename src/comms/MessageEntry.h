// `MessageEntry`: the inbox's list holder: the grid that receives the rows and the two row
// templates, a conversation row (carrying a `UIInboxMessage`) and a system message row (carrying
// a `UISystemMessage`). Set by the scene. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/SceneTemplate.h"

namespace zolt {

namespace engine::widgets {
class Grid;
}

class MessageEntry : public engine::Component {
public:
    engine::Ref<engine::widgets::Grid> grid;
    SceneTemplate conversationTemplate;
    SceneTemplate systemMessageTemplate;
};

}  // namespace zolt
