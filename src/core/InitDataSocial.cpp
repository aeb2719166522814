// The init data's quest, march and social-list steps.
#include "core/GameManager.h"

namespace zolt {

void GameManager::LoadInitQuestsAndSocial(const engine::Json&) {}

}  // namespace zolt
