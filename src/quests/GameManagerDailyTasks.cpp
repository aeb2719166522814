// The hub's reset of the daily tasks, started by the quests menu once a day has passed since the
// tasks began.
#include "core/GameManager.h"
#include "quests/QuestRewards.h"
#include "session/RequestManager.h"
#include "session/Response.h"

namespace zolt {

engine::Routine GameManager::IResetDailyTasks() {
    Response response;
    co_await RequestManager::Instance().ResetDailyTasks(response);
    if (response.Code == Response::FAIL) quests::ShowServerError(response);
}

}  // namespace zolt
