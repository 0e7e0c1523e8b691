#pragma once
// One frame of drawing, collected before it reaches SDL: textured or plain
// quads in output pixels, and clip regions around runs of them.
//
// 2D quads keep the order they arrive in. A mesh quad is a surface of a 3D
// model: the models are depth-tested against each other while 2D drawing
// neither tests nor writes depth. A mesh therefore goes just before the
// earliest mesh already queued in the same clip region that lies nearer the
// viewer (greater depth), else at the end: meshes end up back to front
// (equal depths keep their order), a mesh never covers a nearer one, and 2D
// drawn after a mesh stays on top of it.
//
// replay() hands the frame to a sink in that order, merging neighbouring
// quads of the same texture (and opacity) into one batch, optionally only
// the quads that reach into one pixel rectangle. Storage is kept between
// frames; the frame before can be kept in a second queue (swap) and
// compared with the next (FrameDamage).

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace desktop {

struct Quad {
    SDL_Texture* texture = nullptr; // null: the vertex colours alone
    SDL_Vertex vertices[4];         // corners in order around the quad
    bool opaque = false;            // covers what is under it: drawn without blending
};

class DrawSink {
public:
    virtual ~DrawSink() = default;
    // `quadCount` quads of 4 vertices each, all with this texture, opaque or not.
    virtual void drawBatch(SDL_Texture* texture, bool opaque, const SDL_Vertex* vertices, int quadCount) = 0;
    // What is drawn until closeClip shows only inside (inverted: only outside)
    // the union of the stencil quads (texture ignored).
    virtual void openClip(bool inverted, const Quad* stencils, int count) = 0;
    virtual void closeClip() = 0;
};

class DrawQueue {
public:
    enum class Kind : uint8_t { QUAD, CLIP_BEGIN, CLIP_END };
    // One entry of the frame: a quad, or the start or end of a clip region.
    struct Item {
        Kind kind = Kind::QUAD;
        bool mesh = false;
        bool inverted = false;
        float depth = 0;
        uint32_t stencilBegin = 0;
        uint32_t stencilCount = 0;
        Quad quad;
    };

    void clear();
    void addQuad(const Quad& quad) { add(quad, false, 0); }
    void addMesh(const Quad& quad, float depth) { add(quad, true, depth); }
    // Stencil quads collected for the next beginClip.
    void beginStencil();
    void addStencil(const Quad& quad);
    void beginClip(bool inverted);
    // Without an open clip this does nothing.
    void endClip();

    // The whole frame, or (with `area`) the quads whose bounding box reaches
    // into that pixel rectangle, with the clips around them (a clip with no
    // such quad is left out); only the items in drawing order from `begin`
    // up to `end`. Plain clips open at `begin` are opened first; clips open
    // at `end` end there.
    void replay(DrawSink& sink, const SDL_Rect* area = nullptr, size_t begin = 0, size_t end = SIZE_MAX);
    // The largest place at most `limit` in drawing order that no inverted
    // clip is open at (0 when there is none): where a replay may begin.
    size_t placeOutsideInvertedClips(size_t limit) const;

    // The frame's items in drawing order, and the stencil quads of a clip item.
    size_t getItemCount() const { return m_order.size(); }
    const Item& getItem(size_t i) const { return m_items[m_order[i]]; }
    const Quad* getStencils(const Item& clip) const { return m_stencils.data() + clip.stencilBegin; }

    // Quads queued this frame, and batches the last replay made.
    size_t getQuadCount() const { return m_quadCount; }
    size_t getBatchCount() const { return m_batches; }

private:
    void add(const Quad& quad, bool mesh, float depth);
    void startRegion();
    // The drawing-order place after the clip that starts at `begin` when
    // none of its quads reaches into the area; `begin` otherwise.
    size_t skipClipOutside(size_t begin, const SDL_Rect& area) const;
    void flushBatch(DrawSink& sink);

    std::vector<Item> m_items;      // in arrival order
    std::vector<uint32_t> m_order;  // drawing order, indices into m_items
    std::vector<Quad> m_stencils;
    mutable std::vector<uint32_t> m_openClipItems; // scratch: clip items open at a place
    uint32_t m_stencilStart = 0;    // first stencil of the clip being built
    int m_openClips = 0;
    size_t m_regionStart = 0;       // first place in m_order of the current clip region
    bool m_regionHasMesh = false;
    float m_regionMaxDepth = 0;
    size_t m_quadCount = 0;

    std::vector<SDL_Vertex> m_batch;
    SDL_Texture* m_batchTexture = nullptr;
    bool m_batchOpaque = false;
    size_t m_batches = 0;
};

} // namespace desktop
