// The cached configuration's two files under failed writes and crashes: no moment where the id
// names a configuration the cache does not hold.
#include "session/ConfigCache.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

namespace zolt {
namespace {

using engine::Json;
using test::TempFolder;

// The removals and arrivals of names in a folder, in their order ("-name", "+name").
class FolderWatch {
public:
    explicit FolderWatch(const std::filesystem::path& folder)
        : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0) ::inotify_add_watch(fd_, folder.c_str(), IN_DELETE | IN_MOVED_TO);
    }
    ~FolderWatch() {
        if (fd_ >= 0) ::close(fd_);
    }
    std::vector<std::string> Changes() {
        std::vector<std::string> changes;
        alignas(inotify_event) char buffer[8192];
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n <= 0) break;
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                if (e->len > 0)
                    changes.push_back((e->mask & IN_DELETE ? "-" : "+") + std::string(e->name));
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
        return changes;
    }

private:
    int fd_;
};

TEST(ConfigCache, TheOldIdGoesBeforeTheConfigurationIsReplacedAndTheNewIdComesLast) {
    TempFolder dir;
    ConfigCache cache(dir.path());
    ASSERT_TRUE(cache.Write("id-1", Json::Parse(R"({"v":1})").value));
    FolderWatch watch(dir.path());
    ASSERT_TRUE(cache.Write("id-2", Json::Parse(R"({"v":2})").value));
    // A kill at any point leaves either no id or the id of the configuration in place.
    EXPECT_EQ(watch.Changes(),
              (std::vector<std::string>{"-configId.json", "+config.json", "+configId.json"}));
    EXPECT_EQ(cache.ReadConfigId(), "id-2");
    EXPECT_EQ(cache.ReadConfig()->Write(), R"({"v":2})");
}

TEST(ConfigCache, AConfigurationThatCannotBeWrittenLeavesNoId) {
    TempFolder dir;
    ConfigCache cache(dir.path());
    ASSERT_TRUE(cache.Write("id-1", Json::Parse(R"({"v":1})").value));
    // Something in the way of the new configuration: it cannot take the file's name.
    std::filesystem::remove(cache.configPath());
    std::filesystem::create_directories(cache.configPath() / "in the way");
    engine::LogCapture log;
    EXPECT_FALSE(cache.Write("id-2", Json::Parse(R"({"v":2})").value));
    EXPECT_FALSE(cache.ReadConfigId());
    EXPECT_FALSE(std::filesystem::exists(cache.idPath()));
    EXPECT_TRUE(log.Contains("config.json"));
}

TEST(ConfigCache, AConfigurationOfTheWrongShapeCountsAsAbsentAndForgetsItsId) {
    for (const char* text : {"[1,2,3]", "{}", "\"a text\"", "12", "{\"title\":"}) {
        SCOPED_TRACE(text);
        TempFolder dir;
        ConfigCache cache(dir.path());
        std::ofstream(cache.idPath()) << R"({"configId":"id-1"})";
        std::ofstream(cache.configPath()) << text;
        engine::LogCapture log;
        EXPECT_FALSE(cache.ReadConfig());
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    TempFolder dir;
    ConfigCache cache(dir.path());
    std::ofstream(cache.idPath()) << R"({"configId":"id-1"})";
    std::ofstream(cache.configPath()) << "[1,2,3]";
    engine::LogCapture log;
    EXPECT_FALSE(cache.ReadConfig());
    EXPECT_FALSE(cache.ReadConfigId());  // the next query asks for the whole configuration
}

}  // namespace
}  // namespace zolt
