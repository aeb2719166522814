// One thread sends requests while another decodes their replies, as the session's threads do.
#include "session/Encoder.h"
#include "session/MessageProtocol.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace zolt;
using engine::Json;

TEST(MessageProtocolThreads, EncodeAndDecodeOnDifferentThreads) {
    MessageProtocol codec;
    constexpr std::uint32_t kRequests = 2000;
    // Holds the last id whose encode has returned. The release store pairs with the acquire load
    // below, so a reply is never decoded before its request is recorded, while later requests are
    // still being encoded.
    std::atomic<std::uint32_t> sent{0};
    std::thread sender([&] {
        const Json body = Json::Object();
        for (std::uint32_t id = 1; id <= kRequests; ++id) {
            ASSERT_TRUE(codec.encode("area.handler.r" + std::to_string(id % 5), id, body).ok());
            sent.store(id, std::memory_order_release);
        }
    });
    std::uint32_t answered = 0;
    for (std::uint32_t id = 1; id <= kRequests; ++id) {
        while (sent.load(std::memory_order_acquire) < id) std::this_thread::yield();
        // Flag 4 is a response: it carries the id but no route, so decode has to recover the route
        // from what encode kept for that id.
        std::vector<std::uint8_t> reply = {0x04};
        const auto varint = Encoder::encodeUInt32(id);
        for (auto b : varint.span()) reply.push_back(b);
        reply.push_back('{');
        reply.push_back('}');
        auto m = codec.decode(reply);
        ASSERT_TRUE(m) << id;
        EXPECT_EQ(m->route, "area.handler.r" + std::to_string(id % 5));
        ++answered;
    }
    sender.join();
    EXPECT_EQ(answered, kRequests);
    // Each reply has to use up its pending entry, or they would pile up over a session.
    EXPECT_EQ(codec.pendingCount(), 0u);
}
