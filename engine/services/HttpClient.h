#pragma once
// HTTP GET on a worker thread (libcurl). Requests run one at a time in the
// order they were made; each completion is delivered on the game thread at
// the start of a frame (Director::runOnMainThread), never inside get().
// Only http and https URLs are fetched (redirects likewise). A transfer is
// bounded by a connect time-out, a total time-out and a body size cap.
// Requests still pending at shutdown get no completion.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

struct HttpResponse {
    bool succeeded = false; // a 2xx status and the whole body
    long status = 0;        // the HTTP status, 0 when none arrived
    std::string body;       // what arrived (also for error statuses)
    std::string tag;        // the tag given to get()
    std::string error;      // why it failed, empty on success
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static HttpClient* getInstance();
    ~HttpClient();

    // Queues a GET; callback (may be empty) receives the response on the
    // game thread. The worker starts on first use (again after shutdown).
    void get(const std::string& url, const std::string& tag, Callback callback);

    // Limits for requests started afterwards. Seconds may be fractional;
    // zero or less restores the default.
    static void setDefaultTimeouts(double connectSeconds, double totalSeconds);
    static void setMaxBodySize(size_t bytes);
    static constexpr double kDefaultConnectSeconds = 10;
    static constexpr double kDefaultTotalSeconds = 30;
    static constexpr size_t kDefaultMaxBodySize = 8 * 1024 * 1024;

    // Aborts the running transfer, drops queued requests and joins the
    // worker. Called at exit; tests call it between cases.
    void shutdown();

private:
    struct Request {
        std::string url;
        std::string tag;
        Callback callback;
    };

    HttpClient();
    void run();
    HttpResponse perform(void* curl, const Request& request);

    void* m_multi = nullptr; // the worker's CURLM; woken by shutdown()
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Request> m_queue;
    std::thread m_worker;
    std::atomic<bool> m_stopping{false};
};

} // namespace engine
