/*
 * Checks that NTPSettings reads its file line by line over built-in defaults, and that
 * NTPTime::Configure draws one host from the configured list. The configuration is static, so the
 * last test puts the defaults back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "data/NTPTime.h"
#include "engine/Log.h"
#include "engine/support/TempFolder.h"

using namespace std::chrono_literals;
using zolt::NTPSettings;
using zolt::NTPTime;
using zolt::engine::LogCapture;

TEST(NTPSettings, FileOverridesTheDefaultsLineByLine) {
    zolt::test::TempFolder dir;
    std::ofstream(dir / "ntp.ini") << "# comment\n"
                                      "servers = a.pool.example, b.pool.example  c.pool.example\n"
                                      "; another comment\n"
                                      "timeout-ms = 2500\n"
                                      "port = 0\n"
                                      "colour = blue\n"
                                      "servers = bad host!\n"
                                      "no equals sign\n";
    LogCapture log;
    NTPSettings settings = NTPSettings::FromFile(dir / "ntp.ini");
    // Commas and spaces both separate hosts. The later "servers = bad host!" is refused as a
    // whole, so this list survives.
    EXPECT_EQ(settings.servers,
              (std::vector<std::string>{"a.pool.example", "b.pool.example", "c.pool.example"}));
    EXPECT_EQ(settings.timeout, 2500ms);
    EXPECT_EQ(settings.port, 123);  // 0 does not fit
    // The four are the port of 0, the unknown key, the bad host list and the line without an
    // equals sign. Comments are not counted.
    EXPECT_EQ(log.Count("ignored"), 4u);

    // A file that does not exist yields the full defaults, not an error.
    NTPSettings missing = NTPSettings::FromFile(dir / "absent.ini");
    EXPECT_EQ(missing.servers.size(), 4u);
    EXPECT_EQ(missing.port, 123);
    EXPECT_EQ(missing.timeout, 5000ms);
}

TEST(NTPSettings, ShippedFileNamesFourHostsOfOneZone) {
    NTPSettings shipped = NTPSettings::FromFile(NTPSettings::DefaultFile());
    EXPECT_EQ(shipped.servers.size(), 4u);
    EXPECT_EQ(shipped.port, 123);
    EXPECT_EQ(shipped.timeout, 5000ms);
}

TEST(NTPSettings, OneHostOfThePoolIsDrawnAndKept) {
    NTPSettings settings;
    settings.servers = {"h0", "h1", "h2", "h3"};
    std::set<std::string> drawn;
    for (int i = 0; i < 200; ++i) {
        // Each Configure draws again, whereas reading selectedPool does not.
        NTPTime::Configure(settings);
        std::string chosen = NTPTime::selectedPool();
        EXPECT_EQ(NTPTime::selectedPool(), chosen);  // kept between reads
        drawn.insert(chosen);
    }
    // Each of four hosts is missed by 200 fair draws with a chance of about 1e-25.
    EXPECT_EQ(drawn, (std::set<std::string>{"h0", "h1", "h2", "h3"}));
    NTPTime::Configure(NTPSettings{});
}
