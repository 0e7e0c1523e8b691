#include "Monkey.h"

#include "Invariants.h"
#include "Progress.h"

#include "driver/commands/TableAccess.h"
#include "driver/core/CommandInterpreter.h"
#include "driver/core/DriverSession.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/services/Clock.h"
#include "frontend/SettingLayer.h"
#include "map/LevelLayer.h"
#include "table/GameLayer.h"

#include <cstdio>
#include <deque>
#include <fstream>
#include <random>
#include <set>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

constexpr int64_t kStartClock = 1'700'000'000;
constexpr float kScreenWidth = 720, kScreenHeight = 1280;
// Commands kept for the report of a fault.
constexpr size_t kRecentLines = 40;
// Events between two comparisons of the map's stars with the store.
constexpr int64_t kStoreCheckEvery = 500;
// Places of the keyboard's a check of progress touches at most.
constexpr size_t kProbeTouches = 25;
// Chunks of 20 frames a check of progress waits for a deal to end (30 s).
constexpr int kDealChunks = 90;

class Monkey {
public:
    Monkey(const MonkeyOptions& options, DriverSession& session)
        : m_options(options), m_session(session), m_interpreter(session), m_random(options.seed) {
        if (!options.scriptPath.empty()) m_script.open(options.scriptPath);
    }

    int run() {
#if defined(__SANITIZE_ADDRESS__)
        // A sanitizer report ends the process: name the event it came at.
        s_running = this;
        __sanitizer_set_death_callback([] {
            if (s_running) s_running->fail("the sanitizer report above");
        });
#endif
        std::fprintf(stderr, "tablora_monkey: seed %llu, %lld events\n", static_cast<unsigned long long>(m_options.seed),
                     static_cast<long long>(m_options.events));
        send("launch");
        for (m_event = 0; m_event < m_options.events; ++m_event) {
            playEvent();
            std::optional<std::string> fault =
                (m_event + 1) % kStoreCheckEvery == 0 ? m_invariants.checkStore() : m_invariants.check();
            if (!fault && (m_event + 1) % m_options.probeEvery == 0) fault = probeProgress();
            if (fault) return fail(*fault);
            noteCoverage();
        }
        if (auto fault = m_invariants.checkStore()) return fail(*fault);
        report();
        return 0;
    }

private:
    // --- sending ------------------------------------------------------------
    void send(const std::string& line) {
        m_recent.push_back(line);
        if (m_recent.size() > kRecentLines) m_recent.pop_front();
        if (m_script.is_open()) m_script << line << '\n';
        const std::string answer = m_interpreter.execute(line);
        if (answer.find("\"error\"") != std::string::npos) ++m_refused;
        ++m_lines;
    }

    int fail(const std::string& fault) {
        std::fprintf(stderr, "tablora_monkey: FAULT at event %lld of seed %llu: %s\n", static_cast<long long>(m_event),
                     static_cast<unsigned long long>(m_options.seed), fault.c_str());
        std::fprintf(stderr, "the last commands (oldest first):\n");
        for (const std::string& line : m_recent) std::fprintf(stderr, "  %s\n", line.c_str());
        std::fprintf(stderr, "reproduce: tablora_monkey --seed %llu --events %lld --script run.txt\n",
                     static_cast<unsigned long long>(m_options.seed), static_cast<long long>(m_event + 1));
        if (m_script.is_open()) m_script.flush();
        return 1;
    }

