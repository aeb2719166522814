#include "data/NTPTime.h"

#include <gtest/gtest.h>

#include <chrono>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests never ask the public time servers: the game scene's clock query goes to a closed
    // loopback port and gives up at once. Tests of the query configure their own server.
    zolt::NTPSettings ntp;
    ntp.servers = {"127.0.0.1"};
    ntp.port = 9;
    ntp.timeout = std::chrono::milliseconds(20);
    zolt::NTPTime::Configure(ntp);
    return RUN_ALL_TESTS();
}
