// The redeem-code check.
#include "session/RequestManager.h"

#include <utility>

namespace zolt {

// The code is sent exactly as given; `response` is the caller's and must outlive the returned
// routine.
engine::Routine RequestManager::ConsumeCoupon(Response& response, std::string couponCode) {
    engine::Json body = engine::Json::Object();
    body.Set("code", engine::Json::String(std::move(couponCode)));
    return Send("city.couponsHandler.validate", std::move(body), response);
}

}  // namespace zolt
