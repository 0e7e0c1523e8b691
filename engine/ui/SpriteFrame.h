#pragma once
// A rectangle of a picture file: what a sprite, image view or button shows.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {

class SpriteFrame : public Ref {
public:
    // The part `rect` (in the picture's pixels) of the picture file.
    static RefPtr<SpriteFrame> create(const std::string& file, const Rect& rect) {
        return makeRef<SpriteFrame>(file, rect);
    }
    // The whole picture; its rectangle is 0 × 0 when the file cannot be read.
    static RefPtr<SpriteFrame> createWithFile(const std::string& file);
    // The frame registered under `name` in the SpriteFrameCache, else the
    // whole picture file of that name; null for an empty name.
    static RefPtr<SpriteFrame> resolve(const std::string& name);

    bool init(const std::string& file, const Rect& rect) {
        m_file = file;
        m_rect = rect;
        return true;
    }

    const std::string& getTextureFilename() const { return m_file; }
    // In the picture's pixels; an empty rectangle stands for the whole picture.
    const Rect& getRect() const { return m_rect; }
    Size getOriginalSize() const { return m_rect.size; }

private:
    std::string m_file;
    Rect m_rect;
};

} // namespace engine
