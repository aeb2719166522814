// The attribution start-up against the real Pomelo test server: the start scene's managers log
// in, the game scene's hub reads the login reply, and the attribution front then identifies the
// player and the device and reports the app open; ad tracking limited, no device id is handed on.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "engine/Device.h"
#include "engine/sdk/AdvertisingId.h"
#include "engine/sdk/Attribution.h"
#include "services/AppsFlyerManager.h"
#include "services/GameScene.h"
#include "services/PushSettings.h"
#include "services/ServiceSettings.h"
#include "session/support/SessionFixture.h"
#include "support/PomeloServer.h"
#include "ui/UIHooks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zolt {
namespace {

using engine::sdk::Attribution;

class AttributionPomeloServer : public test::SessionTest {
protected:
    void SetUp() override {
        std::string error;
        std::optional<test::PomeloServer> found = test::PomeloServer::Find(&error);
        ASSERT_TRUE(found) << error;
        server = *found;
        ServiceSettings::Instance().AttributionDevKey = "testDevKey0123456789AB";
        PushSettings::Instance().GCMSenderID = "000000000042";
        engine::sdk::AdvertisingId::Script("ad-id-of-the-test", /*limitAdTracking=*/true);
    }
    void TearDown() override {
        app.reset();
        HubHooks::Reset();
        UIHooks::Reset();
        GameManager::isUIBlocked = false;
        Game::Instance().User = nullptr;
        engine::sdk::AdvertisingId::Reset();
        ServiceSettings::Instance() = ServiceSettings();
        PushSettings::Instance() = PushSettings();
    }

    static bool Opened() {
        for (const auto& call : Attribution::Calls())
            if (call.method == "TrackRichEvent" && call.name == AppsFlyerManager::kOpensEvent)
                return true;
        return false;
    }

    test::PomeloServer server;
};

TEST_F(AttributionPomeloServer, TheLoginReplyStartsTheIdentificationThenTheAppOpen) {
    MakeManagers();
    session->SetActiveServer(server.host);
    session->SetGatePort(server.gatePort);
    session->gameObject().AddComponent<AppsFlyerManager>();
    GameScene::Build();
    Step(2);
    EXPECT_FALSE(Opened());
    session->InitGame();
    ASSERT_TRUE(StepUntil([] { return Opened(); }));

    std::vector<std::string> calls;
    for (const auto& call : Attribution::Calls())
        if (call.method != "GetInstallId" && call.name.rfind("Day", 0) != 0)
            calls.push_back(call.method + " " + call.name);
    std::vector<std::string> expected = {"SetCustomerUserId 1048213",
                                         "Init testDevKey0123456789AB"};
    if (AppsFlyerManager::IsDevelopmentBuild()) expected.push_back("SetIsDebug true");
    expected.push_back("SetAppId " + engine::Device::ApplicationIdentifier());
    expected.push_back("SetPushProjectNumber 000000000042");
    expected.push_back("LoadConversionData ");
    expected.push_back("TrackRichEvent opens");
    EXPECT_EQ(calls, expected);
    // The key and the advertising id stay out of the log.
    EXPECT_FALSE(log.Contains("testDevKey0123456789AB"));
    EXPECT_FALSE(log.Contains("ad-id-of-the-test"));
}

}  // namespace
}  // namespace zolt
