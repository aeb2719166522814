#include "services/VideoAdHandler.h"

#include "core/Game.h"
#include "data/Utils.h"

namespace zolt {

bool VideoAdHandler::CanShowVideoAd() {
    const Game& game = Game::Instance();
    return Utils::ServerNow() - game.LastViewedVideoAd >= game.VideoAdsInterval;
}

}  // namespace zolt
