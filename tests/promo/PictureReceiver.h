/*
 * Stores picture callbacks in the order they arrive, for a test to inspect afterwards, and makes
 * PNG bytes of a chosen size.
 */
#pragma once
// A requester of pictures for the tests: records every callback.

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Image.h"
#include "engine/ui/SpriteFrame.h"
#include "tests/engine/services/TempFolder.h"

#include <string>
#include <vector>

class PictureReceiver : public engine::Ref {
public:
    bool init() { return true; }

    // The frame is kept alive by its reference, but the node is a plain pointer and may outlive
    // its object.
    struct Call {
        engine::Node* node;
        engine::RefPtr<engine::SpriteFrame> frame;
    };
    void onPicture(engine::Node* node, engine::SpriteFrame* frame) { calls.push_back({node, frame}); }

    std::vector<Call> calls;
};

// The bytes of a width × height PNG.
inline std::string pngBytes(int width, int height) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 0);
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>(i * 7 + (i >> 9));
    TempFolder scratch;
    const std::string path = scratch.path() + "p.png";
    // A failed save gives an empty string.
    if (!engine::Image(width, height, std::move(rgba)).savePng(path)) return {};
    return TempFolder::read(path);
}
