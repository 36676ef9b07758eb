/*
 * Runs a tiny HTTP server on its own thread so that a real client can be tested over a real
 * socket. The constructor binds and listens before it starts the thread; Serve then takes one
 * connection, collects the request, publishes it under the mutex and either answers or stays
 * silent. Tests learn of the request through the condition variable, or by joining the thread and
 * reading the stored text.
 */
#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace {

constexpr int kWaitMs = 5000;

// True also when the peer has hung up, since poll reports that as an event too; the recv that
// follows then returns 0 or an error. A timeout gives false.
bool WaitReadable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, kWaitMs) == 1;
}

int BindLoopback(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back below.
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) throw std::runtime_error("bind");
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

// Bytes of a request: its head, then as many body bytes as Content-Length says.
bool Complete(const std::string& data) {
    auto end = data.find("\r\n\r\n");
    if (end == std::string::npos) return false;
    std::string head = data.substr(0, end);
    for (auto& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    size_t length = 0;
    // The head was lowered first because header names ignore case. The 15 skips "content-length:",
    // and strtoul skips the blank after it. Without the header the length stays 0, so the request
    // ends at the blank line.
    if (auto p = head.find("content-length:"); p != std::string::npos)
        length = std::strtoul(head.c_str() + p + 15, nullptr, 10);
    return data.size() >= end + 4 + length;
}

}  // namespace

LoopbackServer::LoopbackServer(std::string response, bool answer)
    : response_(std::move(response)), answer_(answer) {
    listenFd_ = BindLoopback(port_);
    ::listen(listenFd_, 1);
    // Started last, because Serve reads the socket and the response at once.
    thread_ = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
    // The thread must end before the socket it uses is closed.
    if (thread_.joinable()) thread_.join();
    if (listenFd_ >= 0) ::close(listenFd_);
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::string LoopbackServer::request() {
    // After the join no other thread writes received_, so it is read without the lock.
    if (thread_.joinable()) thread_.join();
    return received_;
}

bool LoopbackServer::WaitReceived() {
    std::unique_lock lock(mutex_);
    return arrived_.wait_for(lock, std::chrono::milliseconds(kWaitMs), [&] { return gotRequest_; });
}

void LoopbackServer::Serve() {
    if (listenFd_ < 0 || !WaitReadable(listenFd_)) return;
    int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return;
    char buf[4096];
    std::string data;
    while (!Complete(data) && WaitReadable(fd)) {
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        data.append(buf, static_cast<size_t>(n));
    }
    {
        // Published before answering, so WaitReceived can return while the connection is still
        // open.
        std::lock_guard lock(mutex_);
        received_ = data;
        gotRequest_ = true;
    }
    arrived_.notify_all();
    if (answer_) {
        size_t sent = 0;
        while (sent < response_.size()) {
            // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to
            // a closed connection into an error instead of a signal that would end the test
            // process.
            ssize_t n = ::send(fd, response_.data() + sent, response_.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<size_t>(n);
        }
    } else {
        // Stay silent until the client hangs up (or the bounded wait ends).
        while (WaitReadable(fd) && ::recv(fd, buf, sizeof buf, 0) > 0) {
        }
    }
    ::close(fd);
}

int LoopbackServer::ClosedPort() {
    int port = 0;
    int fd = BindLoopback(port);
    ::close(fd);
    return port;
}
