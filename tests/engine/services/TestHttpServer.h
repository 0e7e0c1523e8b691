#pragma once
// A tiny HTTP server on 127.0.0.1 for tests: one thread, one connection at a
// time. For each request it asks the handler for the raw bytes to send (or
// for silence: the connection is then held open, unanswered, until stop()).

#include <atomic>
#include <functional>
#include <string>
#include <thread>

class TestHttpServer {
public:
    struct Reply {
        std::string raw;     // status line, headers and body as sent
        bool silent = false; // never answer
    };
    using Handler = std::function<Reply(const std::string& path)>;

    explicit TestHttpServer(Handler handler);
    ~TestHttpServer();

    // "http://127.0.0.1:<port>" + path.
    std::string url(const std::string& path) const;
    int requestCount() const { return m_requests; }
    void stop();

    // A complete response with a Content-Length.
    static Reply respond(int status, const std::string& body);
    // A port that refuses connections (bound, then released).
    static int closedPort();

private:
    void serve();
    void handle(int client);

    Handler m_handler;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_requests{0};
    std::thread m_thread;
};
