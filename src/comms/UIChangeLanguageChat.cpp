/*
 * Fills the picker with a button per chat language and switches rooms in two stages when one is
 * pressed. OnClick leaves the old channel, resets the language room's state in Game and hides the
 * preview; RefreshView, at the end of the frame, shows the preview on the language page and
 * reopens the chat window.
 */
#include "comms/UIChangeLanguageChat.h"

#include "comms/UIChatPreview.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "data/Utils.h"
#include "data/UtilsHooks.h"
#include "engine/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextList.h"
#include "engine/widgets/Widget.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

namespace zolt {

namespace w = engine::widgets;

namespace {

UIChatPreview* Preview() {
    GameManager* hub = GameManager::Instance();
    return hub && hub->uiScripts ? hub->uiScripts->uiChatPreview.get() : nullptr;
}

}  // namespace

void UIChangeLanguageChat::OnEnable() {
    if (!grid || !buttonTemplate) return;
    for (const std::string_view language : Game::LanguageChatNames) {
        engine::GameObject* copy = buttonTemplate(grid->gameObject());
        auto* button = copy ? copy->GetComponentInChildren<UIChangeLanguageChatButton>(
                                  engine::Inactive::Include)
                            : nullptr;
        if (!button) continue;
        copy->SetName(std::string(language));
        // The untranslated name is kept because OnClick compares and stores it; only the label is
        // translated.
        button->realLanguage = std::string(language);
        if (button->nameLabel) button->nameLabel->SetText(ScriptLocalization::Translate(language));
        Utils::StretchWidget(copy->GetComponent<w::Widget>(), &gameObject(), 0, 0);
        copy->SetActive(true);
        buttons.emplace_back(copy);
    }
    grid->Reposition();
}

void UIChangeLanguageChat::OnDisable() {
    if (!UtilsHooks::IsShuttingDown())
        for (const auto& button : buttons)
            if (button) engine::Object::Destroy(button.get());
    buttons.clear();
}

void UIChangeLanguageChatButton::OnClick() {
    Game& game = Game::Instance();
    if (realLanguage == game.ActiveLanguageChat()) return;
    GameManager* hub = GameManager::Instance();
    // The channel is left before the new language is stored, while the active name is still that
    // of the old channel.
    if (hub && game.ActiveChannelName) hub->LeaveChannel(*game.ActiveChannelName);
    game.LanguageChatHistory = {};
    // Both join flags go back with the history, so nothing of the old language's join carries over
    // to the new one.
    game.IsLanguageChatJoined = false;
    game.LanguageChatStartedJoin = false;
    game.SetSelectedLanguageChat(realLanguage);
    if (UIChatPreview* preview = Preview()) {
        if (preview->activeList) preview->activeList->Clear();
        // Switched off here and on again in RefreshView, so an open preview is enabled afresh.
        preview->gameObject().SetActive(false);
    }
    // The hub runs the refresh: the picker closes on its way.
    if (hub) hub->StartRoutine(RefreshView());
}

// Static, and run by the hub: closing the picker destroys its buttons, so nothing after the wait
// may use the button that was pressed.
engine::Routine UIChangeLanguageChatButton::RefreshView() {
    co_await engine::EndOfFrame();
    if (UIChatPreview* preview = Preview()) {
        preview->gameObject().SetActive(true);
        preview->CenterOn(Game::Chatroom::Language);
    }
    UIWindow::ShowClean(nullptr, true);
    const GameManager* hub = GameManager::Instance();
    if (hub && hub->uiWindows && hub->uiWindows->chat)
        UIWindow::Show(hub->uiWindows->chat.get(), true);
}

}  // namespace zolt
