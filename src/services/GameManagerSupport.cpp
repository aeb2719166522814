// The hub's request of the support window's questions: the reply's "faq" array goes to the
// window through `UpdateFrequentlyAskedQuestions`; the interface is unblocked whatever comes.
#include "core/GameManager.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "session/RequestManager.h"
#include "session/Response.h"

namespace zolt {

namespace {

engine::Routine FetchQuestions() {
    Response response;
    GameManager::BlockUI();
    co_await RequestManager::Instance().GetFrequentlyAskedQuestions(response);
    const engine::Json* faq = response.Message ? response.Message->Find("faq") : nullptr;
    if (response.Code == 0 || response.Code == Response::FAIL || !faq) {
        engine::Log::Warning("GameManager.GetFrequentlyAskedQuestions: no questions (code {})",
                             RequestManager::CodeName(response.Code));
    } else if (!faq->IsArray()) {
        engine::Log::Warning("GameManager.GetFrequentlyAskedQuestions: \"faq\" is not an array");
    } else if (GameManager::UpdateFrequentlyAskedQuestions.HasSubscribers()) {
        GameManager::UpdateFrequentlyAskedQuestions.Raise(*faq);
    }
    GameManager::UnBlockUI();
}

}  // namespace

void GameManager::GetFrequentlyAskedQuestions() {
    StartRoutine(FetchQuestions());
}

}  // namespace zolt
