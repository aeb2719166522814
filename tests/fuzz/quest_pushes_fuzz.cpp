// Any JSON document as the message of each of the seventeen quest push routes, on the hub of a
// built game scene with quests, tasks and chests held, then the frames that run their queued
// window work (toasts, counters, the quest views' refresh); and as a city quest of each list, read
// back through every accessor. Nothing crashes or hangs, whatever the kinds and values the
// server sends.
#include <cstdint>
#include <string_view>

#include "HubFuzzScene.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/App.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "quests/CityQuest.h"
#include "quests/DailyQuest.h"
#include "quests/DailyTask.h"
#include "services/GameScene.h"

#include <cstdlib>
#include <memory>

using zolt::engine::Json;

namespace {

zolt::GameManager& Hub() {
    return zolt::fuzz::HubFuzzScene();
}

// A few of everything the handlers change, so task and chest lookups find something.
void GiveQuests(zolt::GameManager& hub) {
    hub.dailyQuests = {std::make_shared<zolt::DailyQuest>(
        Json::Parse(R"({"id": 1, "status": "started", "rewards": {"xp": 5}})").value)};
    hub.dailyTasks = {std::make_shared<zolt::DailyTask>(
        Json::Parse(R"({"id": 1, "requirement": {"what": "food", "howMany": 2}})").value)};
    hub.SetDailyTaskThresholds(Json::Parse(R"({"20": {"status": "available"}})").value, "fuzz",
                               false);
    hub.SetCityQuests(Json::Parse(R"({"questsLists": {"completed": [{"id": 3}]}})").value);
}

void ClearQuests(zolt::GameManager& hub) {
    hub.cityQuests.clear();
    hub.recommendedQuest = nullptr;
    hub.dailyQuests.clear();
    hub.allianceQuests.clear();
    hub.vipQuests.clear();
    hub.dailyTasks.clear();
    hub.dailyTaskThresholds.clear();
    hub.dailyTasksThresholdRewards.clear();
    zolt::Game& game = zolt::Game::Instance();
    game.DailyQuestTimer = nullptr;
    game.AllianceQuestTimer = nullptr;
    game.VipQuestTimer = nullptr;
    zolt::GameManager::isDailyQuestInProgress = false;
    zolt::GameManager::isAllianceQuestInProgress = false;
    zolt::GameManager::isVipQuestInProgress = false;
    zolt::GameManager::TaskQueue().Clear();
}

void ReadCityQuest(const Json& doc, zolt::CityQuest::Category category) {
    const zolt::CityQuest quest(doc, category);
    zolt::CityQuest copy = quest;
    volatile std::int64_t sink = copy.GetID() + static_cast<int>(copy.GetQuestCategory());
    for (int slot = -1; slot <= 13; ++slot)
        sink = sink + copy.GetRewardValue(static_cast<zolt::CityQuest::Reward>(slot));
    sink = sink + static_cast<std::int64_t>(copy.Requirements().Size()) + copy.Skippable();
    sink = sink + static_cast<std::int64_t>(copy.GetShortDescription().size() +
                                            copy.GetLongDescription().size());
    (void)sink;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zolt::GameManager& hub = Hub();
    auto parsed = Json::TryParse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed) return 0;
    const Json& doc = parsed.value;

    GiveQuests(hub);
    for (const auto& route : zolt::GameManager::QuestPushRoutes()) (hub.*route.handler)(doc);
    // The queued window work, one task a frame, and the quest views' refresh after it.
    zolt::fuzz::HubFuzzApp()->Step(24);
    ClearQuests(hub);

    ReadCityQuest(doc, zolt::CityQuest::Category::Build);
    if (doc.IsObject()) hub.SetCityQuests(doc);
    ClearQuests(hub);
    return 0;
}
