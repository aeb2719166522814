// The init data's profile, account and running-event steps, the post-init data and the push
// settings.
#include "core/GameManager.h"

namespace zolt {

void GameManager::LoadInitLandmarks(const engine::Json&) {}
void GameManager::GetPLAYERJsonSpecific(const engine::Json&) {}
void GameManager::LoadInitProfile(const engine::Json&) {}
void GameManager::LoadInitAccounts(const engine::Json&) {}
void GameManager::LoadPostInitData(const engine::Json&) {}
void GameManager::CreatePushSettingsObject(const engine::Json&) {}

}  // namespace zolt
