// What the alliance's hub operations show and raise, recorded for the tests: toasts, general
// dialogs, the free-gold button, the blocker, the four alliance events and the window slots of
// the alliance (AllianceHooks). `AllianceServerTest` records them for the hub connected to the
// real Pomelo test server (core/support/HubServerFixture.h), whose alliance world is the
// connection's own.
#pragma once

#include "alliance/Alliance.h"
#include "alliance/AllianceHooks.h"
#include "alliance/AllianceMember.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/ProfileHooks.h"
#include "core/User.h"
#include "core/support/HubServerFixture.h"
#include "core/support/PushFixture.h"
#include "engine/Json.h"
#include "engine/RecordField.h"
#include "engine/sdk/Attribution.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::test {

struct Dialog {
    std::string title, subtitle, text;
    bool operator==(const Dialog&) const = default;
};

// Records; installs its slots and subscriptions when made, takes them out when gone.
class AllianceRecorder {
public:
    AllianceRecorder() {
        AllianceHooks::Reset();
        HubHooks::ShowNotification = [this](const std::string& title, const std::string& text,
                                            const std::string& icon) {
            toasts.push_back({title, text, icon});
        };
        HubHooks::ShowGeneralModal = [this](const std::string& title, const std::string& subtitle,
                                            const std::string& text, bool) {
            dialogs.push_back({title, subtitle, text});
        };
        HubHooks::ShowFreeGoldButton = [this](bool shown) { freeGoldButton.push_back(shown); };
        HubHooks::BlockUI = [this] { ++blocks; };
        HubHooks::UnBlockUI = [this] { ++unblocks; };
        ProfileHooks::AllianceGiftsNotifyOnUpdateEvent = [this] { ++giftBadgeRedraws; };
        AllianceHooks::RemoveUserFromView = [this](std::int32_t id) {
            dimmedMembers.push_back(id);
        };
        AllianceHooks::ManageAllianceInvitesWindowSet = [this](bool invites) {
            invitesWindowReloads.push_back(invites);
        };
        AllianceHooks::IsManageAllianceInvitesWindowShown = [this] { return invitesWindowShown; };
        GameManager::UpdateAlliance.Add(onAlliance);
        GameManager::UpdateAllianceMembers.Add(onMembers);
        GameManager::UpdateJoinAlliances.Add(onJoinList);
        GameManager::UpdateAllianceInvites.Add(onInvites);
    }
    ~AllianceRecorder() {
        GameManager::UpdateAlliance.Remove(onAlliance);
        GameManager::UpdateAllianceMembers.Remove(onMembers);
        GameManager::UpdateJoinAlliances.Remove(onJoinList);
        GameManager::UpdateAllianceInvites.Remove(onInvites);
        AllianceHooks::Reset();
    }
    AllianceRecorder(const AllianceRecorder&) = delete;
    AllianceRecorder& operator=(const AllianceRecorder&) = delete;

    std::vector<Toast> toasts;
    std::vector<Dialog> dialogs;
    std::vector<bool> freeGoldButton;
    int blocks = 0;
    int unblocks = 0;
    int giftBadgeRedraws = 0;
    std::vector<std::int32_t> dimmedMembers;
    std::vector<bool> invitesWindowReloads;
    bool invitesWindowShown = false;
    // The events, in order: an alliance (none for null), a member list, a join list, the
    // invitations node as JSON text.
    std::vector<std::optional<Alliance>> alliances;
    std::vector<std::vector<AllianceMember>> members;
    std::vector<std::vector<std::shared_ptr<Alliance>>> joinLists;
    std::vector<std::string> invites;

    // The texts of the toasts ("title / text / icon"), for compact comparisons.
    std::vector<std::string> ToastLines() const {
        std::vector<std::string> lines;
        for (const Toast& t : toasts) lines.push_back(t.title + " / " + t.text + " / " + t.icon);
        return lines;
    }

private:
    Delegate<const Alliance*> onAlliance = Delegate<const Alliance*>::From(
        [this](const Alliance* a) { alliances.push_back(a ? std::optional(*a) : std::nullopt); });
    Delegate<const std::vector<AllianceMember>&> onMembers =
        Delegate<const std::vector<AllianceMember>&>::From(
            [this](const std::vector<AllianceMember>& list) { members.push_back(list); });
    Delegate<const std::vector<std::shared_ptr<Alliance>>&> onJoinList =
        Delegate<const std::vector<std::shared_ptr<Alliance>>&>::From(
            [this](const std::vector<std::shared_ptr<Alliance>>& list) {
                joinLists.push_back(list);
            });
    Delegate<const engine::Json&> onInvites = Delegate<const engine::Json&>::From(
        [this](const engine::Json& node) { invites.push_back(node.Write()); });
};

class AllianceServerTest : public HubServerTest {
protected:
    static constexpr std::int32_t kPlayerId = 1048213;
    static constexpr std::int32_t kAllianceId = 3107;

    void SetUp() override {
        HubServerTest::SetUp();
        if (HasFatalFailure()) return;
        engine::sdk::Attribution::Reset();
        recorder.emplace();
        Connect();
        if (HasFatalFailure()) return;
        const engine::Json entry = ReadServerData("entry.json");
        Game::Instance().User =
            std::make_shared<User>(*entry.Find("default")->Find("msg")->Find("user"));
    }
    void TearDown() override {
        recorder.reset();
        HubServerTest::TearDown();
    }

    // The next request on the alliance route gets `reply` as it is.
    void Script(std::string_view route, std::string_view reply) {
        const engine::Json answer =
            Ask("city.testHandler.scriptReply",
                fmt::format(R"({{"route": "{}", "reply": {}}})", route, reply));
        ASSERT_EQ(GetField<int>(answer, "code"), 200) << answer.Write();
    }
    bool Step(const std::function<bool()>& done) { return Until(done); }
    // Runs a blocking operation and steps until it has lifted its blocker. A push can start
    // blocking fetches of its own, so every blocker up to then must be lifted, not just one.
    bool RunBlocking(const std::function<void()>& operation) {
        const int before = recorder->unblocks;
        operation();
        return Step([&] {
            return recorder->unblocks > before && recorder->unblocks == recorder->blocks;
        });
    }
    const User& Player() const { return *Game::Instance().User; }
    // Steps until the player's record shows the alliance id.
    bool UntilAlliance(std::int32_t allianceId) {
        return Step([&] { return Game::Instance().User->AllianceId() == allianceId; });
    }
    // A window shown over the city, as the alliance windows are.
    void OpenWindow() {
        UIWindow::Show(hub->uiWindows->store.get(), true);
        app->Step();
        ASSERT_EQ(UIWindow::current(), hub->uiWindows->store.get());
    }
    bool WindowsUnwound() const { return UIWindow::current() == hub->uiWindows->cityView.get(); }
    // Leaves the alliance and steps until the server's user push has taken the player out
    // and its window task has run.
    void Leave() {
        ASSERT_TRUE(RunBlocking([&] { hub->LeaveAlliance(); }));
        ASSERT_TRUE(UntilAlliance(0));
        ASSERT_TRUE(Step([] { return GameManager::TaskQueue().Count() == 0; }));
        app->Step();
    }

    std::optional<AllianceRecorder> recorder;
    engine::LogCapture log;
};

}  // namespace zolt::test
