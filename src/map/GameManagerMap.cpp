// The hub's map cell requests: each shows the bottom loader while it waits.
#include "core/GameManager.h"
#include "session/RequestManager.h"
#include "session/Response.h"

#include <utility>

namespace zolt {

namespace {

using Request = engine::Routine (RequestManager::*)(engine::Json, Response&, bool);

// Runs one request between switching the loader on and off, whatever the answer's code. The
// parameters are taken by value and `response` is a local, so they live in the routine's frame
// while the request, which fills `response` by reference, is awaited.
engine::Routine WithBottomLoader(GameManager* hub, Request request, engine::Json cells, bool flag) {
    hub->ManageBottomLoader(true);
    Response response;
    co_await (RequestManager::Instance().*request)(std::move(cells), response, flag);
    hub->ManageBottomLoader(false);
}

}  // namespace

// Returns at once; the routine takes over the cells.
void GameManager::SubscribeToMapZone(engine::Json cellsArray, bool isFirstSubscribe) {
    StartRoutine(WithBottomLoader(this, &RequestManager::SubscribeOnMapZone, std::move(cellsArray),
                                  isFirstSubscribe));
}

void GameManager::UnsubscribeTpMapZone(engine::Json cellsArray, bool isLastUnsubscribe) {
    StartRoutine(WithBottomLoader(this, &RequestManager::UnsubscribeOnMapZone,
                                  std::move(cellsArray), isLastUnsubscribe));
}

}  // namespace zolt
