// The chat's state of the model root and the chat's hub slots and events, back to their first
// values (before and after each test that joins or pushes).
#pragma once

#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/LocalizationManager.h"

#include <gtest/gtest.h>

#include <string>

namespace zolt::test {

inline void ResetChat() {
    Game& game = Game::Instance();
    game.KingdomChatHistory.clear();
    game.AllianceChatHistory.clear();
    game.LanguageChatHistory.clear();
    game.IsKingdomChatJoined = game.IsAllianceChatJoined = game.IsLanguageChatJoined = false;
    game.KingdomChatStartedJoin = game.AllianceChatStartedJoin = game.LanguageChatStartedJoin =
        false;
    GameManager::UpdateChatHistory.RemoveAll();
    GameManager::UpdateChatMessage.RemoveAll();
}

// The interface in Arabic, written right to left, for the guard's life; then the language before.
class RightToLeftInterface {
public:
    RightToLeftInterface() : previous_(Package().CurrentLanguage()) {
        EXPECT_TRUE(Package().SetLanguageAndCode("Arabic", {}, false, false));
        EXPECT_TRUE(Package().IsRight2Left());
    }
    ~RightToLeftInterface() { Package().SetLanguageAndCode(previous_, {}, false, false); }
    RightToLeftInterface(const RightToLeftInterface&) = delete;
    RightToLeftInterface& operator=(const RightToLeftInterface&) = delete;

private:
    static engine::LocalizationManager& Package() {
        return engine::LocalizationManager::Instance();
    }
    std::string previous_;
};

}  // namespace zolt::test
