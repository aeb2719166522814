// The hub's rankings: one board, the leaders of every board, and the two power lists no window
// asks for. The board routines read whatever reply came (a refusal or no answer has no "rows"
// and gives an empty list, which the window shows as an empty board) and always lift the
// blocker.
#include "alliance/AllianceMember.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/Json.h"
#include "quests/LeaderboardRows.h"
#include "session/RequestManager.h"
#include "session/Response.h"

#include <string>
#include <vector>

namespace zolt {

namespace {

void RaiseDetails(const std::vector<AllianceMember>& rows) {
    if (GameManager::UpdateLeaderboardDetails.HasSubscribers())
        GameManager::UpdateLeaderboardDetails.Raise(rows);
}

const User* Player() {
    return Game::Instance().User.get();
}

}  // namespace

void GameManager::GetLeaderboard(LeaderboardActionType action, LeaderboardRequestFor forWho) {
    StartRoutine(IGetLeaderboard(action, forWho));
}
void GameManager::GetLeaderboardsLeaders() {
    StartRoutine(IGetLeaderboardsLeaders());
}
void GameManager::GetPlayersByPowerForLeaderboard() {
    StartRoutine(IGetPlayersByPowerForLeaderboard());
}
void GameManager::GetAlliancesByPowerForLeaderboard() {
    StartRoutine(IGetAlliancesByPowerForLeaderboard());
}

engine::Routine GameManager::IGetLeaderboard(LeaderboardActionType action,
                                             LeaderboardRequestFor forWho) {
    BlockUI();
    Response response;
    co_await RequestManager::Instance().RequestLeaderboard(
        std::string(LeaderboardRows::TypeName(forWho, action)), response);
    RaiseDetails(LeaderboardRows::Board(response.Message.get(), forWho, Player()));
    UnBlockUI();
}

engine::Routine GameManager::IGetPlayersByPowerForLeaderboard() {
    BlockUI();
    Response response;
    co_await RequestManager::Instance().RequestPlayersByPower(response);
    RaiseDetails(LeaderboardRows::PlayersByPower(response.Message.get(), Player()));
    UnBlockUI();
}

engine::Routine GameManager::IGetAlliancesByPowerForLeaderboard() {
    BlockUI();
    Response response;
    co_await RequestManager::Instance().RequestAlliancesByPower(response);
    RaiseDetails(LeaderboardRows::AlliancesByPower(response.Message.get()));
    UnBlockUI();
}

engine::Routine GameManager::IGetLeaderboardsLeaders() {
    Response response;
    co_await RequestManager::Instance().RequestLeaderboardsLeaders(response);
    if (!UpdateLeaderboardsLeaders.HasSubscribers()) co_return;
    if (response.Code == Response::OK && response.Message) {
        UpdateLeaderboardsLeaders.Raise(*response.Message);
    } else {
        const engine::Json empty = engine::Json::Object();
        UpdateLeaderboardsLeaders.Raise(empty);
    }
}

}  // namespace zolt
