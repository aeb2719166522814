// Any JSON document as the server's report array through the report tab's rebuild on a built game
// scene: as the array itself, as the array of its values, and under "details" of a report of each
// of the twenty types; then a tap on every row and the frames that open the tapped rows and
// destroy the old ones. Nothing crashes or hangs, whatever the kinds and values the server sends.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "comms/UIReports.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "map/KingdomsHandler.h"
#include "services/GameScene.h"
#include "ui/UIWindows.h"

using zolt::engine::Json;

namespace {

zolt::engine::App* g_app = nullptr;

constexpr std::string_view kTypes[] = {"attack",
                                       "rally",
                                       "monsterAttack",
                                       "scout",
                                       "gather",
                                       "trade",
                                       "shieldDeactivated",
                                       "supplyExpired",
                                       "kingTax",
                                       "acceptedInvite",
                                       "eventPrize",
                                       "allianceEventPrize",
                                       "allianceGiftLevel",
                                       "kingdomPassExpired",
                                       "staminaRefund",
                                       "shopEventRewards",
                                       "shopEventExchange",
                                       "dailyAllianceResearch",
                                       "weeklyAllianceResearch",
                                       "unlockedAllianceResearch"};

zolt::UIReports& Tab() {
    static zolt::UIReports* tab = [] {
        zolt::engine::Log::SetConsole(false);
        g_app = new zolt::engine::App(zolt::engine::ClockMode::Manual);
        zolt::GameManager* hub = zolt::GameScene::Build();
        zolt::Game::Instance().User =
            std::make_shared<zolt::User>(Json::Parse(R"({"id": 7, "name": "Me", "k": 1})").value);
        zolt::KingdomsHandler table(
            std::make_shared<Json>(Json::Parse(R"({"1": {"displayedId": 2}})").value));
        auto* reports = hub->uiWindows->reports->gameObject().GetComponent<zolt::UIReports>();
        hub->uiWindows->reports->gameObject().SetActive(true);
        g_app->Step();
        g_app->Step(30);
        std::atexit([] { delete g_app; });
        return reports;
    }();
    return *tab;
}

void Rebuild(zolt::UIReports& tab, const Json& reports) {
    tab.OnUpdateReports(reports);
    for (zolt::engine::GameObject* row : tab.grid->GetChildList())
        if (auto* button = row->GetComponent<zolt::engine::widgets::Button>()) button->Click();
    g_app->Step();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zolt::UIReports& tab = Tab();
    auto parsed = Json::TryParse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed) return 0;
    const Json& doc = parsed.value;
    Rebuild(tab, doc);
    Json values = Json::Array();
    for (const auto& member : doc.Members()) values.Push(member.value.Clone());
    Rebuild(tab, values);
    Json typed = Json::Array();
    for (std::string_view type : kTypes) {
        Json report = Json::Object();
        report.Set("id", Json::Number(1));
        report.Set("timestamp", Json::String("2026-12-01T08:00:00.000Z"));
        report.Set("type", Json::String(std::string(type)));
        report.Set("details", doc.Clone());
        typed.Push(std::move(report));
    }
    Rebuild(tab, typed);
    return 0;
}
