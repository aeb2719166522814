#include "core/Game.h"

#include "core/Resource.h"
#include "core/User.h"
#include "engine/Log.h"

#include <utility>

namespace zolt {

Game& Game::Instance() {
    static Game* instance = new Game();  // lives as long as the program, never destroyed
    return *instance;
}

void Game::setResource(std::shared_ptr<Resource> resource) {
    if (!resource) return;
    const std::int32_t type = resource->Type();
    if (type < 1 || type > 5) {
        engine::Log::Warning("Game.setResource: no slot for resource type {}; not stored", type);
        return;
    }
    m_Resources[static_cast<std::size_t>(type)] = std::move(resource);
}

std::shared_ptr<Resource> Game::getResource(std::int32_t type) const {
    if (type < 0 || type > 5) return nullptr;
    return m_Resources[static_cast<std::size_t>(type)];
}

}  // namespace zolt
