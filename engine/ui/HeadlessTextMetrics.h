#pragma once
// Deterministic text metrics without fonts: every code point has a fixed
// advance in em (the font size), roughly like a proportional Latin font:
// CJK ideographs, kana, Hangul and full-width forms 1.0, spaces 0.3, narrow
// letters and punctuation 0.3, wide letters (m, w, M, W) 0.85, other capitals
// 0.65, everything else 0.55. Lines are 1.2 em high. The font name is ignored.

#include "engine/ui/TextMetrics.h"

namespace engine {

class HeadlessTextMetrics : public TextMetrics {
public:
    Size measure(std::string_view utf8, const std::string& font, float size, float maxWidth) const override;

    // Advance of one code point, in em.
    static float advance(char32_t codePoint);
};

} // namespace engine
