// The redeem-code window against the real Pomelo test server (tests/server): a known code lists
// its gold row and one row per item (the last without its border) and the server's gold push
// follows; a code without items shows the gold row alone; a reply with a code other than 200 or
// 500 counts as valid (its gold 0 shown as 0); an unknown code shows the error status. Each body
// read back from the server.
#include "core/support/GameServerFixture.h"
#include "engine/RecordField.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "items/Item.h"
#include "items/ItemsHandler.h"
#include "quests/UIGameEventPrizeListing.h"
#include "store/UICoupon.h"
#include "ui/ScriptLocalization.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

class CouponPomeloServer : public GameServerTest {
protected:
    UICoupon& Window() { return *UICoupon::instance; }
    void Redeem(std::string_view code) {
        Window().SetCurrentCouponCode(std::string(code));
        Window().verifyButton->Click();
        ASSERT_TRUE(Step([&] {
            return !GameManager::isUIBlocked && Window().CurrentCouponCode().empty();
        }));
    }
    // The shown reward rows: "<name>|<amount>|<icon>" and "-" for a hidden border.
    std::vector<std::string> Rows() {
        std::vector<std::string> out;
        engine::GameObject& grid = Window().rewardGrid->gameObject();
        for (std::size_t i = 0; i < grid.childCount(); ++i) {
            engine::GameObject* row = grid.GetChild(i);
            auto* listing = row->GetComponent<UIGameEventPrizeListing>();
            if (row->IsPendingDestroy() || !listing) continue;
            out.push_back(fmt::format("{}|{}|{}{}", listing->itemName->text(),
                                      listing->multiplierLabel->text(),
                                      listing->icon->spriteName(),
                                      listing->border->activeSelf() ? "" : "|-"));
        }
        return out;
    }
    std::string Status() { return Window().verifyCouponCodeStatusLabel->text(); }
    static std::string ItemRow(const char* id, int amount, bool last) {
        const auto item = Game::Instance().Items->GetItem(id);
        return fmt::format("{}|{}x|{}{}", item ? item->GetTitle() : "?", amount,
                           item ? item->GetIconSpriteName() : "?", last ? "|-" : "");
    }
};

TEST_F(CouponPomeloServer, CodesAreCheckedAndWhatTheyGiveIsListed) {
    Connect();
    ASSERT_FALSE(HasFatalFailure());
    UICoupon::Open();
    app->Step(2);
    const std::uint32_t gold = game.GoldAmount;
    const std::string goldText = " " + ScriptLocalization::Gold();

    // Typed in lower case, sent in upper case; the gold and two items.
    Window().couponInput->SetSelected(true);
    Window().couponInput->Type("welcome2027");
    Window().verifyButton->Click();
    ASSERT_TRUE(Step([&] { return !GameManager::isUIBlocked && game.GoldAmount == gold + 250; }));
    EXPECT_EQ(LastBody("city.couponsHandler.validate"), R"({"code":"WELCOME2027"})");
    EXPECT_EQ(Status(), ScriptLocalization::CouponRewardsReceived());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"250" + goldText + "|1x|gold_s",
                                                ItemRow("1000", 2, false),
                                                ItemRow("1200", 1, true)}));

    // Without items: the gold row alone.
    Redeem("GOLDONLY");
    EXPECT_EQ(Rows(), std::vector<std::string>{"40" + goldText + "|1x|gold_s"});

    // A code the server answers with neither 200 nor 500 is valid; its gold 0 shows as 0.
    const engine::Json scripted = Ask("city.testHandler.scriptReply",
                                      R"({"route": "city.couponsHandler.validate",
                                          "reply": {"code": 201, "msg": {"gold": 0}}})");
    ASSERT_EQ(GetField<int>(scripted, "code"), 200);
    Redeem("ANY");
    EXPECT_EQ(Status(), ScriptLocalization::CouponRewardsReceived());
    EXPECT_EQ(Rows(), std::vector<std::string>{"0" + goldText + "|1x|gold_s"});

    // Unknown: the error status, the old rows left hidden under it.
    Redeem("NOSUCHCODE");
    EXPECT_EQ(LastBody("city.couponsHandler.validate"), R"({"code":"NOSUCHCODE"})");
    EXPECT_EQ(Status(), ScriptLocalization::CouponError());
    EXPECT_FLOAT_EQ(Window().rewardDisplay->alpha(), 0);
}

}  // namespace
}  // namespace zolt::test