    // --- choosing -------------------------------------------------------------
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_random) < p; }
    static std::string point(engine::Vec2 p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
    std::string anywhere() {
        return std::to_string(uniform(0, static_cast<int>(kScreenWidth))) + " " +
               std::to_string(uniform(0, static_cast<int>(kScreenHeight)));
    }
    std::string somewhereTouchable() {
        const std::vector<engine::Vec2> points = touchPoints(m_session);
        if (points.empty()) return anywhere();
        return point(points[static_cast<size_t>(uniform(0, static_cast<int>(points.size()) - 1))]);
    }
    // Mostly the frontier or just below it, so that won levels move it on
    // one by one past the prize-box levels; now and then any level.
    int someLevel() {
        const int frontier = std::min(LevelLayer::getFrontierLevel(), LevelLayer::kLevelCount);
        const int roll = uniform(0, 9);
        if (roll < 6) return std::max(1, frontier - (chance(0.7) ? 0 : uniform(1, 5)));
        if (roll < 8) return uniform(1, 12);
        return uniform(1, LevelLayer::kLevelCount);
    }

    // One event: a few command lines at most.
    void playEvent() {
        if (!m_followUp.empty()) {
            send(m_followUp);
            m_followUp.clear();
            return;
        }
        GameLayer* table = runningTable();
        const bool onMap = m_session.findNode("LevelLayer", false) != nullptr;
        const int roll = uniform(0, 999);
        if (roll < 400) return send("touch " + somewhereTouchable());
        if (roll < 450) return send("touch " + anywhere());
        if (roll < 490) {
            const std::string from = chance(0.5) ? somewhereTouchable() : anywhere();
            return send("drag " + from + " " + anywhere() + " " + std::to_string(uniform(1, 15)));
        }
        if (roll < 530) return send("key back");
        if (roll < 580) {
            static const char* keys[] = {"left", "right", "up", "down", "enter", "space", "tab", "shift-tab", "escape", "h"};
            return send(std::string("key ") + keys[uniform(0, 9)]);
        }
        if (roll < 730) return send("frames " + std::to_string(uniform(1, 30)));
        if (roll < 740) return send("frames " + std::to_string(uniform(120, 360)));
        if (roll < 755) {
            send("background");
            if (chance(0.5)) jumpClock();
            return send("foreground");
        }
        if (roll < 785) return jumpClock();
        if (roll < 840) return hostCallback();
        if (roll < 850) return send("open-level " + std::to_string(someLevel()) +
                                    (chance(0.3) ? " " + std::to_string(uniform(0, 1)) + " " +
                                                       std::to_string(uniform(0, 1)) + " " + std::to_string(uniform(0, 1))
                                                 : std::string()));
        if (roll < 860) return send("open-map " + std::to_string(chance(0.5) ? 0 : someLevel()));
        // The shop and the achievements open straight away, as from their
        // buttons: only where those can be reached, with no window open.
        const bool bare = openWindowNames().empty() && SettingLayer::getInstance()->isClosed();
        if (roll < 870 && bare) return send(std::string("shop-open ") + (chance(0.5) ? "coins" : "boosters"));
        if (roll < 874 && bare) return send("open-achievements");
        if (table) {
            const rules::StageState& state = table->getState();
            if (roll < 930 && state.hintA >= 0 && state.hintB >= 0) {
                // The hinted pair: a player who plays on, so levels get won.
                m_followUp = "pick " + std::to_string(state.hintB);
                return send("pick " + std::to_string(state.hintA));
            }
            if (roll < 945) return send("stock");
            if (roll < 950) {
                // A run through the stock, so that it runs out and the
                // out-of-moves offers come up.
                for (int k = uniform(3, 8); k > 0; --k) {
                    send("stock");
                    send("frames 8");
                }
                return;
            }
            if (roll < 965) return send(chance(0.5) ? "undo" : std::string("booster ") + (chance(0.5) ? "shuffle" : "joker"));
            if (roll < 985) {
                // Ends the level: a win with 0 … 3 stars or a loss.
                const bool won = chance(0.6);
                return send("end-level " + std::to_string(uniform(0, 40000)) + " " +
                            std::to_string(won ? 0 : uniform(1, 30)) + (chance(0.5) ? " true" : " false"));
            }
        }
        if (onMap) {
            if (roll < 940) return send("tap-level " + std::to_string(std::min(LevelLayer::getFrontierLevel(), LevelLayer::kLevelCount) -
                                                                   (chance(0.5) ? 0 : uniform(0, 5))));
            if (roll < 960) return send("scroll-map " + std::to_string(uniform(0, 100)));
        }
        send("frames " + std::to_string(uniform(1, 30)));
    }

    void jumpClock() {
        static const int spans[] = {60, 3600, 86400, 7 * 86400};
        const int64_t span = spans[uniform(0, 3)];
        const int64_t delta = std::uniform_int_distribution<int64_t>(1, span)(m_random) * (chance(0.7) ? 1 : -1);
        send("clock " + std::to_string(engine::Clock::nowSeconds() + delta));
    }

    void hostCallback() {
        switch (uniform(0, 5)) {
        case 0: return send("host video-status " + std::to_string(uniform(0, 1)));
        case 1: return send("host video-watched");
        case 2: return send("host bought " + std::to_string(uniform(1, 15)));
        case 3: return send("host offerwall " + std::to_string(uniform(1, 15)));
        case 4: return send("host big-ad");
        default: return send("frames 1");
        }
    }

    // --- never stuck ------------------------------------------------------------
    // Some input leads on from here: frames alone (a transition or an
    // animation that ends), else one of the touchable places or the Back
    // key changes what the player can see or do. The probing inputs are
    // played for real, so the run goes on from where they led.
    std::optional<std::string> probeProgress() {
        const uint64_t before = progressFingerprint(m_session);
        // The deal of a big level runs for several seconds and changes
        // nothing the digest sees until it ends: wait for it.
        for (int chunk = 0; chunk < 10 || (dealing() && chunk < kDealChunks); ++chunk) {
            send("frames 20");
            if (progressFingerprint(m_session) != before) return std::nullopt;
        }
        // What the keyboard offers first, then the Back key, then every
        // other button a touch might reach.
        std::vector<engine::Vec2> offered = touchPoints(m_session), buttons = buttonPoints();
        std::shuffle(offered.begin(), offered.end(), m_random);
        std::shuffle(buttons.begin(), buttons.end(), m_random);
        std::vector<std::string> inputs;
        for (engine::Vec2 p : offered) inputs.push_back("touch " + point(p));
        if (inputs.size() > kProbeTouches) inputs.resize(kProbeTouches);
        inputs.push_back("key back");
        for (engine::Vec2 p : buttons) inputs.push_back("touch " + point(p));
        for (const std::string& input : inputs) {
            send(input);
            if (auto fault = m_invariants.check()) return fault;
            send("frames 20");
            if (auto fault = m_invariants.check()) return fault;
            if (progressFingerprint(m_session) != before) return std::nullopt;
        }
        return "stuck: " + describeState(m_session) + "; " + std::to_string(offered.size()) + " places offered, " +
               std::to_string(buttons.size()) + " buttons and the Back key change nothing";
    }

    static bool dealing() {
        const GameLayer* table = runningTable();
        return table && table->isDealing();
    }

    // --- coverage -----------------------------------------------------------------
    void noteCoverage() {
        m_seen.insert(sceneName());
        if (!SettingLayer::getInstance()->isClosed()) m_seen.insert("SettingLayer");
        for (const std::string& name : openWindowNames()) m_seen.insert(name);
        if (GameLayer* table = runningTable()) m_levels.insert(table->getLevel());
    }

    void report() const {
        std::fprintf(stderr,
                     "tablora_monkey: seed %llu passed: %lld events, %lld commands (%lld refused), %llu frames, "
                     "%zu levels played\n",
                     static_cast<unsigned long long>(m_options.seed), static_cast<long long>(m_options.events),
                     static_cast<long long>(m_lines), static_cast<long long>(m_refused),
                     static_cast<unsigned long long>(engine::Director::getInstance()->getTotalFrames()),
                     m_levels.size());
        std::string seen;
        for (const std::string& name : m_seen) seen += (seen.empty() ? "" : " ") + name;
        std::fprintf(stderr, "seen: %s\n", seen.c_str());
        std::string reopened;
        for (const auto& [name, count] : m_invariants.reopenings())
            reopened += " " + name + " " + std::to_string(count);
        if (!reopened.empty()) std::fprintf(stderr, "opened again while open:%s\n", reopened.c_str());
    }

    static inline Monkey* s_running = nullptr;
    const MonkeyOptions& m_options;
    DriverSession& m_session;
    CommandInterpreter m_interpreter;
    std::mt19937_64 m_random;
    Invariants m_invariants;
    std::ofstream m_script;
    std::deque<std::string> m_recent;
    std::string m_followUp;
    int64_t m_event = 0;
    int64_t m_lines = 0;
    int64_t m_refused = 0;
    std::set<std::string> m_seen;
    std::set<int> m_levels;
};

} // namespace

int runMonkey(const MonkeyOptions& options) {
    // The game's log would flood a long run; a fault report does not need it.
    engine::setLogSink([](const std::string&) {});
    DriverSession::Options session;
    session.dataDir = options.dataDir;
    session.seed = static_cast<long>(options.seed);
    session.clock = kStartClock;
    session.language = "en";
    DriverSession game(session);
    if (!game.ok()) {
        std::fprintf(stderr, "tablora_monkey: %s\n", game.error().c_str());
        return 2;
    }
    return Monkey(options, game).run();
}
