// The game-services stand-in for a test: reset, answering on the caller's thread (so a test
// steps frames instead of waiting on threads), optionally signed in; reset again afterwards.
// `Achievements` and `Scores` read what the game reported to it, in order.
#pragma once

#include "engine/sdk/GameServices.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zolt::test {

class GameServicesStandIn {
public:
    using Sdk = engine::sdk::GameServices;

    explicit GameServicesStandIn(bool signedIn = false) {
        Sdk::Reset();
        Sdk::SetDelivery(Sdk::Delivery::Inline);
        if (signedIn) SignIn();
    }
    ~GameServicesStandIn() { Sdk::Reset(); }
    GameServicesStandIn(const GameServicesStandIn&) = delete;
    GameServicesStandIn& operator=(const GameServicesStandIn&) = delete;

    // Signed in directly at the SDK (no hub sign-in, no flags).
    static void SignIn() { Sdk::Authenticate(nullptr); }

    // The achievement ids reported, in order.
    static std::vector<std::string> Achievements() {
        std::vector<std::string> ids;
        for (const auto& call : Sdk::Calls())
            if (call.method == "ReportProgress") ids.push_back(call.argument.substr(0, call.argument.rfind(' ')));
        return ids;
    }
    // The leaderboard ids and scores reported, in order.
    static std::vector<std::pair<std::string, std::uint64_t>> Scores() {
        std::vector<std::pair<std::string, std::uint64_t>> scores;
        for (const auto& call : Sdk::Calls()) {
            if (call.method != "ReportScore") continue;
            const auto blank = call.argument.rfind(' ');
            scores.emplace_back(call.argument.substr(0, blank),
                                std::stoull(call.argument.substr(blank + 1)));
        }
        return scores;
    }
};

}  // namespace zolt::test
