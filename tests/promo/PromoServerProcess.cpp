/*
 * Runs the promotion server as a child process and steers it over HTTP. The constructor learns the
 * server's address from the first line on its standard output; if that fails, m_base stays empty
 * and ok() is false, so ok() comes before any request. The steering methods all go through
 * control() and report success only on status 200. The destructor stops the child and waits for
 * it.
 */
#include "tests/promo/PromoServerProcess.h"

#include <arpa/inet.h>
#include <csignal>
#include <curl/curl.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program. It is passed on so that the child gets the same
// environment.
extern char** environ;

namespace {

// libcurl may deliver one answer in several pieces, hence the append. Returning any other number
// than the bytes received would abort the transfer.
size_t collect(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

// Keeps a value inside its own query parameter: "/a?b" becomes "%2Fa%3Fb". If libcurl cannot
// escape it, the result is empty.
std::string escape(const std::string& text) {
    std::string out;
    if (char* escaped = curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size()))) {
        out = escaped;
        curl_free(escaped);
    }
    return out;
}

} // namespace

std::string PromoServerProcess::fixturesFolder() { return TABLORA_SOURCE_DIR "/tests/promo/fixtures"; }

PromoServerProcess::PromoServerProcess(const std::string& root) {
    int out[2];
    if (::pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in this order in the child: the pipe becomes standard output first, and only
    // then are both original descriptors closed.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::string script = TABLORA_SOURCE_DIR "/tools/promo-server/promo_server.py";
    std::vector<std::string> words = {"python3", script, "--port", "0", "--root", root, "--control", "--quiet"};
    std::vector<char*> argv;
    // argv points into the strings of `words`, which must stay unchanged until the spawn; the list
    // has to end with a null pointer.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int spawned = ::posix_spawnp(&m_pid, "python3", &actions, nullptr, argv.data(), environ);
    // The parent's write end is closed next. While it stayed open, a child that died early would
    // not cause an end of file on the pipe.
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        // The destructor takes a positive pid as a running child, so a failed spawn must not leave
        // one here.
        m_pid = -1;
        ::close(out[0]);
        return;
    }
    // The first line: "promo-server: listening on http://127.0.0.1:PORT".
    std::string line;
    // Reads byte by byte up to the first newline. Ten seconds without a byte, an error or the end
    // of the pipe ends the loop early.
    for (char c; line.find('\n') == std::string::npos;) {
        pollfd entry{out[0], POLLIN, 0};
        if (::poll(&entry, 1, 10000) <= 0 || ::read(out[0], &c, 1) != 1) break;
        line.push_back(c);
    }
    ::close(out[0]);
    const size_t at = line.find("http://");
    // The base has no slash at its end, so the paths added to it start with one.
    if (at != std::string::npos) m_base = line.substr(at, line.find('\n') - at);
}

PromoServerProcess::~PromoServerProcess() {
    // The check matters: kill() with -1 would signal every process it may reach. waitpid() then
    // collects the child so that no zombie is left.
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
    }
}

std::string PromoServerProcess::control(const std::string& pathAndQuery, const std::string* post, long* status) {
    std::string answer;
    CURL* curl = curl_easy_init();
    if (!curl) return answer;
    const std::string address = m_base + pathAndQuery;
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 10000L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer);
    if (post) {
        // libcurl does not copy these bytes, so `post` must live until the request is done. The
        // explicit size lets zero bytes through.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, post->data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(post->size()));
    }
    // The status stays 0 when the transfer fails, so callers comparing with 200 see a failure.
    long code = 0;
    if (curl_easy_perform(curl) == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    curl_easy_cleanup(curl);
    if (status) *status = code;
    return answer;
}

bool PromoServerProcess::reset() {
    long status = 0;
    control("/_control/reset", nullptr, &status);
    return status == 200;
}

bool PromoServerProcess::fault(const std::string& path, const std::string& fault, double seconds) {
    long status = 0;
    control("/_control/fault?path=" + escape(path) + "&fault=" + escape(fault) +
                "&seconds=" + std::to_string(seconds),
            nullptr, &status);
    return status == 200;
}

bool PromoServerProcess::body(const std::string& path, const std::string& bytes) {
    long status = 0;
    control("/_control/body?path=" + escape(path), &bytes, &status);
    return status == 200;
}

bool PromoServerProcess::picture(const std::string& path, int width, int height) {
    long status = 0;
    control("/_control/picture?path=" + escape(path) + "&w=" + std::to_string(width) + "&h=" + std::to_string(height),
            nullptr, &status);
    return status == 200;
}

std::vector<std::string> PromoServerProcess::log() {
    std::vector<std::string> lines;
    std::istringstream in(control("/_control/log"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

int PromoServerProcess::count(const std::string& path) {
    int n = 0;
    // The query is cut off before comparing: "/img/a.png?v=2" counts for "/img/a.png". A line
    // without "?" is compared whole.
    for (const std::string& line : log())
        if (line.substr(0, line.find('?')) == path) ++n;
    return n;
}

int PromoServerProcess::closedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    // Binding to port 0 lets the system choose a free port, and getsockname() tells which. If any
    // step fails, the result is 0.
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (fd >= 0) ::close(fd);
    return port;
}
