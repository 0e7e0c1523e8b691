#include "desktop/sdl/DrawQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace desktop {
namespace {

// Quads are told apart by the red value of their first vertex; textures by
// fake pointers.
Quad quad(uint8_t id, uintptr_t texture = 0, bool opaque = false) {
    Quad q;
    q.texture = reinterpret_cast<SDL_Texture*>(texture);
    q.opaque = opaque;
    for (SDL_Vertex& v : q.vertices) v.color = {id, 0, 0, 255};
    return q;
}

class Recorder : public DrawSink {
public:
    std::vector<std::string> events;
    void drawBatch(SDL_Texture* texture, bool opaque, const SDL_Vertex* vertices, int quadCount) override {
        std::string e = "batch" + std::to_string(reinterpret_cast<uintptr_t>(texture)) + (opaque ? "!" : "") + ":";
        for (int i = 0; i < quadCount; ++i) e += " " + std::to_string(vertices[i * 4].color.r);
        events.push_back(e);
    }
    void openClip(bool inverted, const Quad*, int count) override {
        events.push_back(std::string(inverted ? "inverted" : "clip") + std::to_string(count));
    }
    void closeClip() override { events.push_back("end"); }
};

std::vector<std::string> replay(DrawQueue& queue) {
    Recorder r;
    queue.replay(r);
    return r.events;
}

TEST(DrawQueueTest, MeshesGoBackToFrontAnd2DKeepsItsOrder) {
    DrawQueue queue;
    queue.clear();
    queue.addQuad(quad(1));        // background
    queue.addMesh(quad(2), 10);
    queue.addMesh(quad(3), 900);   // a lifted card
    queue.addMesh(quad(4), 5);     // lower than both: goes before 2
    queue.addMesh(quad(5), 10);    // equal depth keeps arrival order: after 2
    queue.addQuad(quad(6));        // HUD on top
    queue.addMesh(quad(7), 895);   // the lifted card's shadow: under 3, over the rest
    EXPECT_EQ(replay(queue), (std::vector<std::string>{"batch0: 1 4 2 5 7 3 6"}));
}

TEST(DrawQueueTest, NeighboursOfOneTextureAndOpacityMergeIntoOneBatch) {
    DrawQueue queue;
    queue.clear();
    queue.addQuad(quad(1, 8));
    queue.addQuad(quad(2, 8));
    queue.addQuad(quad(3, 16));
    queue.addQuad(quad(4, 8));
    queue.addQuad(quad(5, 8, true));
    queue.addQuad(quad(6, 8, true));
    EXPECT_EQ(replay(queue), (std::vector<std::string>{"batch8: 1 2", "batch16: 3", "batch8: 4", "batch8!: 5 6"}));
    EXPECT_EQ(queue.getBatchCount(), 4u);
    EXPECT_EQ(queue.getQuadCount(), 6u);
}

TEST(DrawQueueTest, ClipsKeepTheirStencilsAndMeshesStayInsideTheirRegion) {
    DrawQueue queue;
    queue.clear();
    queue.addMesh(quad(1), 50);
    queue.beginStencil();
    queue.addStencil(quad(90));
    queue.addStencil(quad(91));
    queue.beginClip(true);
    queue.addMesh(quad(2), 10); // lower, but may not move out of the clip
    queue.endClip();
    queue.endClip(); // unbalanced: ignored
    queue.beginStencil();
    queue.beginClip(false); // left open: closed at the end of the frame
    queue.addQuad(quad(3));
    EXPECT_EQ(replay(queue),
              (std::vector<std::string>{"batch0: 1", "inverted2", "batch0: 2", "end", "clip0", "batch0: 3", "end"}));
}

TEST(DrawQueueTest, ClearForgetsTheFrame) {
    DrawQueue queue;
    queue.clear();
    queue.addMesh(quad(1), 900);
    queue.clear();
    queue.addMesh(quad(2), 5);
    queue.addMesh(quad(3), 1);
    EXPECT_EQ(replay(queue), (std::vector<std::string>{"batch0: 3 2"}));
}

} // namespace
} // namespace desktop
