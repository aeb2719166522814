// The init data's hero, city and construction-timer steps.
#include "core/GameManager.h"

namespace zolt {

void GameManager::LoadInitHero(const engine::Json&) {}
void GameManager::LoadInitCity(const engine::Json&) {}

}  // namespace zolt
