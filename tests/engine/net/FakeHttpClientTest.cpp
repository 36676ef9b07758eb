/*
 * Scripts a fake HTTP client with canned answers and checks both ways of asking it: Perform
 * returns its answer at once, while Send and Download hand theirs to a callback when a later frame
 * runs. Answers are looked up by URL, with one-time answers used up before the standing one.
 * Waiting callbacks sit in a queue shared through HttpCompletions, so the tests must step frames
 * to see them and a world reset empties it. The last test swaps the client that the rest of the
 * engine gets.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Time.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/net/HttpCompletions.h"

using engine::FakeHttpClient;
using engine::HttpClient;
using engine::HttpMethod;
using engine::HttpRequest;
using engine::HttpResponse;

namespace {

HttpResponse Ok(const std::string& body, int64_t status = 200) {
    HttpResponse r;
    r.status = status;
    r.body = body;
    return r;
}

HttpRequest Get(const std::string& url) {
    HttpRequest r;
    r.url = url;
    return r;
}

class FakeHttpClientTest : public WorldTest {
protected:
    FakeHttpClient http;
};

// The standing answer is scripted first on purpose: one-time answers win whatever the order of
// scripting, and they come out first in, first out. A URL with no script is reported as status 0
// plus an error text naming the method and URL, not as an exception.
TEST_F(FakeHttpClientTest, ScriptedAnswersOnceThenStandingThenError) {
    http.Respond("http://a/x", Ok("standing"));
    http.RespondOnce("http://a/x", Ok("first"));
    http.RespondOnce("http://a/x", Ok("second"));
    EXPECT_EQ(http.Perform(Get("http://a/x")).body, "first");
    EXPECT_EQ(http.Perform(Get("http://a/x")).body, "second");
    EXPECT_EQ(http.Perform(Get("http://a/x")).body, "standing");
    EXPECT_EQ(http.Perform(Get("http://a/x")).body, "standing");
    HttpResponse none = http.Perform(Get("http://a/other"));
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.error, "no answer scripted for GET http://a/other");
}

TEST_F(FakeHttpClientTest, RecordsEveryRequestAsSent) {
    HttpRequest post;
    post.method = HttpMethod::Post;
    post.url = "http://a/p";
    post.headers = {{"B", "1"}, {"A", "2"}};
    post.body = "{\"k\":1}";
    // A null callback is allowed: the request is still recorded, and in the same list as those
    // made by Perform.
    http.Send(post, nullptr);
    http.Perform(Get("http://a/g"));
    auto seen = http.requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].method, HttpMethod::Post);
    EXPECT_EQ(seen[0].headers, post.headers);
    EXPECT_EQ(seen[0].body, post.body);
    EXPECT_EQ(seen[1].url, "http://a/g");
}

TEST_F(FakeHttpClientTest, SendCompletesOnTheNextFrameInSendingOrder) {
    http.Respond("http://a/1", Ok("one"));
    http.Respond("http://a/2", Ok("two"));
    std::vector<std::string> order;
    // Sent in the reverse order of scripting, so the expected "two", "one" can only come from the
    // sending order.
    http.Send(Get("http://a/2"), [&](const HttpResponse& r) { order.push_back(r.body); });
    http.Send(Get("http://a/1"), [&](const HttpResponse& r) { order.push_back(r.body); });
    http.Send(Get("http://a/none"), [&](const HttpResponse& r) { order.push_back("error:" + r.error); });
    EXPECT_TRUE(order.empty());
    Frame();
    EXPECT_EQ(order,
              (std::vector<std::string>{"two", "one", "error:no answer scripted for GET http://a/none"}));
    // Further frames must not deliver a callback a second time.
    Frames(3);
    EXPECT_EQ(order.size(), 3u);
}

TEST_F(FakeHttpClientTest, RequestSentDuringAFrameNeverCompletesInThatFrame) {
    http.Respond("http://a/x", Ok("x"));
    int calls = 0;
    int64_t doneFrame = 0;
    // Sent from the Update phase: the Routines phase of the same frame must not deliver it.
    int hook = engine::Engine::AddHook(engine::FramePhase::Update, [&] {
        // The hook runs in every frame but sends only in frame 2. Frames(2) therefore ends with
        // the request still waiting, and frame 3 delivers it.
        if (engine::Time::frameCount() == 2)
            http.Send(Get("http://a/x"), [&](const HttpResponse&) {
                ++calls;
                doneFrame = engine::Time::frameCount();
            });
    });
    Frames(2);
    EXPECT_EQ(calls, 0);
    Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(doneFrame, 3);
    // The hook captures locals by reference, so it must be gone before they leave scope.
    engine::Engine::RemoveHook(hook);
}

TEST_F(FakeHttpClientTest, ResetDropsCompletionsStillWaiting) {
    http.Respond("http://a/x", Ok("x"));
    bool called = false;
    http.Send(Get("http://a/x"), [&](const HttpResponse&) { called = true; });
    EXPECT_EQ(engine::HttpCompletions::pendingCount(), 1u);
    engine::Engine::Reset();
    EXPECT_EQ(engine::HttpCompletions::pendingCount(), 0u);
    Frames(2);
    EXPECT_FALSE(called);
}

TEST_F(FakeHttpClientTest, DownloadTurnsNonSuccessStatusIntoAnError) {
    struct Case {
        int64_t status;
        bool ok;
    };
    const Case cases[] = {{200, true}, {204, true}, {304, false}, {404, false}, {500, false}};
    for (const auto& c : cases) {
        // The explicit length 5 keeps the trailing zero byte, which a plain C string would lose,
        // so the body check proves binary data survives. Scripting the same URL again replaces its
        // standing answer.
        http.Respond("http://a/pic.png", Ok(std::string("\x89PNG\0", 5), c.status));
        std::optional<HttpResponse> got;
        http.Download("http://a/pic.png", [&](const HttpResponse& r) { got = r; });
        Frame();
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->error.empty(), c.ok) << c.status;
        EXPECT_EQ(got->status, c.status);
        if (c.ok) {
            EXPECT_EQ(got->body, std::string("\x89PNG\0", 5));
        }
    }
    EXPECT_EQ(http.requests().back().timeoutSeconds, HttpClient::kDownloadTimeoutSeconds);
}

TEST_F(FakeHttpClientTest, InstalledClientIsTheOneEveryoneGets) {
    auto fake = std::make_shared<FakeHttpClient>();
    HttpClient::Set(fake);
    EXPECT_EQ(&HttpClient::Get(), fake.get());
    // Setting null uninstalls the fake, yet Get still returns a client.
    HttpClient::Set(nullptr);
    EXPECT_NE(&HttpClient::Get(), fake.get());
}

}  // namespace
