// `StaminaRefundReport`: stamina given back ("staminaRefund"): the player's fort rally was
// cancelled
// ("cancel") or ended without members ("noMember"). "details": {"amount", "reason"}. Its subject
// and body texts; any other reason gives empty texts. A plain value once built; the texts read
// the localization package (main thread).
#pragma once

#include "comms/Report.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zolt {

class StaminaRefundReport : public Report {
public:
    explicit StaminaRefundReport(const engine::Json& report);

    std::int32_t Amount = 0;
    std::optional<std::string> ReasonType;

    std::string GetReportSubject() const;
    // The fort is named for the running season.
    std::string GetReportBody() const;
};

}  // namespace zolt
