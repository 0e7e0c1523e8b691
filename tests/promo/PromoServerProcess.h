#pragma once
// tools/promo-server/promo_server.py run for a test: started with --control
// on a free port of 127.0.0.1 over a folder of fixtures, steered through its
// /_control/ requests (with libcurl, apart from the game's HTTP client) and
// stopped when the object goes.

#include <string>
#include <sys/types.h>
#include <vector>

class PromoServerProcess {
public:
    // Serves `root` (default: tests/promo/fixtures). Check ok().
    explicit PromoServerProcess(const std::string& root = fixturesFolder());
    ~PromoServerProcess();
    PromoServerProcess(const PromoServerProcess&) = delete;
    PromoServerProcess& operator=(const PromoServerProcess&) = delete;

    bool ok() const { return !m_base.empty(); }
    // "http://127.0.0.1:PORT".
    const std::string& base() const { return m_base; }
    std::string url(const std::string& path) const { return m_base + path; }

    // Forgets overrides and the request log.
    bool reset();
    // Answers `path` (without query) with a fault of promo_server.py.
    bool fault(const std::string& path, const std::string& fault, double seconds = 5);
    // Answers `path` with 200 and these bytes.
    bool body(const std::string& path, const std::string& bytes);
    // Answers `path` with a width × height PNG.
    bool picture(const std::string& path, int width, int height);
    // The requests so far ("path?query"), control requests left out.
    std::vector<std::string> log();
    // How many logged requests had this path (query ignored).
    int count(const std::string& path);

    static std::string fixturesFolder();
    // A port of 127.0.0.1 that refuses connections (bound, then released).
    static int closedPort();

private:
    std::string control(const std::string& pathAndQuery, const std::string* post = nullptr, long* status = nullptr);

    pid_t m_pid = -1;
    std::string m_base;
};
