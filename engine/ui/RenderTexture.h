#pragma once
// An off-screen picture of a given pixel size. Headless it keeps only its
// size (its content size) and draws nothing; drawing into it is a no-op.

#include "engine/core/Node.h"

namespace engine {

class RenderTexture : public Node {
public:
    // Null for a non-positive size.
    static RefPtr<RenderTexture> create(int width, int height) { return makeRef<RenderTexture>(width, height); }
    bool init(int width, int height);

    int getPixelWidth() const { return m_width; }
    int getPixelHeight() const { return m_height; }

    // Kept so code can draw into it on every backend.
    void beginWithClear(float r, float g, float b, float a);
    void end();

private:
    int m_width = 0;
    int m_height = 0;
};

} // namespace engine
