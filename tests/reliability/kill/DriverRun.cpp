#include "DriverRun.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

} // namespace

DriverRun runDriver(const std::vector<std::string>& argv, const DriverScript& script, std::optional<KillPlan> plan) {
    DriverRun run;
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) {
        std::perror("pipe");
        std::exit(2);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> words = argv;
    std::vector<char*> args;
    for (std::string& w : words) args.push_back(w.data());
    args.push_back(nullptr);
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, words[0].c_str(), &actions, nullptr, args.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", words[0].c_str());
        std::exit(2);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    // Each part is written at once (a pipe holds far more); a driver killed
    // early loses the rest.
    int commands = in[1];
    const auto send = [&commands](const std::string& text) {
        if (write(commands, text.data(), text.size()) < 0 && errno != EPIPE) std::perror("write");
    };
    const auto sendTail = [&] {
        send(script.tail);
        close(commands);
        commands = -1;
    };
    send(script.head);
    if (script.headAnswers == 0) sendTail();

    std::string pending;
    char buffer[4096];
    std::optional<Clock::time_point> deadline;
    if (plan && plan->afterAnswers == 0) deadline = start + plan->delay;
    for (;;) {
        int wait = -1;
        if (!run.killed && deadline) {
            const auto left = std::chrono::duration_cast<std::chrono::microseconds>(*deadline - Clock::now());
            if (left.count() <= 0) {
                kill(pid, SIGKILL);
                run.killed = true;
            } else {
                wait = static_cast<int>((left.count() + 999) / 1000);
            }
        }
        pollfd fd{out[0], POLLIN, 0};
        if (poll(&fd, 1, wait) == 0) continue;
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        pending.append(buffer, static_cast<size_t>(n));
        for (size_t at; (at = pending.find('\n')) != std::string::npos; pending.erase(0, at + 1)) {
            run.answers.push_back(nlohmann::json::parse(pending.substr(0, at), nullptr, false));
            run.answerSeconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
            if (commands >= 0 && run.answers.size() == script.headAnswers) sendTail();
            if (plan && !deadline && run.answers.size() == plan->afterAnswers) deadline = Clock::now() + plan->delay;
        }
    }
    if (commands >= 0) close(commands);
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.killed = run.killed && WIFSIGNALED(status);
    if (WIFEXITED(status)) run.exitStatus = WEXITSTATUS(status);
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return run;
}
