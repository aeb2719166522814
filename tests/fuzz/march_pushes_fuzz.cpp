// Any JSON document as the message of the four march pushes and as a march for the march manager
// of a built game scene in the 2D view, and a few frames of the march's move: nothing crashes or
// hangs, and the manager lists each march id once.
#include <cstdint>
#include <string_view>

#include "MapFuzzScene.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "marches/MarchCacheResource.h"
#include "marches/MarchManager.h"
#include "marches/MarchPushes.h"
#include "services/GameScene.h"

#include <cstdlib>
#include <memory>
#include <set>

using zolt::engine::Json;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zolt::engine::App& app = zolt::fuzz::MapFuzzScene([] {});
    auto parsed = Json::TryParse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed) return 0;
    const Json& doc = parsed.value;

    zolt::fuzz::MapFuzzInput();
    zolt::MarchPushes::OnRefreshMarch(doc);
    zolt::MarchPushes::OnStartGathering(doc);
    zolt::MarchPushes::OnFinishGathering(doc);
    zolt::MarchPushes::OnFinishAttack(doc);
    zolt::MarchManager* manager = zolt::MarchManager::Instance();
    if (!manager) std::abort();
    manager->AddMarch(doc);
    if (doc.IsArray())
        for (const Json& element : doc.Elements()) manager->AddMarch(element);
    for (int frame = 0; frame < 3; ++frame) app.Step();

    std::set<std::uint64_t> ids;
    for (const auto& ref : manager->Marches()) {
        const zolt::March* march = ref.get();
        if (!march) continue;
        if (!ids.insert(march->cacheResource->MarchID()).second) std::abort();
    }
    manager->ClearMarches();
    if (zolt::GameManager* hub = zolt::GameManager::Instance()) {
        hub->m_PlayerMarchesInfo.clear();
        hub->m_PlayerGatheringsInfo.clear();
    }
    zolt::Game::Instance().MarchTimers.clear();
    zolt::Game::Instance().GatheringTimers.clear();
    zolt::GameManager::TaskQueue().Clear();
    return 0;
}
