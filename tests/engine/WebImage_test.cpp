// Pictures come from the web-image stand-in's scripts: a texture or a failure per address, the
// same every time; any other address fails without reaching the network.
#include "engine/sdk/WebImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::engine::sdk {
namespace {

// Checks the scripted answers and the request log of WebImage, whose state is static and so shared
// by all tests in the process. The fixture resets it before and after each test, so neither
// scripts nor logged addresses carry over. A test registers its scripts, fetches through a helper
// that turns the callback into a return value, then compares the log.
class WebImageTest : public ::testing::Test {
protected:
    WebImageTest() { WebImage::Reset(); }
    ~WebImageTest() override { WebImage::Reset(); }

    static WebImage::Result Fetch(const std::string& url) {
        // The callback writes to this local by reference, so it has to run before Get returns. The
        // preset error makes a callback that never ran fail the empty-error check.
        WebImage::Result result{nullptr, "not called"};
        WebImage::Get(url, [&](const WebImage::Result& r) { result = r; });
        return result;
    }
};

TEST_F(WebImageTest, EachAddressAnswersItsScriptEveryTime) {
    auto picture = std::make_shared<Texture2D>(160, 160, TextureFormat::RGBA32, false);
    WebImage::ScriptTexture("https://pics.test/a.png", picture);
    WebImage::ScriptFailure("https://pics.test/b.png", "404");

    // The second round shows that a fetch does not use up the script.
    for (int i = 0; i < 2; ++i) {
        const WebImage::Result a = Fetch("https://pics.test/a.png");
        EXPECT_EQ(a.texture, picture);
        EXPECT_TRUE(a.error.empty());
    }
    const WebImage::Result b = Fetch("https://pics.test/b.png");
    EXPECT_EQ(b.texture, nullptr);
    EXPECT_EQ(b.error, "404");
    const WebImage::Result unscripted = Fetch("https://graph.example/c.png");
    EXPECT_EQ(unscripted.texture, nullptr);
    EXPECT_FALSE(unscripted.error.empty());

    // Repeats and failures are logged too, in call order: four fetches, four entries.
    EXPECT_EQ(WebImage::Requests(),
              (std::vector<std::string>{"https://pics.test/a.png", "https://pics.test/a.png",
                                        "https://pics.test/b.png", "https://graph.example/c.png"}));
}

}  // namespace
}  // namespace zolt::engine::sdk
