// `KingTaxReport`: the taxes the king collected ("kingTax"). "details": {"resources"}. A plain
// value once built.
#pragma once

#include "comms/Report.h"

#include <cstdint>
#include <string>

namespace zolt {

class KingTaxReport : public Report {
public:
    explicit KingTaxReport(const engine::Json& report);

    engine::JsonPtr TradedResources;
};

}  // namespace zolt
