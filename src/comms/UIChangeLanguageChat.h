// `UIChangeLanguageChat`: the picker of the language room: one button per chat language, in the
// table's order, made when the picker opens and destroyed when it closes.
// `UIChangeLanguageChatButton` moves the chat to its language: it leaves the channel shown, starts
// the language room afresh (its history emptied, not joined), stores the choice, and reopens the
// chat window on the language page, whose view then joins the new channel. Choosing the active
// language does nothing. Main thread only; the widgets are set by the scene and may be absent.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/SceneTemplate.h"

#include <string>
#include <vector>

namespace zolt {

namespace engine::widgets {
class Grid;
class Label;
}  // namespace engine::widgets

class UIChangeLanguageChat : public engine::Component {
public:
    engine::Ref<engine::widgets::Grid> grid;
    SceneTemplate buttonTemplate;
    std::vector<engine::Ref<engine::GameObject>> buttons;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class UIChangeLanguageChatButton : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> nameLabel;
    std::string realLanguage;

    void OnClick();

private:
    static engine::Routine RefreshView();
};

}  // namespace zolt
