// The CTest fixture reaches C++ tests: a suite named "...PomeloServer..." finds the running test
// server and gets a handshake reply from its gate over plain TCP.
#include "support/PomeloServer.h"

#include <gtest/gtest.h>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <array>
#include <chrono>
#include <string>
#include <vector>

namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

// Finds the running Pomelo server through the base fixture's Server() and checks that its gate
// replies to a handshake. The first test checks the address alone; the second opens its own socket
// and runs connect, write, read head and read body as nested asio callbacks on one io_context.
// Those callbacks share the test's local buffers and one result code, which is judged only after
// the loop has ended.
class PomeloServerFixture : public zolt::test::PomeloServerTest {};

TEST_F(PomeloServerFixture, PortsFileNamesTwoLoopbackPorts) {
    EXPECT_EQ(Server().host, "127.0.0.1");
    EXPECT_NE(Server().gatePort, 0);
    EXPECT_NE(Server().connectorPort, 0);
    EXPECT_NE(Server().gatePort, Server().connectorPort);
    EXPECT_EQ(Server().heartbeatSeconds, 3);
}

TEST_F(PomeloServerFixture, GateAnswersTheHandshake) {
    asio::io_context io;
    tcp::socket socket(io);
    const std::string hello = R"({"sys":{"version":"0.3.0","type":"test"},"user":{}})";
    // Four-byte head: type 1, then the body length in three bytes, high byte first. The 51-byte
    // hello gives 1 0 0 51. The top length byte is fixed at 0, so this form holds only for bodies
    // under 65536 bytes.
    std::vector<unsigned char> package{1, 0, static_cast<unsigned char>(hello.size() >> 8),
                                       static_cast<unsigned char>(hello.size() & 0xff)};
    package.insert(package.end(), hello.begin(), hello.end());

    std::array<unsigned char, 4> head{};
    std::string body;
    // Starts as an error so that a timeout fails the test: only a failed step or the last read
    // overwrites it.
    boost::system::error_code result = asio::error::would_block;
    tcp::endpoint gate(asio::ip::make_address(Server().host), Server().gatePort);
    socket.async_connect(gate, [&](boost::system::error_code ec) {
        if (ec) {
            result = ec;
            return;
        }
        asio::async_write(
            socket, asio::buffer(package), [&](boost::system::error_code ec, std::size_t) {
                if (ec) {
                    result = ec;
                    return;
                }
                asio::async_read(
                    socket, asio::buffer(head), [&](boost::system::error_code ec, std::size_t) {
                        if (ec) {
                            result = ec;
                            return;
                        }
                        // The length bytes 0 1 44 give 300. The resize must come before the read,
                        // since asio::buffer(body) takes the string's current size as the amount
                        // to wait for.
                        body.resize((std::size_t{head[1]} << 16) | (std::size_t{head[2]} << 8) |
                                    head[3]);
                        asio::async_read(
                            socket, asio::buffer(body),
                            [&](boost::system::error_code ec, std::size_t) { result = ec; });
                    });
            });
    });
    io.run_for(std::chrono::seconds(10));

    ASSERT_FALSE(result) << result.message();
    EXPECT_EQ(head[0], 1);  // a handshake package
    EXPECT_NE(body.find(R"("code":200)"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("gate.gateHandler.queryEntry")"), std::string::npos) << body;
}

}  // namespace
