// `ChatScene`: the chat's objects built in code in place of the scene editor. For now the message
// row template, which the chat window copies once per message shown. Main thread only.
#pragma once

namespace zolt {

namespace engine {
class GameObject;
}

class ChatScene {
public:
    // A new message row (inactive, its `UITranslatableChatMessage` not yet filled) as the last
    // child of `parent`.
    static engine::GameObject* MessageRow(engine::GameObject& parent);
};

}  // namespace zolt
