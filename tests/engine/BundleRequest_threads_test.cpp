// Web requests and the cached bundle download against a loopback content host: transfers on the
// pool, outcomes handed to the main thread.
#include "engine/BundleRequest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/AssetBundle.h"
#include "engine/BundleCache.h"
#include "engine/WebRequest.h"
#include "engine/support/TempFolder.h"
#include "support/BundleHttpServer.h"
#include "support/EngineFixture.h"
#include "support/StepUntil.h"

using namespace zolt::engine;
using zolt::test::BundleHttpServer;
using zolt::test::StepUntil;

namespace {

// Writes a one-asset bundle, so different texts give different bytes and digests.
std::vector<std::uint8_t> Bundle(std::string_view text) {
    return *AssetBundle::Write(
        {Asset{"config", "TextAsset", std::vector<std::uint8_t>(text.begin(), text.end())}});
}

// Gives each test a cache folder and a content server of its own. Members are built before the
// constructor body runs, so the folder exists when the root is set.
class DownloadTest : public zolt::test::EngineTest {
protected:
    DownloadTest() { BundleCache::SetRoot(folder / "cache"); }
    ~DownloadTest() override { BundleCache::SetRoot({}); }

    // Starts a request and steps frames until it is done, because the outcome reaches the main
    // thread only in a frame.
    WebResponse Fetch(std::string url, WebRequestLimits limits = {}) {
        WebRequest request = WebRequest::Get(std::move(url), limits);
        EXPECT_TRUE(StepUntil(app, [&] { return request.isDone(); }));
        return request.response();
    }

    // The host address ends in a slash and the path begins with one, so the path's first character
    // is dropped: "/city" is requested as the host followed by "city".
    BundleRequest Load(const std::string& path, BundleRequest::Options options) {
        BundleRequest request =
            BundleRequest::Get(server.Host() + path.substr(1), std::move(options));
        EXPECT_TRUE(StepUntil(app, [&] { return request.isDone(); }));
        return request;
    }

    zolt::test::TempFolder folder;
    BundleHttpServer server;
};

Hash128 H(std::uint8_t first) {
    Hash128 h;
    h.bytes[0] = first;
    return h;
}

}  // namespace

TEST_F(DownloadTest, WebRequestOutcomes) {
    server.Serve("/ok", {1, 2, 3});
    WebResponse ok = Fetch(server.Host() + "ok");
    EXPECT_EQ(ok.result, WebResult::Success);
    EXPECT_EQ(ok.responseCode, 200);
    EXPECT_EQ(ok.bytes, (std::vector<std::uint8_t>{1, 2, 3}));

    WebResponse missing = Fetch(server.Host() + "missing");
    EXPECT_EQ(missing.result, WebResult::ProtocolError);
    EXPECT_EQ(missing.responseCode, 404);

    server.Serve("/big", std::vector<std::uint8_t>(5000, 7));
    WebRequestLimits small;
    // The answer of 5000 bytes is over this limit of 1000. That counts as a data error, although
    // the server itself answered properly.
    small.maxBytes = 1000;
    EXPECT_EQ(Fetch(server.Host() + "big", small).result, WebResult::DataProcessingError);

    // The count is compared after the loop to show that these addresses are refused before any
    // request reaches the server.
    const int before = server.TotalRequests();
    for (const char* address : {"", "AssetBundles/Production/Android/Android", "ftp://127.0.0.1/x",
                                "file:///etc/passwd", "http:/"}) {
        WebResponse refused = Fetch(address);
        EXPECT_EQ(refused.result, WebResult::ConnectionError) << address;
        EXPECT_NE(refused.error.find("not a web address"), std::string::npos) << refused.error;
    }
    EXPECT_EQ(server.TotalRequests(), before);

    std::string closed;
    {
        // The server is destroyed at the end of this block, so its address is well formed but
        // nothing answers there any more.
        BundleHttpServer gone;
        closed = gone.Host();
    }
    EXPECT_EQ(Fetch(closed + "x").result, WebResult::ConnectionError);
}

TEST_F(DownloadTest, AbortAllStopsATransferThatWouldWait) {
    server.Stall("/stalled");
    WebRequestLimits patient;
    // Far longer than the test should run, so the transfer ends because of the abort and not
    // because time ran out.
    patient.timeout = std::chrono::minutes(5);
    std::atomic<bool> finished{false};
    WebResponse response;
    // Perform blocks its caller, so it runs on a thread of its own while the main thread goes on
    // stepping.
    std::thread caller([&] {
        response = WebRequest::Perform(server.Host() + "stalled", patient);
        finished = true;
    });
    // Waits until the server has seen the request. An abort sent earlier might find no transfer to
    // stop.
    ASSERT_TRUE(StepUntil(app, [&] { return server.Requests("/stalled") == 1; }));
    WebRequest::AbortAll();
    EXPECT_TRUE(StepUntil(app, [&] { return finished.load(); }));
    // The response is a plain variable written by the other thread, so it is read only after the
    // join.
    caller.join();
    EXPECT_EQ(response.result, WebResult::ConnectionError);

    server.Serve("/after", {1});  // later transfers run as usual
    EXPECT_EQ(Fetch(server.Host() + "after").result, WebResult::Success);
}

