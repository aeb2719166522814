// `TradeReport`: resources sent from one player to another ("trade"). "details": {"sender" {"id",
// "name", "allianceAcronym"}, "receiver" {...}, "resources"}. A plain value once built.
#pragma once

#include "comms/Report.h"

#include <cstdint>
#include <string>

namespace zolt {

class TradeReport : public Report {
public:
    explicit TradeReport(const engine::Json& report);

    std::int32_t SenderUserId = 0;
    std::string SenderUserName;
    std::string SenderAllianceAcronym;
    std::int32_t Receiver = 0;
    std::string ReceiverUserName;
    std::string ReceiverAllianceAcronym;
    engine::JsonPtr TradedResources;
};

}  // namespace zolt
