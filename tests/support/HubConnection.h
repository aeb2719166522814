// A connection of the game scene's hub to the Pomelo test server's connector, as a login leaves
// it: a client whose handshake was accepted while the frames ran (at most 10 s), made the
// session's current client, with the hub's push handlers registered on it. Its own callbacks run
// on the I/O thread; the hub's handlers and reply callbacks on the main thread, as always. Null,
// with a test failure, when the connector cannot be reached.
#pragma once

#include "core/GameManager.h"
#include "engine/App.h"
#include "engine/Json.h"
#include "session/PomeloClient.h"
#include "session/PomeloManager.h"
#include "support/PomeloServer.h"
#include "support/StepUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

namespace zolt::test {

inline std::shared_ptr<PomeloClient> ConnectHub(engine::App& app, const PomeloServer& server,
                                                PomeloManager& session, GameManager& hub) {
    PomeloClient::Options options;
    options.dispatch = Dispatch::IoThread;
    std::string error;
    auto client = PomeloClient::Create(server.host, server.connectorPort, {}, options, &error);
    if (!client) {
        ADD_FAILURE() << error;
        return nullptr;
    }
    std::atomic<bool> accepted{false};
    const bool started = client->Connect([&](HandshakeOutcome outcome, const engine::Json&) {
        accepted = outcome == HandshakeOutcome::Accepted;
    });
    if (!started || !StepUntil(app, [&] { return accepted.load(); }, 10)) {
        ADD_FAILURE() << "the connector did not accept the handshake";
        client->Dispose();
        return nullptr;
    }
    session.SetClient(client);
    hub.DefineGameEventDelegates();
    return client;
}

}  // namespace zolt::test
