#pragma once
// Frame times of a benchmark run: recorded without allocating (the storage
// is reserved up front) and summarised as percentiles.

#include <cstddef>
#include <vector>

namespace desktop {

class FrameStats {
public:
    explicit FrameStats(size_t frames) { m_times.reserve(frames); }

    // One frame's time in milliseconds.
    void add(double milliseconds) { m_times.push_back(milliseconds); }
    size_t count() const { return m_times.size(); }

    // The nearest-rank percentile (0 < p <= 100) of the recorded times; 0 when none.
    double percentile(double p) const;
    double max() const;
    double mean() const;

private:
    std::vector<double> m_times;
};

} // namespace desktop
