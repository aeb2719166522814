// The attribution events of the alliance.
#include "services/AppsFlyerManager.h"

#include "engine/sdk/Attribution.h"

#include <string>

namespace zolt {

void AppsFlyerManager::TrackJoinAlliance(std::string_view detail) {
    engine::sdk::Attribution::TrackRichEvent(kJoinAllianceEvent,
                                             {{"Alliance ID/Acronym", std::string(detail)}});
}

}  // namespace zolt
