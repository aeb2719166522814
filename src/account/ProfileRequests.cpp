// The profile's requests: the country code and the referral code.
#include "session/RequestManager.h"

#include <utility>

namespace zolt {

engine::Routine RequestManager::SetCountryCode(std::string countryCode, Response& response,
                                               bool isAlliance) {
    // Both routes carry the same body, a single `code` string; `isAlliance` only picks the
    // handler, so true sends it to `city.allianceHandler.setCountryCode` and false to the city's
    // own.
    engine::Json body = engine::Json::Object();
    body.Set("code", engine::Json::String(std::move(countryCode)));
    return Send(
        isAlliance ? "city.allianceHandler.setCountryCode" : "city.cityHandler.setCountryCode",
        std::move(body), response);
}

engine::Routine RequestManager::SetReferrer(Response& response, std::string refferalCode) {
    engine::Json body = engine::Json::Object();
    body.Set("referralCode", engine::Json::String(std::move(refferalCode)));
    return Send("city.facebookHandler.setReferrer", std::move(body), response);
}

engine::Routine RequestManager::GetReferrals(Response& response) {
    // The request has no arguments, so its body is an empty object; the answer comes back through
    // `response`.
    return Send("city.facebookHandler.getReferrals", engine::Json::Object(), response);
}

}  // namespace zolt
