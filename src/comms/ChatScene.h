// `ChatScene`: the chat's objects built in code in place of the scene editor: the message row
// template, which the chat window copies once per message shown, and the window's own tree.
// Main thread only.
#pragma once

namespace zolt {

namespace engine {
class GameObject;
}

class UIChangeLanguageChat;
class UIChat;
class UIChatPreview;

class GameManager;

class ChatScene {
public:
    // The chat window, its language picker window and the main screen's preview in the game
    // scene, and the hub's slots that reach the preview. The preview starts hidden and shows once
    // the login data is in.
    static void Build(GameManager& hub);
    // A new message row (inactive, its `UITranslatableChatMessage` not yet filled) as the last
    // child of `parent`.
    static engine::GameObject* MessageRow(engine::GameObject& parent);
    // The chat window's content under `window`: the input, the three rooms' tables and scroll
    // views with the shared scroll bar, the tabs and the recent-messages button; its `UIChat`.
    static UIChat* Window(engine::GameObject& window);
    // The main screen's chat strip under `parent`: the title, the three room pages on a swiped,
    // centred list (each with its text list and loader); its `UIChatPreview`.
    static UIChatPreview* Preview(engine::GameObject& parent);
    // The language picker's content under its window: the scrolled list of language buttons,
    // made by its `UIChangeLanguageChat` when the window opens; its `UIChangeLanguageChat`.
    static UIChangeLanguageChat* LanguagePicker(engine::GameObject& window);
    // A language button (inactive, its language not yet set) as the last child of `parent`.
    static engine::GameObject* LanguageButton(engine::GameObject& parent);
};

}  // namespace zolt
