// The support window's request: the frequently asked questions, which the server sends anew each
// time the window opens.
#include "session/RequestManager.h"
#include "session/Response.h"

namespace zolt {

engine::Routine RequestManager::GetFrequentlyAskedQuestions(Response& response) {
    return Send("city.cityHandler.getFaq", engine::Json::Object(), response);
}

}  // namespace zolt
