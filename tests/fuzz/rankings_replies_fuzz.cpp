// Any JSON document as a rankings reply, as an event history reply and as an event members reply,
// on the built game scene: through the three row readers into the detail window and the
// overview's leaders, through the history tab's reply handling for each kind's list, and into the
// alliance event's best-members block. Rows are always read, whatever the keys, kinds and counts;
// every section built is a header above its grid; at most three members are listed.
#include "MapFuzzScene.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "quests/AllianceGameEvent.h"
#include "quests/EventWindowHooks.h"
#include "quests/LeaderboardRows.h"
#include "quests/UIEventHistory.h"
#include "quests/UIGameEventWindow.h"
#include "quests/UILeaderboardDetails.h"
#include "quests/UILeaderboards.h"
#include "session/Response.h"
#include "ui/UIScripts.h"
#include "ui/UIWindows.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

using namespace zolt;
using engine::Json;

namespace {

struct Windows {
    UILeaderboardDetails* details = nullptr;
    UILeaderboards* overview = nullptr;
    UIEventHistory* history = nullptr;
    UIGameEventWindow* events = nullptr;
};

Windows& Scene() {
    static Windows windows;
    fuzz::MapFuzzScene([] {
        GameManager* hub = GameManager::Instance();
        windows.details =
            hub->uiWindows->leaderboardDetails->gameObject().GetComponent<UILeaderboardDetails>();
        windows.overview =
            hub->uiWindows->leaderboards->gameObject().GetComponent<UILeaderboards>();
        engine::GameObject* tab = hub->uiWindows->eventWindow->gameObject().Find("Event History");
        windows.history = tab->GetComponent<UIEventHistory>();
        EventWindowHooks::EventType = [] { return GameEvent::EventType::KVKEvent; };
        Game::Instance().GameEvents.push_back(std::make_shared<AllianceGameEvent>(Json::Object()));
        windows.events = hub->uiScripts->uiGameEvent.get();
        windows.events->PickEventType(GameEvent::EventType::AllianceEvent);
    });
    return windows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto parsed = Json::TryParse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed) return 0;
    Windows& windows = Scene();
    fuzz::MapFuzzInput();
    const engine::JsonPtr doc = engine::Share(std::move(parsed.value));
    const User* user = Game::Instance().User.get();

    for (LeaderboardRequestFor forWho :
         {LeaderboardRequestFor::Alliance, LeaderboardRequestFor::Kingdom})
        windows.details->UpdateDisplay(LeaderboardRows::Board(doc.get(), forWho, user));
    windows.details->UpdateDisplay(LeaderboardRows::PlayersByPower(doc.get(), user));
    const auto alliances = LeaderboardRows::AlliancesByPower(doc.get());
    for (std::size_t i = 1; i < alliances.size(); ++i)
        if (alliances[i - 1].Value < alliances[i].Value) std::abort();
    windows.details->UpdateDisplay(alliances);
    windows.overview->UpdateViews(*doc);

    Response response;
    response.Code = Response::OK;
    response.Message = doc;
    auto* table = windows.history->holderTable.get();
    for (std::string_view key : {"events", "allianceEvents"}) {
        windows.history->ShowReply(response, key);
        const auto children = table->GetChildList();
        if (children.size() % 2 != 0) std::abort();
        Utils::ClearChildren(&table->gameObject());
    }
    windows.events->ShowMembers(response);
    const auto& members = windows.events->membersParticipationComponent->rewardDisplay->grid;
    if (members->gameObject().childCount() > UIGameEventWindow::kTopMembers) std::abort();
    if (windows.details->grid) Utils::ClearChildren(&windows.details->grid->gameObject());
    fuzz::MapFuzzApp()->Step();
    return 0;
}
