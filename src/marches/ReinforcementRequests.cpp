// The reinforcements' requests.
#include "session/RequestManager.h"

namespace zolt {

engine::Routine RequestManager::SendReinforcementsHome(Response& response) {
    return Send("city.cityHandler.releaseReinforcements", engine::Json::Object(), response);
}

}  // namespace zolt
