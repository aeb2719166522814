// A content host on a free loopback TCP port, run on a thread of its own, for the download tests:
// one GET per connection (HTTP/1.1, "Connection: close"), answering each path as told: its
// bytes, a failure status a number of times first (or always), or 404 for a path it does not
// know. It counts the requests per path. Any thread may tell it what to serve.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zolt::test {

class BundleHttpServer {
public:
    BundleHttpServer();
    ~BundleHttpServer();
    BundleHttpServer(const BundleHttpServer&) = delete;
    BundleHttpServer& operator=(const BundleHttpServer&) = delete;

    std::uint16_t Port() const { return port_; }
    // "http://127.0.0.1:<port>/"
    std::string Host() const;

    // `path` begins with '/'.
    void Serve(const std::string& path, std::vector<std::uint8_t> bytes);
    // The first `times` requests of the path get `status` (then its bytes, if any); -1: always.
    void Fail(const std::string& path, int times, int status = 500);
    // Requests of the path are read and never answered (the connection stays open).
    void Stall(const std::string& path);
    int Requests(const std::string& path) const;
    int TotalRequests() const;
    // Every requested path, in arrival order.
    std::vector<std::string> RequestLog() const;

    struct Route {
        std::vector<std::uint8_t> bytes;
        bool known = false;
        int failures = 0;  // still to give; -1: always
        int status = 500;
        int requests = 0;
        bool stall = false;
    };

private:
    struct Io;
    // The status and body for one request of `path`, counting it; status 0: no answer.
    std::pair<int, std::vector<std::uint8_t>> Answer(const std::string& path);

    std::unique_ptr<Io> io_;
    std::uint16_t port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, Route> routes_;
    int total_ = 0;
    std::vector<std::string> log_;
    std::vector<std::shared_ptr<void>> stalled_;  // io thread only
    std::thread thread_;
};

}  // namespace zolt::test
