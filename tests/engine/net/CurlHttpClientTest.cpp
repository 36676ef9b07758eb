#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "LoopbackServer.h"
#include "TestWorld.h"
#include "engine/core/Time.h"
#include "engine/net/CurlHttpClient.h"

using engine::CurlHttpClient;
using engine::HttpMethod;
using engine::HttpRequest;
using engine::HttpResponse;

namespace {

std::string Canned(const std::string& statusLine, const std::string& body,
                   const std::string& extraHeaders = "") {
    return "HTTP/1.1 " + statusLine + "\r\n" + extraHeaders +
           "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

class CurlHttpClientTest : public WorldTest {
protected:
    // Steps frames until the callback has run; bounded, so a lost completion fails instead of hanging.
    template <class Pred>
    bool FramesUntil(Pred done) {
        for (int i = 0; i < 5000 && !done(); ++i) {
            Frame();
            if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    CurlHttpClient client;
};

TEST_F(CurlHttpClientTest, GetSendsHeadersInOrderAndReadsStatusBodyAndHeaders) {
    LoopbackServer server(Canned("200 OK", "hello", "Content-Type: text/plain\r\nETag: \"v1\"\r\n"));
    HttpRequest req;
    req.url = server.url("/config?x=1");
    req.headers = {{"If-None-Match", "\"v0\""}, {"X-Second", "2"}, {"X-Third", "3"}};
    HttpResponse r = client.Perform(req);
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "hello");
    EXPECT_EQ(r.Header("etag").value_or(""), "\"v1\"");
    EXPECT_EQ(r.Header("CONTENT-TYPE").value_or(""), "text/plain");
    bool spelled = false;
    for (auto& [k, v] : r.headers) spelled |= k == "ETag";
    EXPECT_TRUE(spelled) << "header names keep the server's spelling";

    std::string got = server.request();
    EXPECT_EQ(got.rfind("GET /config?x=1 HTTP/1.1\r\n", 0), 0u) << got;
    auto a = got.find("If-None-Match: \"v0\"\r\n"), b = got.find("X-Second: 2\r\n"),
         c = got.find("X-Third: 3\r\n");
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(b, std::string::npos);
    ASSERT_NE(c, std::string::npos);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
}

TEST_F(CurlHttpClientTest, PostSendsTheBodyAsGiven) {
    LoopbackServer server(Canned("201 Created", R"({"ok":true})"));
    HttpRequest req;
    req.method = HttpMethod::Post;
    req.url = server.url("/api/login");
    req.headers = {{"Content-Type", "application/json"}};
    req.body = R"({"name":"鹅","n":1})";
    HttpResponse r = client.Perform(req);
    EXPECT_EQ(r.status, 201);
    EXPECT_EQ(r.body, R"({"ok":true})");
    std::string got = server.request();
    EXPECT_EQ(got.rfind("POST /api/login HTTP/1.1\r\n", 0), 0u) << got;
    EXPECT_NE(got.find("Content-Length: " + std::to_string(req.body.size()) + "\r\n"), std::string::npos);
    EXPECT_EQ(got.substr(got.size() - req.body.size()), req.body);
    EXPECT_EQ(got.find("Expect:"), std::string::npos);
}

TEST_F(CurlHttpClientTest, ErrorStatusIsAResponseNotATransportError) {
    LoopbackServer server(Canned("404 Not Found", "missing"));
    HttpRequest req;
    req.url = server.url("/nothing");
    HttpResponse r = client.Perform(req);
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(r.body, "missing");
    EXPECT_EQ(r.error, "");
}

TEST_F(CurlHttpClientTest, TransportFailuresGiveAnErrorAndNoStatus) {
    HttpRequest refused;
    refused.url = "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/";
    HttpRequest empty;
    HttpRequest localFile;  // only http and https are fetched
    localFile.url = "file:///etc/hostname";
    for (const auto* req : {&refused, &empty, &localFile}) {
        HttpResponse r = client.Perform(*req);
        EXPECT_NE(r.error, "") << req->url;
        EXPECT_EQ(r.status, 0) << req->url;
        EXPECT_EQ(r.body, "") << req->url;
    }
}

TEST_F(CurlHttpClientTest, SilentServerRunsIntoTheTimeOut) {
    LoopbackServer server("", /*answer=*/false);
    HttpRequest req;
    req.url = server.url("/slow");
    req.timeoutSeconds = 0.3;
    HttpResponse r = client.Perform(req);
    EXPECT_NE(r.error, "");
    EXPECT_EQ(r.status, 0);
}

TEST_F(CurlHttpClientTest, SendAnswersOnTheMainThreadInALaterFrame) {
    LoopbackServer server(Canned("200 OK", "async"));
    std::optional<HttpResponse> got;
    std::thread::id where;
    int64_t sentFrame = engine::Time::frameCount();
    int64_t doneFrame = -1;
    HttpRequest req;
    req.url = server.url("/a");
    client.Send(req, [&](const HttpResponse& r) {
        got = r;
        where = std::this_thread::get_id();
        doneFrame = engine::Time::frameCount();
    });
    EXPECT_FALSE(got.has_value()) << "never inside Send";
    ASSERT_TRUE(FramesUntil([&] { return got.has_value(); }));
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->body, "async");
    EXPECT_EQ(where, std::this_thread::get_id());
    EXPECT_GT(doneFrame, sentFrame);
}

TEST_F(CurlHttpClientTest, DownloadKeepsBinaryBytesAndFailsOnErrorStatus) {
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    LoopbackServer picture(Canned("200 OK", png, "Content-Type: image/png\r\n"));
    LoopbackServer missing(Canned("404 Not Found", "no such avatar"));
    std::optional<HttpResponse> ok, bad;
    client.Download(picture.url("/avatar.png"), [&](const HttpResponse& r) { ok = r; });
    client.Download(missing.url("/gone.png"), [&](const HttpResponse& r) { bad = r; });
    ASSERT_TRUE(FramesUntil([&] { return ok && bad; }));
    EXPECT_EQ(ok->error, "");
    EXPECT_EQ(ok->body, png);
    EXPECT_EQ(bad->status, 404);
    EXPECT_NE(bad->error, "");
}

TEST(CurlHttpClientShutdown, DestroyingTheClientAbortsTransfersAndDropsTheirCallbacks) {
    engine::Log::SetConsole(false);
    engine::Engine::Reset();
    LoopbackServer server("", /*answer=*/false);
    bool called = false;
    {
        CurlHttpClient client;
        HttpRequest req;
        req.url = server.url("/hang");
        req.timeoutSeconds = 0;  // only the shutdown can end it
        client.Send(req, [&](const HttpResponse&) { called = true; });
        ASSERT_TRUE(server.WaitReceived());
    }
    for (int i = 0; i < 3; ++i) engine::Engine::Step(1.f / 60.f);
    EXPECT_FALSE(called);
    engine::Engine::Reset();
}

}  // namespace
