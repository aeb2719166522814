// The chat's state of the model root and the chat's hub slots and events, back to their first
// values (before and after each test that joins or pushes).
#pragma once

#include "core/Game.h"
#include "core/GameManager.h"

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

}  // namespace zolt::test
