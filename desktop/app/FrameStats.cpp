/*
 * Summarises recorded frame times; the results are computed anew on each call and are 0 without
 * any times.
 */
#include "desktop/app/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace desktop {

double FrameStats::percentile(double p) const {
    if (m_times.empty()) return 0;
    std::vector<double> sorted = m_times;
    std::sort(sorted.begin(), sorted.end());
    // Of 8 times, p90 gives ceil(7.2) = 8, the largest. Rank 0, from p = 0, is raised to 1 so the
    // index cannot wrap.
    const auto rank = static_cast<size_t>(std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * sorted.size()));
    return sorted[std::max<size_t>(rank, 1) - 1];
}

double FrameStats::max() const { return m_times.empty() ? 0 : *std::max_element(m_times.begin(), m_times.end()); }

double FrameStats::mean() const {
    return m_times.empty() ? 0 : std::accumulate(m_times.begin(), m_times.end(), 0.0) / m_times.size();
}

} // namespace desktop
