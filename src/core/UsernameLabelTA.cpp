/*
 * Polls the model every two seconds and copies the player's name into a label, with started_
 * leaving the first launch of the loop to Start and the later ones to OnEnable.
 */
#include "core/UsernameLabelTA.h"

#include "core/Game.h"
#include "core/User.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"

#include <string>

namespace zolt {

void UsernameLabelTA::Start() {
    started_ = true;
    StartRoutine(SetUsername());
}

void UsernameLabelTA::OnEnable() {
    // Shown again after its first frame: the routine that hiding ended starts anew.
    if (started_) StartRoutine(SetUsername());
}

engine::Routine UsernameLabelTA::SetUsername() {
    for (;;) {
        // Both are looked up anew on each pass, because the record may be replaced and the label
        // destroyed during the wait.
        const auto& user = Game::Instance().User;
        engine::widgets::Label* label = username.get();
        if (user && user->Name() && label) {
            // The comparison below needs the same form that SetText receives, or a name with
            // escaped symbols would be set again on each pass.
            std::string text = label->supportEncoding()
                                   ? engine::widgets::EscapeSymbols(*user->Name())
                                   : *user->Name();
            if (label->text() != text) label->SetText(std::move(text));
        }
        co_await engine::Seconds(2.0);
    }
}

}  // namespace zolt
