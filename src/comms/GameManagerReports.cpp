// The hub's report list fetch.
#include "core/GameManager.h"
#include "engine/Log.h"
#include "session/RequestManager.h"

namespace zolt {

void GameManager::GetReports() {
    StartRoutine(StartGetReports());
}

engine::Routine GameManager::StartGetReports() {
    BlockUI();
    Response response;
    co_await RequestManager::Instance().GetReports(response);
    const engine::Json* reports = response.Message ? response.Message->Find("reports") : nullptr;
    const bool usable =
        response.Code != Response::FAIL && response.Code != 0 && reports && reports->IsArray();
    if (!usable) {
        engine::Log::Warning("Reports: the list was not fetched (code {})", response.Code);
        UnBlockUI();
        co_return;
    }
    engine::Log::Info("Reports --->> {}", reports->Write());
    // The rebuild lifts the blocker; with no list to rebuild nothing would.
    if (!UpdateReports.HasSubscribers()) {
        UnBlockUI();
        co_return;
    }
    // The reply's document lives in `response` until the raise returns.
    UpdateReports.Raise(*reports);
}

}  // namespace zolt
