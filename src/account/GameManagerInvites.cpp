// The hub's log of the friend invitations that the social network confirmed.
#include "core/GameManager.h"
#include "engine/Routine.h"
#include "session/RequestManager.h"
#include "session/Response.h"

#include <utility>

namespace zolt {

void GameManager::SaveReferrer(engine::Json data) { StartRoutine(ISaveReferrer(std::move(data))); }

engine::Routine GameManager::ISaveReferrer(engine::Json data) {
    BlockUI();
    Response response;
    co_await RequestManager::Instance().SetFBReferrer(std::move(data), response);
    co_await engine::NextFrame();
    UnBlockUI();
}

}  // namespace zolt
