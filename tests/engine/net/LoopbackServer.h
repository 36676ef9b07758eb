#pragma once
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// A one-shot HTTP server on 127.0.0.1 for tests: accepts a single connection, reads one request and
// answers it with a canned response (or holds the connection silent until the client gives up). Every
// wait is bounded, so a broken client cannot hang the test run.
class LoopbackServer {
public:
    // answer false: the server reads the request and never answers.
    explicit LoopbackServer(std::string response, bool answer = true);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path = "/") const;
    // The raw request as received (head and body); waits for the server thread to end.
    std::string request();
    // Waits (bounded) until a whole request has arrived, without waiting for the connection to end.
    bool WaitReceived();

    // A port that refuses connections (bound, then closed).
    static int ClosedPort();

private:
    void Serve();

    std::string response_;
    bool answer_;
    int listenFd_ = -1;
    int port_ = 0;
    std::string received_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    bool gotRequest_ = false;
    std::thread thread_;
};
