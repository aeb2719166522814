// `UITranslatableChatMessage`: the chat row the window creates: a message row with a translation
// on demand. A translation fetched once stays with the message (`ChatMessage.TranslatedBody`), so
// a row drawn again shows it without asking. The translate button shows while no translation is
// held; a blocked sender's row shows neither. A failed translation leaves the button for another
// try. The row re-anchors its bottom edge to the translation when one shows, else to the body.
// Main thread only; the widgets are set by the scene and may be absent.
#pragma once

#include "comms/UIChatMessage.h"
#include "engine/Routine.h"

#include <string>

namespace zolt {

namespace engine::widgets {
class Widget;
}

class UITranslatableChatMessage : public UIChatMessage {
public:
    engine::Ref<engine::widgets::Label> translationLabel;
    engine::Ref<engine::GameObject> translationHolder;
    engine::Ref<engine::GameObject> translateButton;
    engine::Ref<engine::widgets::Widget> widget;
    // The translation shown; empty until one is fetched.
    std::string translatedText;

    void SetChatMessage(std::shared_ptr<ChatMessage> message) override;
    void OnOwnerBanStatusChanged() override;
    void OnClickTranslateButton();

    void SetLabel(const std::string& text);
    void SetLayout(bool hasTranslation);
    void UpdateAnchorsForMessage();
    void CheckIfBanned();

protected:
    void OnEnable() override;

private:
    engine::Routine IOnClickTranslateButton();
    engine::Routine ICheckIfBanned();
    engine::Routine RepositionChatTable();
    bool translating_ = false;
};

}  // namespace zolt
