/*
 * Answers HTTP requests from a table of routes on a background thread: each connection is read to
 * the end of its headers, its path goes through `Answer`, and one reply is written before the
 * socket is shut down. Tests change routes and read counters from their own threads, so both sides
 * take the same mutex. The constructor returns with the port already listening.
 */
#include "support/BundleHttpServer.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>

#include <fmt/format.h>

#include <functional>
#include <istream>

namespace zolt::test {

namespace asio = boost::asio;
using asio::ip::tcp;

// Port 0 lets the system pick a free port. The acceptor is built from `io`, so `io` must stay
// declared first.
struct BundleHttpServer::Io {
    asio::io_context io;
    tcp::acceptor acceptor{io, tcp::endpoint(asio::ip::address_v4::loopback(), 0)};
};

namespace {

// The handlers' shared pointers keep a session alive between asynchronous steps. Headers that
// outgrow the 16 KiB buffer end the read with an error.
struct Session : std::enable_shared_from_this<Session> {
    explicit Session(tcp::socket s) : socket(std::move(s)), request(16 * 1024) {}
    tcp::socket socket;
    asio::streambuf request;
    std::string head;
    std::vector<std::uint8_t> body;
};

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

}  // namespace

BundleHttpServer::BundleHttpServer() : io_(std::make_unique<Io>()) {
    port_ = io_->acceptor.local_endpoint().port();
    // Held on the heap because the handlers call it again after the constructor has returned.
    auto accept = std::make_shared<std::function<void()>>();
    *accept = [this, accept] {
        io_->acceptor.async_accept([this, accept](boost::system::error_code ec,
                                                  tcp::socket socket) {
            // Returning here also ends the accept loop, as the next accept is not queued.
            if (ec) return;
            auto session = std::make_shared<Session>(std::move(socket));
            asio::async_read_until(
                session->socket, session->request, "\r\n\r\n",
                [this, session](boost::system::error_code readError, std::size_t) {
                    if (readError) return;
                    std::istream in(&session->request);
                    std::string method, path;
                    in >> method >> path;
                    auto [status, body] = Answer(path);
                    // Keeping the session holds its socket open; letting the last pointer go would
                    // close the connection and the client would see an end.
                    if (status == 0) {
                        stalled_.push_back(session);
                        return;
                    }
                    session->body = std::move(body);
                    session->head = fmt::format(
                        "HTTP/1.1 {} {}\r\nContent-Type: application/octet-stream\r\n"
                        "Content-Length: {}\r\nConnection: close\r\n\r\n",
                        status, Reason(status), session->body.size());
                    // These buffers only point at the session's strings, hence the capture of
                    // `session` until the write completes.
                    std::vector<asio::const_buffer> out{asio::buffer(session->head),
                                                        asio::buffer(session->body)};
                    asio::async_write(
                        session->socket, out, [session](boost::system::error_code, std::size_t) {
                            boost::system::error_code ignored;
                            session->socket.shutdown(tcp::socket::shutdown_both, ignored);
                        });
                });
            (*accept)();
        });
    };
    (*accept)();
    // Started after the first accept is queued, since `run` returns at once when it has no work.
    thread_ = std::thread([this, accept] {
        io_->io.run();
        *accept = nullptr;  // breaks the handler's cycle on this thread
    });
}

// The join must come before the members go, because handlers on that thread use them.
BundleHttpServer::~BundleHttpServer() {
    io_->io.stop();
    thread_.join();
}

std::string BundleHttpServer::Host() const {
    return fmt::format("http://127.0.0.1:{}/", port_);
}

// Leaves a stall or remaining failures of the path in place.
void BundleHttpServer::Serve(const std::string& path, std::vector<std::uint8_t> bytes) {
    std::lock_guard lock(mutex_);
    Route& r = routes_[path];
    r.bytes = std::move(bytes);
    r.known = true;
}

void BundleHttpServer::Stall(const std::string& path) {
    std::lock_guard lock(mutex_);
    routes_[path].stall = true;
}

void BundleHttpServer::Fail(const std::string& path, int times, int status) {
    std::lock_guard lock(mutex_);
    Route& r = routes_[path];
    r.failures = times;
    r.status = status;
}

// Looks up with `find`, so asking about a path adds no route.
int BundleHttpServer::Requests(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = routes_.find(path);
    return it == routes_.end() ? 0 : it->second.requests;
}

std::vector<std::string> BundleHttpServer::RequestLog() const {
    std::lock_guard lock(mutex_);
    return log_;
}

int BundleHttpServer::TotalRequests() const {
    std::lock_guard lock(mutex_);
    return total_;
}

// A stall wins over failures, and failures over bytes. With 2 failures of status 503, requests one
// and two get 503 and the third gets the bytes, or 404 if none were served; a negative count never
// runs down.
std::pair<int, std::vector<std::uint8_t>> BundleHttpServer::Answer(const std::string& path) {
    std::lock_guard lock(mutex_);
    ++total_;
    log_.push_back(path);
    Route& r = routes_[path];
    ++r.requests;
    if (r.stall) return {0, {}};
    if (r.failures != 0) {
        if (r.failures > 0) --r.failures;
        return {r.status, {}};
    }
    if (!r.known) return {404, {}};
    return {200, r.bytes};
}

}  // namespace zolt::test
