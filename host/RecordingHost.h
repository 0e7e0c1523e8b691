#pragma once
// A host that carries out nothing and keeps every call, in order, for tests
// and the driver.

#include "host/Host.h"

#include <array>
#include <string>
#include <vector>

class RecordingHost : public Host {
public:
    struct Calls {
        std::vector<int> codes;               // tesseraSendMessage
        std::vector<std::string> statistics;  // sendStatistics
        std::vector<std::string> urls;        // openUrl
        std::vector<std::array<int, 4>> gameMessages; // sendGameMessage
        std::vector<int> loadFinished;        // Splash.loadFinish
    };

    void sendMessage(int code) override { m_calls.codes.push_back(code); }
    void sendStatistics(const std::string& event) override { m_calls.statistics.push_back(event); }
    void openUrl(const std::string& url) override { m_calls.urls.push_back(url); }
    void sendGameMessage(int a, int b, int c, int d) override { m_calls.gameMessages.push_back({a, b, c, d}); }
    void loadFinish(int value) override { m_calls.loadFinished.push_back(value); }

    // What arrived since the last take().
    const Calls& calls() const { return m_calls; }
    // Hands over what arrived and starts afresh.
    Calls take();

private:
    Calls m_calls;
};
