#pragma once
// Pictures as SDL textures, loaded on first use by their asset name (through
// the asset search paths) and kept until clear(). A name that is no picture
// file may be a registered sprite frame: its picture is used with the
// frame's rectangle. A missing or broken picture logs one line, once, and
// draws nothing.

#include "engine/core/Math.h"

#include <SDL.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace desktop {

class TextureCache {
public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;  // pixels of the whole picture
        int height = 0;
        engine::Rect frame; // the sprite frame's part, empty for the whole picture
        bool opaque = false; // no pixel lets anything through
        // Texels of an opaque middle of a picture that is not opaque at its
        // edges (a card with round corners); empty when there is none.
        engine::Rect opaqueMiddle;
    };

    explicit TextureCache(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null when the name gives nothing to draw. Looking up a known name
    // does not allocate.
    const Texture* get(const std::string& name);
    // Destroys every texture (they are loaded again on use).
    void clear();
    // How textures made from now on are filtered when scaled (linear by default).
    void setScaleMode(SDL_ScaleMode mode) { m_scaleMode = mode; }
    size_t size() const { return m_entries.size(); }

private:
    Texture load(const std::string& name);
    Texture upload(const std::string& file);
    static engine::Rect findOpaqueMiddle(const std::vector<uint8_t>& rgba, int width, int height);

    SDL_Renderer* m_renderer;
    SDL_ScaleMode m_scaleMode = SDL_ScaleModeLinear;
    std::unordered_map<std::string, Texture> m_entries;
    std::unordered_map<std::string, Texture> m_files; // pictures shared by frames
};

} // namespace desktop
