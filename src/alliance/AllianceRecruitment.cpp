/*
 * Keeps the status text and the response in the routine's own frame, so both outlast the suspended
 * request between block and unblock.
 */
#include "alliance/AllianceRecruitment.h"

#include "core/GameManager.h"
#include "session/RequestManager.h"
#include "session/Response.h"

#include <utility>

namespace zolt {

engine::Routine SetAllianceStatusRoutine(std::string status) {
    GameManager::BlockUI();
    Response response;
    co_await RequestManager::Instance().SetAllianceStatus(std::move(status), response);
    GameManager::UnBlockUI();
}

}  // namespace zolt
