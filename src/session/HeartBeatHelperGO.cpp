/*
 * Sends a heartbeat package on request, provided the shared protocol pointer is set.
 */
#include "session/HeartBeatHelperGO.h"

#include "session/PackageType.h"
#include "session/Protocol.h"

namespace zolt {

void HeartBeatHelperGO::ReceiveHeartbeat() {
    if (protocol) protocol->send(PackageType::PKG_HEARTBEAT, kHeartbeatFlag);
}

}  // namespace zolt
