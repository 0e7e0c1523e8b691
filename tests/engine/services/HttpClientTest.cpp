#include "engine/services/HttpClient.h"

#include "engine/core/Director.h"
#include "tests/engine/services/TestHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance()->reset();
        HttpClient::setDefaultTimeouts(2, 5);
        HttpClient::setMaxBodySize(HttpClient::kDefaultMaxBodySize);
    }
    void TearDown() override {
        HttpClient::getInstance()->shutdown();
        Director::getInstance()->reset();
        HttpClient::setDefaultTimeouts(HttpClient::kDefaultConnectSeconds, HttpClient::kDefaultTotalSeconds);
    }

    // Runs frames until the response arrives (or 10 s pass).
    HttpResponse fetch(const std::string& url) {
        std::optional<HttpResponse> response;
        HttpClient::getInstance()->get(url, "the-tag", [&](const HttpResponse& r) { response = r; });
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!response && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(5ms);
            Director::getInstance()->mainLoop();
        }
        EXPECT_TRUE(response.has_value()) << "no completion for " << url;
        return response.value_or(HttpResponse{});
    }
};

TEST_F(HttpClientTest, SuccessArrivesOnTheGameThreadAtTheNextFrame) {
    std::atomic<bool> answered{false};
    TestHttpServer server([&](const std::string& path) {
        auto reply = TestHttpServer::respond(200, "body of " + path);
        answered = true;
        return reply;
    });
    std::vector<std::string> completions;
    std::thread::id completionThread;
    HttpClient::getInstance()->get(server.url("/feed1"), "first", [&](const HttpResponse& r) {
        completions.push_back(r.tag + ":" + r.body);
        completionThread = std::this_thread::get_id();
        EXPECT_TRUE(r.succeeded);
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.error, "");
    });
    HttpClient::getInstance()->get(server.url("/feed2"), "second",
                                   [&](const HttpResponse& r) { completions.push_back(r.tag + ":" + r.body); });

    while (!answered) std::this_thread::sleep_for(1ms);
    std::this_thread::sleep_for(200ms); // the worker has had its chance to call back directly
    EXPECT_TRUE(completions.empty());

    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (completions.size() < 2 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(5ms);
        Director::getInstance()->mainLoop();
    }
    EXPECT_EQ(completions, (std::vector<std::string>{"first:body of /feed1", "second:body of /feed2"}));
    EXPECT_EQ(completionThread, std::this_thread::get_id());
}

TEST_F(HttpClientTest, FailuresAreNotSuccesses) {
    HttpClient::setDefaultTimeouts(0.3, 0.6);
    HttpClient::setMaxBodySize(1024);
    const std::string big(4096, 'x');
    TestHttpServer server([&](const std::string& path) -> TestHttpServer::Reply {
        if (path == "/missing") return TestHttpServer::respond(404, "not here");
        if (path == "/silent") return {"", true};
        if (path == "/big") return TestHttpServer::respond(200, big);
        if (path == "/big-chunked")
            return {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n1000\r\n" + big +
                    "\r\n0\r\n\r\n"};
        if (path == "/exact") return TestHttpServer::respond(200, big.substr(0, 1024));
        if (path == "/to-file")
            return {"HTTP/1.1 302 Found\r\nLocation: file:///etc/hostname\r\nContent-Length: 0\r\n\r\n"};
        if (path == "/truncated") return {"HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\nshort"};
        return TestHttpServer::respond(200, "ok");
    });
    const struct {
        std::string url;
        long status;
    } cases[] = {
        {server.url("/missing"), 404},
        {server.url("/silent"), 0},
        {server.url("/big"), 200},
        {server.url("/big-chunked"), 200},
        {server.url("/truncated"), 200},
        {server.url("/to-file"), 302},
        {"http://127.0.0.1:" + std::to_string(TestHttpServer::closedPort()) + "/", 0},
        {"file:///etc/hostname", 0},
        {"not a url", 0},
    };
    for (const auto& c : cases) {
        const HttpResponse response = fetch(c.url);
        EXPECT_FALSE(response.succeeded) << c.url;
        EXPECT_EQ(response.status, c.status) << c.url;
        EXPECT_FALSE(response.error.empty()) << c.url;
        EXPECT_EQ(response.tag, "the-tag") << c.url;
        EXPECT_LE(response.body.size(), 1024u) << c.url;
    }
    EXPECT_EQ(fetch(server.url("/missing")).body, "not here");
    const HttpResponse exact = fetch(server.url("/exact")); // the cap itself is allowed
    EXPECT_TRUE(exact.succeeded);
    EXPECT_EQ(exact.body.size(), 1024u);
    EXPECT_TRUE(fetch(server.url("/fine")).succeeded); // and the client is still usable
}

TEST_F(HttpClientTest, ShutdownDropsPendingRequestsAndTheClientRestarts) {
    TestHttpServer silent([](const std::string&) { return TestHttpServer::Reply{"", true}; });
    bool called = false;
    HttpClient::getInstance()->get(silent.url("/a"), "a", [&](const HttpResponse&) { called = true; });
    HttpClient::getInstance()->get(silent.url("/b"), "b", [&](const HttpResponse&) { called = true; });
    while (silent.requestCount() == 0) std::this_thread::sleep_for(1ms);
    HttpClient::getInstance()->shutdown(); // aborts the running transfer at once
    Director::getInstance()->mainLoop();
    EXPECT_FALSE(called);
    silent.stop();

    TestHttpServer server([](const std::string&) { return TestHttpServer::respond(200, "again"); });
    EXPECT_EQ(fetch(server.url("/")).body, "again");
}

} // namespace
} // namespace engine
