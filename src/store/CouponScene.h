// `CouponScene`: what the redeem codes add to the game scene: the redeem-code window
// (`UICoupon` on the window "Coupon", `UICoupon::instance`), whose reward rows are the events'
// prize rows. The more menu opens it with `UICoupon::Open`. Main thread only.
#pragma once

namespace zolt {

class GameManager;

class CouponScene {
public:
    static void Build(GameManager& hub);
};

}  // namespace zolt
