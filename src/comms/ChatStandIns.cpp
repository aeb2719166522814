// Stand-ins of the chat's hub operations that other features call before the chat is built.
#include "core/GameManager.h"
#include "engine/Log.h"

#include <string>

namespace zolt {

engine::Routine GameManager::ILeaveChannel(std::string /*channelId*/) {
    engine::NotBuiltYet("GameManager::ILeaveChannel");
    co_return;
}

}  // namespace zolt
