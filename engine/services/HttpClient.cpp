/*
 * Downloads URLs one at a time on a worker thread. get() queues a request and starts the worker
 * when there is none; run() takes requests in order, perform() drives curl for each, and the
 * response is posted to the main thread. The mutex guards the queue, and the stop flag ends both
 * the wait for work and a running transfer. The limits are process-wide atomics read as each
 * transfer starts, so a change leaves a running one alone.
 */
#include "engine/services/HttpClient.h"

#include "engine/core/Director.h"

#include <curl/curl.h>
#include <strings.h>

namespace engine {

namespace {

std::atomic<double> g_connectSeconds{HttpClient::kDefaultConnectSeconds};
std::atomic<double> g_totalSeconds{HttpClient::kDefaultTotalSeconds};
std::atomic<size_t> g_maxBodySize{HttpClient::kDefaultMaxBodySize};

struct BodySink {
    std::string* body;
    size_t cap;
    bool overflow = false;
};

// curl hands over the body in pieces. The check comes before the append, so the body never exceeds
// the cap: with a cap of 10 and 8 bytes held, a piece of 2 fits and one of 3 is refused.
size_t appendBody(char* data, size_t size, size_t count, void* context) {
    auto* sink = static_cast<BodySink*>(context);
    const size_t bytes = size * count;
    if (sink->body->size() + bytes > sink->cap) {
        sink->overflow = true;
        return 0; // aborts the transfer
    }
    sink->body->append(data, bytes);
    return bytes;
}

bool isHttpUrl(const std::string& url) {
    return strncasecmp(url.c_str(), "http://", 7) == 0 || strncasecmp(url.c_str(), "https://", 8) == 0;
}

long toMilliseconds(double seconds) { return static_cast<long>(seconds * 1000); }

} // namespace

HttpClient* HttpClient::getInstance() {
    // The director is built first so that it outlives the client's worker.
    Director::getInstance();
    static HttpClient instance;
    return &instance;
}

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    // The worker must be joined before the multi handle it uses is freed.
    shutdown();
    curl_multi_cleanup(static_cast<CURLM*>(m_multi));
    curl_global_cleanup();
}

void HttpClient::setDefaultTimeouts(double connectSeconds, double totalSeconds) {
    g_connectSeconds = connectSeconds > 0 ? connectSeconds : kDefaultConnectSeconds;
    g_totalSeconds = totalSeconds > 0 ? totalSeconds : kDefaultTotalSeconds;
}

void HttpClient::setMaxBodySize(size_t bytes) { g_maxBodySize = bytes > 0 ? bytes : kDefaultMaxBodySize; }

void HttpClient::get(const std::string& url, const std::string& tag, Callback callback) {
    std::lock_guard lock(m_mutex);
    // Not joinable means never started or already joined by shutdown(), so the stop flag is
    // lowered before the new worker can read it.
    if (!m_worker.joinable()) {
        m_stopping = false;
        m_worker = std::thread(&HttpClient::run, this);
    }
    m_queue.push_back({url, tag, std::move(callback)});
    m_wake.notify_one();
}

void HttpClient::shutdown() {
    {
        // Raising the flag under the lock keeps run() from missing the wake-up between testing its
        // condition and going to sleep.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_queue.clear();
    }
    m_wake.notify_one();
    // The worker may be waiting on the condition or inside curl_multi_poll, and each needs its own
    // wake-up.
    curl_multi_wakeup(static_cast<CURLM*>(m_multi));
    if (m_worker.joinable()) m_worker.join();
}

void HttpClient::run() {
    CURL* curl = curl_easy_init();
    for (;;) {
        Request request;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_stopping) break;
            request = std::move(m_queue.front());
            m_queue.pop_front();
        }
        // The transfer runs unlocked, so get() does not wait for the network.
        HttpResponse response = perform(curl, request);
        std::lock_guard lock(m_mutex);
        // shutdown() may have begun during the transfer; its completion is then dropped.
        if (m_stopping) break;
        if (request.callback)
            Director::getInstance()->runOnMainThread(
                [callback = std::move(request.callback), response = std::move(response)] { callback(response); });
    }
    curl_easy_cleanup(curl);
}

HttpResponse HttpClient::perform(void* handle, const Request& request) {
    HttpResponse response;
    response.tag = request.tag;
    CURL* curl = static_cast<CURL*>(handle);
    if (!curl) {
        response.error = "cannot start a transfer";
        return response;
    }
    if (!isHttpUrl(request.url)) {
        response.error = "not an http or https URL";
        return response;
    }

    BodySink sink{&response.body, g_maxBodySize};
    char errorText[CURL_ERROR_SIZE] = "";
    curl_easy_reset(curl);
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, toMilliseconds(g_connectSeconds));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, toMilliseconds(g_totalSeconds));
    // Refuses early when the server announces a larger size; appendBody covers bodies of
    // unannounced length.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(sink.cap));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);

    CURLM* multi = static_cast<CURLM*>(m_multi);
    curl_multi_add_handle(multi, curl);
    // Stands when the loop ends without a finished message, so a stopped transfer counts as
    // failed.
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    for (int running = 1; running > 0 && !m_stopping;) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) break;
        if (running > 0) curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    int pending = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &pending))
        if (message->msg == CURLMSG_DONE && message->easy_handle == curl) result = message->data.result;
    curl_multi_remove_handle(multi, curl);

    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    // Overflow is tested first because curl reports it only as a general write error.
    if (sink.overflow)
        response.error = "body larger than " + std::to_string(sink.cap) + " bytes";
    else if (result != CURLE_OK)
        response.error = errorText[0] ? errorText : curl_easy_strerror(result);
    else if (response.status < 200 || response.status > 299)
        response.error = "HTTP status " + std::to_string(response.status);
    response.succeeded = response.error.empty();
    return response;
}

} // namespace engine
