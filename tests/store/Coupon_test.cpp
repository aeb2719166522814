// The redeem-code window without a server: the field upper-cases what is typed and an empty one
// disables the verify button; a check that could not be sent (code 0) is no valid code, shows
// the error status and empties the field after its attribution event; the status fades out by
// itself 3 s after it has faded in, or at once on a tap.
#include "core/support/PushFixture.h"
#include "engine/sdk/Attribution.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "store/UICoupon.h"
#include "ui/ScriptLocalization.h"

#include <gtest/gtest.h>

#include <string>

namespace zolt::test {
namespace {

namespace w = engine::widgets;

class Coupon : public PushTest {
protected:
    Coupon() {
        engine::sdk::Attribution::Reset();
        UICoupon::Open();
        Step(2);
    }
    UICoupon& Window() { return *UICoupon::instance; }
    float StatusAlpha() { return Window().verifyCouponCodeStatus->alpha(); }
    w::Button& StatusTap() {
        return *Window().verifyCouponCodeStatus->gameObject().GetComponent<w::Button>();
    }
};

TEST_F(Coupon, TypedCodesAreUpperCaseAndAnEmptyFieldCannotBeVerified) {
    ASSERT_NE(UICoupon::instance, nullptr);
    EXPECT_TRUE(Window().gameObject().activeInHierarchy());
    EXPECT_FALSE(Window().verifyButton->isEnabled());
    Window().couponInput->SetSelected(true);
    Window().couponInput->Type("welcome-ı2027");
    EXPECT_EQ(Window().CurrentCouponCode(), "WELCOME-I2027");
    EXPECT_TRUE(Window().verifyButton->isEnabled());
    Window().SetCurrentCouponCode("");
    EXPECT_FALSE(Window().verifyButton->isEnabled());
}

TEST_F(Coupon, AnUnsentCheckIsNoValidCodeAndTheStatusFadesOut) {
    Window().SetCurrentCouponCode("ABC");
    Window().verifyButton->Click();
    // The attribution event first, then the request, which finds no connection.
    const auto calls = engine::sdk::Attribution::Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().name, "trainConsumeCoupon");
    Step(2);
    EXPECT_FALSE(GameManager::isUIBlocked);
    EXPECT_EQ(Window().CurrentCouponCode(), "");
    EXPECT_EQ(Window().verifyCouponCodeStatusLabel->text(), ScriptLocalization::CouponError());
    EXPECT_EQ(Window().verifyCouponCodeStatusLabel->color(), Window().errorColor);
    EXPECT_EQ(Window().rewardGrid->gameObject().childCount(), 0u);
    EXPECT_FLOAT_EQ(Window().rewardDisplay->alpha(), 0);

    // Faded in by 0.3 s, still shown until 3 s after that, gone 0.3 s later.
    RunFor(0.4);
    EXPECT_FLOAT_EQ(StatusAlpha(), 1);
    RunFor(2.8);
    EXPECT_FLOAT_EQ(StatusAlpha(), 1);
    RunFor(0.6);
    EXPECT_FLOAT_EQ(StatusAlpha(), 0);

    // A tap hides it at once, and the timer of that status hides no later one.
    Window().SetCurrentCouponCode("ABC");
    Window().verifyButton->Click();
    RunFor(0.5);
    StatusTap().Click();
    RunFor(0.4);
    EXPECT_FLOAT_EQ(StatusAlpha(), 0);
    RunFor(2);
    Window().SetCurrentCouponCode("ABC");
    Window().verifyButton->Click();
    RunFor(1.5);  // the first status's timer ends in this time
    EXPECT_FLOAT_EQ(StatusAlpha(), 1);
}

}  // namespace
}  // namespace zolt::test