TEST_F(DownloadTest, CachedByNameAndVersion) {
    const auto bytes = Bundle("v1");
    server.Serve("/city", bytes);
    // The name and hash choose the place in the cache, while the digest decides whether the bytes
    // are accepted.
    BundleRequest::Options options{
        .cacheName = "city", .hash = H(1), .sha256 = Sha256::Compute(bytes), .limits = {}};

    BundleRequest first = Load("/city", options);
    ASSERT_EQ(first.result(), WebResult::Success) << first.error();
    EXPECT_FALSE(first.fromCache());
    auto bundle = first.TakeBundle();
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->LoadAsset("config")->text(), "v1");
    EXPECT_FALSE(first.TakeBundle());  // taken once
    EXPECT_TRUE(BundleCache::Has("city", H(1)));

    BundleRequest again = Load("/city", options);
    EXPECT_EQ(again.result(), WebResult::Success);
    EXPECT_TRUE(again.fromCache());
    // The count is still 1, which shows that the second load did not ask the server at all.
    EXPECT_EQ(server.Requests("/city"), 1);

    // A damaged copy on disk is dropped and downloaded again.
    ASSERT_TRUE(BundleCache::Store("city", H(1), std::vector<std::uint8_t>{0, 1, 2}));
    BundleRequest repaired = Load("/city", options);
    EXPECT_EQ(repaired.result(), WebResult::Success);
    EXPECT_FALSE(repaired.fromCache());
    EXPECT_EQ(server.Requests("/city"), 2);
    // The repaired copy is written back, so a later load would find the right bytes.
    EXPECT_EQ(*BundleCache::Read("city", H(1)), bytes);

    // Another version is another download; without a hash nothing is cached.
    options.hash = H(2);
    // The server sends the same bytes as before. Only the version differs, and that alone is
    // enough to miss the cache.
    EXPECT_FALSE(Load("/city", options).fromCache());
    EXPECT_EQ(BundleCache::CachedVersions("city").size(), 2u);
    options.hash.reset();
    // Empties the cache first, so that a version found after the next load could only have come
    // from that load.
    BundleCache::ClearCache();
    EXPECT_EQ(Load("/city", options).result(), WebResult::Success);
    EXPECT_TRUE(BundleCache::CachedVersions("city").empty());
}

TEST_F(DownloadTest, BytesThatAreNotVouchedForAreRefused) {
    auto bytes = Bundle("real");
    const auto digest = Sha256::Compute(bytes);
    // The digest was taken before this change, so the served bytes no longer match it.
    bytes.back() ^= 0x01;  // one byte changed on the way
    server.Serve("/pack", bytes);
    BundleRequest changed =
        Load("/pack", {.cacheName = "pack", .hash = H(1), .sha256 = digest, .limits = {}});
    EXPECT_EQ(changed.result(), WebResult::DataProcessingError);
    EXPECT_EQ(changed.error(), "checksum mismatch");
    EXPECT_FALSE(changed.TakeBundle());
    // A refused download must leave nothing in the cache, or later loads would keep finding the
    // bad copy.
    EXPECT_FALSE(BundleCache::Has("pack", H(1)));

    // Bytes that match their digest but are no bundle.
    const std::vector<std::uint8_t> junk{'n', 'o', 'p', 'e'};
    server.Serve("/junk", junk);
    BundleRequest notBundle =
        Load("/junk",
             {.cacheName = "junk", .hash = H(1), .sha256 = Sha256::Compute(junk), .limits = {}});
    // A matching digest is not enough: the bytes must also open as a bundle before they are
    // stored.
    EXPECT_EQ(notBundle.result(), WebResult::DataProcessingError);
    EXPECT_FALSE(BundleCache::Has("junk", H(1)));

    server.Fail("/down", -1, 503);
    BundleRequest down =
        Load("/down", {.cacheName = "down", .hash = H(1), .sha256 = {}, .limits = {}});
    // A server error is reported as a protocol error with its status code, apart from the data
    // errors above, so a caller can tell an unavailable host from bad content.
    EXPECT_EQ(down.result(), WebResult::ProtocolError);
    EXPECT_EQ(down.responseCode(), 503);
}
