// The store's visits against the real Pomelo test server: each visit's body as the server got it
// (a plain visit an empty object, the pack ids as their digits).
#include "core/support/GameServerFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace zolt::test {
namespace {

class StorePomeloServer : public GameServerTest {};

TEST_F(StorePomeloServer, EachVisitTellsTheServerWhereItCameFrom) {
    Connect();
    hub->LogEnterStore();
    ASSERT_TRUE(Until([&] { return LastBody("city.trackingHandler.store") == "{}"; }));
    // A float's general text would send 12345678 in exponent form.
    hub->LogEnterStoreFromPromoButton(12345678);
    ASSERT_TRUE(Until([&] {
        return LastBody("city.trackingHandler.store") ==
               R"({"promoButton":"1","pack id":"12345678"})";
    }));
    hub->LogEnterMoreDetailsStorePack("205");
    ASSERT_TRUE(
        Until([&] { return LastBody("city.trackingHandler.store") == R"({"externalId":"205"})"; }));
}

}  // namespace
}  // namespace zolt::test
