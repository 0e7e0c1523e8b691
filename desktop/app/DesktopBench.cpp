// DesktopApp: the benchmark (--bench N): frame times of a scene, then the
// process's CPU use while it rests.

#include "desktop/app/DesktopApp.h"

#include "desktop/app/DesktopWindow.h"
#include "desktop/app/FrameStats.h"
#include "desktop/sdl/SdlRenderer.h"
#include "driver/core/CommandInterpreter.h"
#include "engine/core/Director.h"
#include "levels/StageData.h"

#include <SDL.h>

#include <sys/resource.h>

#include <cstdio>
#include <ctime>
#include <iostream>

namespace desktop {

namespace {

// Rest before the CPU use is measured, and how long it is measured.
constexpr auto kSettle = std::chrono::seconds(8);
constexpr auto kMeasured = std::chrono::seconds(10);

// CPU time this thread has used so far, so only the difference between two readings is of use.
// Time spent blocked or preempted does not count, which a wall clock would include.
double threadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// Processor time of the whole process (every thread), in seconds.
double processSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Microseconds become a fraction of a second: 2 s and 500000 µs give 2.5.
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    // User and system time are added, so work the kernel does on the process's behalf counts too.
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace

// Sets up a scene, times benchFrames frames back to back and prints their figures, then calls
// play() twice: once to settle, once to be measured. The order matters, because the resting
// figures describe the scene that the timed frames leave behind.
void DesktopApp::runBench() {
    std::string scene;
    if (!m_options.script.empty()) {
        runScript();
        scene = "the scene " + m_options.script + " leaves";
    } else {
        int level = 1;
        // The strict comparison keeps the lowest-numbered level on a tie. A level given in the
        // options replaces this pick.
        for (int l = 1; l <= StageData::kLevelCount; ++l)
            if (StageData::positionCount(l) > StageData::positionCount(level)) level = l;
        if (m_options.level) level = *m_options.level;
        std::string answer = m_interpreter->execute("open-level " + std::to_string(level));
        // An error answer is reported but does not stop the run; the frames are then timed on
        // whatever scene is showing.
        if (answer.rfind("{\"error\"", 0) == 0) std::cerr << answer << std::endl;
        scene = "level " + std::to_string(level) + " (" + std::to_string(StageData::positionCount(level)) +
                " positions)";
    }

    engine::Director* director = engine::Director::getInstance();
    FrameStats stats(static_cast<size_t>(m_options.benchFrames));
    FrameStats cpu(static_cast<size_t>(m_options.benchFrames)); // this thread's own time: steadier on a busy machine
    size_t quads = 0, batches = 0;
    for (int i = 0; i < m_options.benchFrames; ++i) {
        SDL_Event event;
        // Events are taken off the queue and dropped, so input cannot change what is measured.
        // This happens before the clocks are read and adds nothing to the frame time.
        while (SDL_PollEvent(&event)) {
        }
        Clock::time_point t = Clock::now();
        const double cpuStart = threadMilliseconds();
        // Each pass advances the game by the same fixed step however long the last one took, so
        // the number of frames decides how far the scene gets.
        director->mainLoop(engine::Director::kFrameTime);
        stats.add(millisecondsSince(t));
        cpu.add(threadMilliseconds() - cpuStart);
        // The two maxima are kept separately and may come from different frames.
        quads = std::max(quads, m_renderer->getQuadCount());
        batches = std::max(batches, m_renderer->getBatchCount());
    }
    const ViewFit& fit = m_renderer->getFit();
    const std::string& note = m_window->getRendererNote();
    std::printf("bench: %s, %zu frames, renderer %s%s%s%s, %d x %d pixels\n", scene.c_str(), stats.count(),
                m_window->getRendererName().c_str(), note.empty() ? "" : " (", note.c_str(), note.empty() ? "" : ")",
                fit.getOutputWidth(), fit.getOutputHeight());
    std::printf("frame ms: p50 %.3f  p90 %.3f  p99 %.3f  max %.3f  mean %.3f\n", stats.percentile(50),
                stats.percentile(90), stats.percentile(99), stats.max(), stats.mean());
    std::printf("frame cpu ms (this thread): p50 %.3f  p90 %.3f  p99 %.3f  max %.3f\n", cpu.percentile(50),
                cpu.percentile(90), cpu.percentile(99), cpu.max());
    std::printf("most per frame: %zu quads in %zu draw calls\n", quads, batches);
    std::printf("first frame drawn %.1f ms after start\n", m_firstFrameMs);
    std::fflush(stdout);

    // At rest: played as the program plays, frame by frame at 60 Hz.
    play(Clock::now() + kSettle);
    PlayCounts counts;
    const double cpuBefore = processSeconds();
    const Clock::time_point restStart = Clock::now();
    play(restStart + kMeasured, &counts);
    const double wall = millisecondsSince(restStart) / 1000.0;
    // Half a second of processor time over 10 s of wall time gives 5 %. Threads running at once
    // add up, so the share can exceed 100. The wall time is measured, not taken from kMeasured, in
    // case play() returns late.
    const double share = wall > 0 ? (processSeconds() - cpuBefore) / wall * 100 : 0;
    std::printf("at rest: %.1f %% of one core (the process, over %.0f s after %lld s), %lld of %lld frames drawn, "
                "%.0f pixels a drawn frame\n",
                share, wall, static_cast<long long>(kSettle.count()), static_cast<long long>(counts.drawn),
                static_cast<long long>(counts.frames),
                counts.drawn > 0 ? static_cast<double>(counts.pixels) / counts.drawn : 0.0);
}

} // namespace desktop
