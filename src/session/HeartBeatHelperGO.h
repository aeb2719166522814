// `HeartBeatHelperGO`: a heartbeat hook. `ReceiveHeartbeat` sends one heartbeat package on the
// protocol in the static slot `protocol`, when it holds one. Nothing in the client fills the slot;
// whoever does keeps the protocol alive while it is there and clears it first. Main thread.
#pragma once

#include "engine/Component.h"

namespace zolt {

class Protocol;

class HeartBeatHelperGO : public engine::Component {
public:
    static inline Protocol* protocol = nullptr;
    static constexpr int kHeartbeatFlag = 0;

    void ReceiveHeartbeat();
};

}  // namespace zolt
