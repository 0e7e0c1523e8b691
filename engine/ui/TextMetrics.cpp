/*
 * Holds the one installed text measurer, at first the headless one. set() destroys the measurer it
 * replaces, so a reference from get() must not be kept across it.
 */
#include "engine/ui/TextMetrics.h"

#include "engine/ui/HeadlessTextMetrics.h"

namespace engine {

namespace {
std::unique_ptr<TextMetrics>& installed() {
    static std::unique_ptr<TextMetrics> metrics = std::make_unique<HeadlessTextMetrics>();
    return metrics;
}
} // namespace

const TextMetrics& TextMetrics::get() { return *installed(); }

void TextMetrics::set(std::unique_ptr<TextMetrics> metrics) {
    installed() = metrics ? std::move(metrics) : std::make_unique<HeadlessTextMetrics>();
}

} // namespace engine
